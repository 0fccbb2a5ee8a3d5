#include "UpdaterWindow.h"

#include "gui/Branding.h"
#include "gui/Controls.h"
#include "gui/HandlerGuard.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace update {

UpdaterWindow::UpdaterWindow(QString workingFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_workingFolder(std::move(workingFolder))
{
    setObjectName(u"FormUpdateTOVANE"_s);
    setWindowTitle(u"Update TOVANE Zuvuruv"_s);
    setToolTip(u"Update TOVANE"_s);
    setWindowIcon(QIcon(gui::logoPixmap(64, 64)));
    gui::makeWhite(this);
    setFixedSize(319, 179);

    auto *logo = gui::addPicture(this, u"ImageUpdateTOVANE"_s, {2, 2, 109, 90});
    logo->setPixmap(gui::logoPixmap(109 * 2, 90 * 2));

    m_status = new QLabel(u"TOVANE Zuvuruv"_s, this);
    m_status->setObjectName(u"LabelStatus"_s);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    gui::setTextColour(m_status, Qt::blue);
    m_status->setGeometry(2, 96, 109, 44);

    auto *title = new QLabel(u"รายการ Update TOVANE Zuvuruv"_s, this);
    title->setObjectName(u"LabelTitleUpdate"_s);
    title->setGeometry(118, 4, 196, 16);

    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(u"MemoUpdate"_s);
    m_notes->setReadOnly(true);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_notes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_notes->setPlainText(releaseNotes());
    m_notes->setGeometry(118, 22, 196, 118);

    m_close = new QPushButton(u"&Close"_s, this);
    m_close->setObjectName(u"BitBtnClose"_s);
    m_close->setToolTip(u"Close"_s);
    m_close->setGeometry(239, 146, 75, 25);
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool UpdaterWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void UpdaterWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // A desktop that never activates the window still gets the update.
        QTimer::singleShot(0, this, [this] {
            if (m_updatesRun == 0)
                FormActivate();
        });
    }
}

void UpdaterWindow::FormActivate()
{
    if (m_running)
        return;
    m_running = true;
    gui::runGuarded(this, [this] {
        const MainUpdate run = UpdateMainProgram(m_workingFolder);
        for (const QString &status : run.program.statuses) {
            m_status->setText(status);
            m_status->repaint();
        }
        ++m_updatesRun;
        QApplication::beep();
    });
    m_running = false;
}

} // namespace update
