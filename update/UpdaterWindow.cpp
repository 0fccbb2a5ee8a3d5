#include "UpdaterWindow.h"

#include "gui/Branding.h"
#include "gui/BusyCursor.h"
#include "gui/Controls.h"
#include "gui/HandlerGuard.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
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

    gui::addLabel(this, u"LabelTitleUpdate"_s, u"รายการ Update TOVANE Zuvuruv"_s, QPoint(118, 4));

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

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressUpdate"_s);
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(2, 150, 230, 17);
    m_progress->hide();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool UpdaterWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        // The window manager's first activation and the run queued at the
        // first show are one start: one update. The window runs it again
        // only once the user has left it and come back.
        if (m_updatesRun == 0 || m_leftSinceRun)
            FormActivate();
    } else if (e->type() == QEvent::WindowDeactivate && !m_running && !QApplication::activeModalWidget()) {
        // A box of the update itself takes the activation for a while;
        // that is no leaving.
        m_leftSinceRun = true;
    }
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

QString UpdaterWindow::workingText()
{
    return u"กำลังปรับปรุงโปรแกรม…"_s;
}

void UpdaterWindow::FormActivate()
{
    if (m_running)
        return;
    m_running = true;
    gui::runGuarded(this, [this] {
        // A large program takes a while to copy: the window says that it is
        // working, and from a moment on how far it has come.
        gui::BusyCursor busy;
        m_status->setText(workingText());
        m_status->repaint();
        QElapsedTimer clock;
        clock.start();
        const auto progress = [this, &clock](qint64 done, qint64 total) {
            if (m_progress->isHidden() && clock.elapsed() >= m_progressDelay)
                m_progress->show();
            if (m_progress->isHidden())
                return;
            m_progress->setValue(total > 0 ? int(done * 1000 / total) : 1000);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        const MainUpdate run = UpdateMainProgram(m_workingFolder, progress);
        m_progress->hide();
        for (const QString &status : run.program.statuses) {
            m_status->setText(status);
            m_status->repaint();
        }
        busy.done();
        QApplication::beep();
        // The status stays as it was always worded; the box adds why.
        if (!run.program.replaced)
            gui::showError(this, notUpdatedMessage(run.program));
    });
    m_progress->hide();
    ++m_updatesRun;
    m_leftSinceRun = false;
    m_running = false;
}

} // namespace update
