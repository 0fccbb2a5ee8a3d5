#include "Program.h"

#include "auspice/AuspiceTab.h"
#include "coin/CoinTab.h"
#include "marriage/MarriageTab.h"
#include "common/ProgramInfo.h"
#include "gui/Controls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFont>

using namespace Qt::StringLiterals;

namespace shell {

void configureApplication(QApplication &app)
{
    Q_UNUSED(app);
    // The name only: a display name would be added to every window title,
    // which already are the program's captions.
    QApplication::setApplicationName(common::programName());
    // Ties the windows to the menu entry (and its icon) on every desktop.
    QGuiApplication::setDesktopFileName(u"io.github.tovane.Zuvuruv"_s);

    gui::useWindowFont();
}

Program::Program(HiddenTabs hiddenTabs)
    : m_main(nullptr, hiddenTabs)
    , m_printAuspice(u"FormPrintAuspice"_s)
    , m_printMarryAuspice(u"FormPrintMarryAuspice"_s)
    , m_printAuspiceCoin(u"FormPrintAuspiceCoin"_s)
{
    m_main.setReportWindows(&m_printAuspice, &m_printMarryAuspice, &m_printAuspiceCoin);
}

void Program::start()
{
    m_main.show();
}

} // namespace shell
