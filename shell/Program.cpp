#include "Program.h"

#include "auspice/AuspiceTab.h"
#include "common/ProgramInfo.h"

#include <QApplication>
#include <QFont>

using namespace Qt::StringLiterals;

namespace shell {

void configureApplication(QApplication &app)
{
    Q_UNUSED(app);
    QApplication::setApplicationName(common::programName());
    QApplication::setApplicationDisplayName(common::programName());

    // The window font; where it is not installed, fontconfig picks a
    // Thai-capable sans serif through these substitutes.
    QFont::insertSubstitutions(u"MS Sans Serif"_s,
                               {u"Tahoma"_s, u"Loma"_s, u"Garuda"_s, u"Noto Sans Thai"_s,
                                u"DejaVu Sans"_s});
    QApplication::setFont(QFont(u"MS Sans Serif"_s, 8));
}

Program::Program()
    : m_printAuspice(u"FormPrintAuspice"_s)
    , m_printMarryAuspice(u"FormPrintMarryAuspice"_s)
    , m_printAuspiceCoin(u"FormPrintAuspiceCoin"_s)
{
    m_main.auspiceTab()->setReportWindow(&m_printAuspice);
}

void Program::start()
{
    m_main.show();
}

} // namespace shell
