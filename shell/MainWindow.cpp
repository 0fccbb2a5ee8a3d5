#include "MainWindow.h"

#include "ExtraTab.h"
#include "auspice/AuspiceTab.h"
#include "common/ProgramInfo.h"
#include "common/Settings.h"
#include "coin/CoinTab.h"
#include "gui/Branding.h"
#include "gui/HandlerGuard.h"
#include "gui/LeaveValidation.h"
#include "gui/Pictures.h"
#include "marriage/MarriageTab.h"
#include "platform/SystemFolder.h"
#include "report/Fonts.h"
#include "report/Printing.h"
#include "update/Updates.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

QString MainWindow::caption()
{
    return common::programCaption();
}

QString MainWindow::cannotWorkMessage()
{
    return u"โปรแกรมไม่สามารถทำงานได้"_s;
}

MainWindow::MainWindow(QWidget *parent, HiddenTabs hiddenTabs)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"Formauspice"_s);
    setWindowTitle(caption());
    setWindowIcon(QIcon(gui::logoPixmap(64, 64)));
    // 14 pixels taller than the old window: the coin tab's note under its
    // slots takes two lines of the Thai fonts' height, and every control
    // below it stays on the page.
    resize(286, 468);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(this);
    panel->setObjectName(u"Panelmainauspice"_s);
    outer->addWidget(panel);

    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pageControl = new QTabWidget(panel);
    m_pageControl->setObjectName(u"PageControlAuspice"_s);
    // Compact tabs, so that the four captions fit the narrow window.
    m_pageControl->tabBar()->setStyleSheet(u"QTabBar::tab { padding: 3px 5px; }"_s);
    inner->addWidget(m_pageControl);

    // The first tab now; the three behind it as empty pages under their
    // captions until they are built.
    m_auspiceTab = new auspice::AuspiceTab;
    m_pageControl->addTab(m_auspiceTab, u" ฤกษ์ยาม "_s);
    for (const HiddenTab &tab : hiddenTabCaptions()) {
        m_pageControl->setTabToolTip(m_pageControl->addTab(new QWidget, tab.caption), tab.hint);
    }
    m_pageControl->setCurrentIndex(0);
    gui::guardPageSwitch(m_pageControl);
    m_auspiceTab->setCalendar(&m_calendar);
    m_auspiceTab->setToday([this] { return m_today(); });
    // The first input of the tab order has the focus when the window opens.
    m_auspiceTab->firstInput()->setFocus();
    connect(m_auspiceTab->closeButton(), &QPushButton::clicked, this,
            &MainWindow::ButtonCloseClick);
    if (hiddenTabs == HiddenTabs::WithTheWindow)
        buildHiddenTabs();

    // Centred on the screen when it opens.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

MainWindow::~MainWindow() = default;

const std::array<MainWindow::HiddenTab, 3> &MainWindow::hiddenTabCaptions()
{
    static const std::array<HiddenTab, 3> tabs{{
        {u" ฤกษ์แต่งงาน "_s, u"ฤกษ์แต่งงาน"_s},
        {u" ฤกษ์รับเหรียญ "_s, u"ฤกษ์รับเหรียญ"_s},
        {u" Extra"_s, u"Extra"_s},
    }};
    return tabs;
}

