#pragma once
// The main window Formauspice: a panel filled by the page control with the
// four tabs (auspice, marriage, coin, Extra); the three behind the first
// may be built just after the window is first shown (HiddenTabs).
//
// On its first activation it does the start-up work: settings, print
// options, the calendar index, and each tab's own start-up (its year lists
// and first values). Without a usable calendar index the program says so
// and ends; a picture that cannot be loaded is reported once, after every
// step that does not need it has run, and the program goes on. Later
// activations do nothing. Closing it, by any of the
// three close buttons or by the window frame, does the end-of-run work and
// ends the program.

#include "calendar/CalendarData.h"
#include "platform/SafeFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QTabWidget;

namespace report { class PreviewWindow; }

namespace auspice { class AuspiceTab; }
namespace marriage { class MarriageTab; }
namespace coin { class CoinTab; }

namespace shell {

class ExtraTab;

// When the tabs behind the first (marriage, coin, Extra) are built: with
// the window, or just after it is first shown, so that the window appears
// without waiting for tabs no one sees yet (the program's own start). Until
// then each has an empty page under its caption; asking for one of them
// builds them.
enum class HiddenTabs { WithTheWindow, AfterFirstShow };

// The main window's own hidden fields.
struct ShellState
{
    QString LabelFirstStart = QStringLiteral("Yes");
};

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static QString caption();
    static QString cannotWorkMessage();   // "โปรแกรมไม่สามารถทำงานได้"
    // A start-up that met damaged files: what went wrong, then which files
    // to restore from the program's CD into the program's folder.
    static QString startUpFailureMessage(const QStringList &messages, const QStringList &files);
    // The calendar index cannot be used: the program cannot work, what is
    // wrong with the index (detail) and where to restore it.
    static QString damagedIndexMessage(const QString &detail, const QString &indexPath);
    static QString restoreMessage(const QString &files, const QString &folder);

    explicit MainWindow(QWidget *parent = nullptr, HiddenTabs hiddenTabs = HiddenTabs::WithTheWindow);
    ~MainWindow() override;

    QTabWidget *pageControl() const { return m_pageControl; }
    auspice::AuspiceTab *auspiceTab() const { return m_auspiceTab; }
    marriage::MarriageTab *marriageTab();
    coin::CoinTab *coinTab();
    ExtraTab *extraTab();
    // The windows the tabs preview and print their pages in (each tab gets
    // its own when it is built).
    void setReportWindows(report::PreviewWindow *auspice, report::PreviewWindow *marriage,
                          report::PreviewWindow *coin);
    const ShellState &shellState() const { return m_shell; }
    calendar::CalendarData &calendarData() { return m_calendar; }

    // The date the start-up takes as today (tests set their own).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The exit status the program ends with (1 when it could not work).
    int exitCode() const { return m_exitCode; }

    void FormActivate();
    void FormClose();
    void ButtonCloseClick();
    void ButtonAuspiceCoinCloseClick();

signals:
    // Emitted once the window has closed and its end-of-run work is done.
    void closed();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What the start-up steps met: one message per failed step, and the
    // files that a failed step needed.
    struct StartUpFailures
    {
        QStringList messages;
        QStringList files;
        void run(const std::function<void()> &step);
    };
    void runStartUpSteps(StartUpFailures &failures);
    struct HiddenTab
    {
        QString caption;
        QString hint;
    };
    static const std::array<HiddenTab, 3> &hiddenTabCaptions();
    // Builds the marriage, coin and Extra tabs in place of their empty
    // pages, once.
    void buildHiddenTabs();
    // Shows the message and closes the window: the program ends with
    // status 1.
    void endForGood(const QString &message);
    // Shows the first failed settings write of the run; later ones are
    // silent.
    void reportSettingsWrite(const platform::WriteResult &result);

    QTabWidget *m_pageControl = nullptr;
    auspice::AuspiceTab *m_auspiceTab = nullptr;
    marriage::MarriageTab *m_marriageTab = nullptr;
    coin::CoinTab *m_coinTab = nullptr;
    ExtraTab *m_extraTab = nullptr;
    report::PreviewWindow *m_marriageReport = nullptr;
    report::PreviewWindow *m_coinReport = nullptr;

    ShellState m_shell;
    calendar::CalendarData m_calendar;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };

    bool m_firstActivation = true;
    bool m_inStartUp = false;
    bool m_closing = false;
    bool m_settingsFailureShown = false;
    int m_exitCode = 0;
};

} // namespace shell