void MainWindow::buildHiddenTabs()
{
    if (m_marriageTab)
        return;
    m_marriageTab = new marriage::MarriageTab;
    m_coinTab = new coin::CoinTab;
    m_extraTab = new ExtraTab;
    // Each takes the place of its empty page, under the same caption; the
    // page shown stays shown.
    const int shown = m_pageControl->currentIndex();
    QWidget *const built[] = {m_marriageTab, m_coinTab, m_extraTab};
    for (int i = 0; i < 3; ++i) {
        const int index = i + 1;
        QWidget *empty = m_pageControl->widget(index);
        m_pageControl->removeTab(index);
        m_pageControl->insertTab(index, built[i], hiddenTabCaptions()[size_t(i)].caption);
        m_pageControl->setTabToolTip(index, hiddenTabCaptions()[size_t(i)].hint);
        delete empty;
    }
    m_pageControl->setCurrentIndex(shown);
    m_coinTab->setCalendar(&m_calendar);
    m_marriageTab->setCalendar(&m_calendar);
    m_coinTab->setToday([this] { return m_today(); });
    m_marriageTab->setToday([this] { return m_today(); });
    m_marriageTab->setReportWindow(m_marriageReport);
    m_coinTab->setReportWindow(m_coinReport);
    connect(m_marriageTab->closeButton(), &QPushButton::clicked, this,
            &MainWindow::ButtonCloseClick);
    connect(m_coinTab->closeButton(), &QPushButton::clicked, this,
            &MainWindow::ButtonAuspiceCoinCloseClick);

    // The coin tab's print options write the settings through the one
    // report of a failed settings write.
    m_coinTab->setSettingsReport([this](const platform::WriteResult &result) { reportSettingsWrite(result); });
}

marriage::MarriageTab *MainWindow::marriageTab()
{
    buildHiddenTabs();
    return m_marriageTab;
}

coin::CoinTab *MainWindow::coinTab()
{
    buildHiddenTabs();
    return m_coinTab;
}

ExtraTab *MainWindow::extraTab()
{
    buildHiddenTabs();
    return m_extraTab;
}

void MainWindow::setReportWindows(report::PreviewWindow *auspice, report::PreviewWindow *marriage,
                                  report::PreviewWindow *coin)
{
    m_auspiceTab->setReportWindow(auspice);
    m_marriageReport = marriage;
    m_coinReport = coin;
    if (m_marriageTab) {
        m_marriageTab->setReportWindow(marriage);
        m_coinTab->setReportWindow(coin);
    }
}

bool MainWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_inStartUp && !m_closing)
        FormActivate();
    return QWidget::event(e);
}

void MainWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The tabs behind the first are built once the window is on its way
    // to the screen (the first queued step, before the start-up work).
    if (!m_marriageTab)
        QTimer::singleShot(0, this, [this] { buildHiddenTabs(); });
    // Some desktops (or none at all) never activate a window that was not
    // clicked; the start-up work must not wait for that.
    if (m_firstActivation)
        QTimer::singleShot(0, this, [this] {
            if (m_firstActivation)
                FormActivate();
        });
}

void MainWindow::FormActivate()
{
    if (m_inStartUp || !m_firstActivation || m_shell.LabelFirstStart != u"Yes"_s)
        return;
    m_inStartUp = true;
    m_firstActivation = false;
    buildHiddenTabs();
    StartUpFailures failures;

    // The settings: Run and the program's folder (the updater reads it)
    // in one write, then the print options shown as they were left.
    reportSettingsWrite(common::settings::writeStartOfRun(QDir::toNativeSeparators(QDir::currentPath())));
    const QString checked = common::settings::boolText(true);
    const bool landscape = common::settings::readLandscape() == checked;
    const bool centerOnPage = common::settings::readCenterOnPage() == checked;
    failures.run([this, landscape, centerOnPage] { m_coinTab->showPrintOptions(landscape, centerOnPage); });

    runStartUpSteps(failures);
    m_inStartUp = false;
    if (!failures.messages.isEmpty() && !m_closing)
        gui::showError(this, startUpFailureMessage(failures.messages, failures.files));
}

void MainWindow::StartUpFailures::run(const std::function<void()> &step)
{
    try {
        step();
    } catch (const gui::PictureError &e) {
        messages << e.message();
        files << e.fileName();
    } catch (const common::Error &e) {
        messages << e.message();
    } catch (const std::exception &e) {
        messages << QString::fromLocal8Bit(e.what());
    }
}

QString MainWindow::startUpFailureMessage(const QStringList &messages, const QStringList &files)
{
    QStringList lines = messages;
    lines.removeDuplicates();
    if (!files.isEmpty()) {
        QStringList names;
        for (const QString &file : files)
            names << u'"' + file + u'"';
        names.removeDuplicates();
        lines << restoreMessage(names.join(u", "_s), QDir::currentPath());
    }
    return lines.join(u'\n');
}

QString MainWindow::restoreMessage(const QString &files, const QString &folder)
{
    return u"กรุณาคัดลอกแฟ้ม %1 จากแผ่นโปรแกรมมาไว้ในโฟลเดอร์ %2 อีกครั้ง"_s.arg(
        files, QDir::toNativeSeparators(folder));
}

QString MainWindow::damagedIndexMessage(const QString &detail, const QString &path)
{
    const QString name = calendar::CalendarData::indexFileName();
    const QFileInfo file(path.isEmpty() ? QDir::current().filePath(name) : path);
    return cannotWorkMessage() + u'\n' + detail + u'\n' + restoreMessage(u'"' + name + u'"', file.absolutePath());
}

void MainWindow::runStartUpSteps(StartUpFailures &failures)
{
    // The other tabs' notices copy the auspice tab's.
    m_marriageTab->rightsNotice()->setText(m_auspiceTab->rightsNotice()->text());
    m_coinTab->rightsNotice()->setText(m_auspiceTab->rightsNotice()->text());

    // Without the calendar index the program cannot work. The box says
    // which file it looked for and in which folders.
    if (!m_calendar.ReadCalendarIndex()) {
        endForGood(damagedIndexMessage(calendar::CalendarData::indexNotFound().thai(), QString()));
        return;
    }
    // Nor with a damaged index, or one that gives no years: every tab
    // needs them. The calendar layer names the damaged line and what it
    // must hold.
    const auto listed = m_calendar.YearListItems();
    if (!listed) {
        endForGood(damagedIndexMessage(listed.error().thai(),
                                       platform::searchDataFile(calendar::CalendarData::indexFileName())));
        return;
    }
    const QStringList &years = *listed;

    // Without a font for the reports' Thai text every page would print as
    // boxes: said once here (the answer is kept for the pages), and every
    // output refuses such a page again.
    failures.run([] {
        if (const auto uncovered = report::checkReportFonts())
            throw common::Error(*uncovered);
    });

    // Each tab's first values. A step that needs a picture which
    // cannot be loaded is reported; every other step still runs, so that
    // no tab is left half set up.
    const QDate today = m_today();
    failures.run([&] { m_auspiceTab->startUp(years, today); });
    failures.run([&] { m_marriageTab->startUp(years, today); });
    failures.run([&] { m_marriageTab->ApplyBirthYear(marriage::Spouse::Groom); });
    failures.run([&] { m_marriageTab->ApplyBirthYear(marriage::Spouse::Bride); });
    failures.run([&] { m_coinTab->startUp(years, today); });

    // The start-up has run; later activations do nothing.
    m_shell.LabelFirstStart = u"No"_s;
}

void MainWindow::endForGood(const QString &message)
{
    gui::showError(this, message);
    m_exitCode = 1;
    close();
}

void MainWindow::FormClose()
{
    // The companion's update script is deleted only from the companion's
    // own folder, and only when that folder is named.
    const QString folder = common::settings::companionFolder();
    if (!folder.isEmpty()) {
        const QFileInfo script(platform::pathInFolder(folder, update::companionScriptName()));
        if (script.isFile() || script.isSymLink())
            QFile::remove(script.filePath());
    }
    reportSettingsWrite(common::settings::writeRun(false));
}

void MainWindow::ButtonCloseClick()
{
    close();
}

void MainWindow::ButtonAuspiceCoinCloseClick()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    gui::runGuarded(this, [this] { FormClose(); });
    event->accept();
    emit closed();
    // The report windows may still be open; closing the main window ends
    // the whole program all the same.
    QCoreApplication::exit(m_exitCode);
}

void MainWindow::reportSettingsWrite(const platform::WriteResult &result)
{
    // The program goes on without its settings; the user hears of it once.
    if (result || m_settingsFailureShown)
        return;
    m_settingsFailureShown = true;
    gui::showError(this, common::settings::cannotWriteMessage(common::settings::ownFile(), result));
}

} // namespace shell
