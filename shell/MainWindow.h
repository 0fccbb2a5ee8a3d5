#pragma once
// The main window Formauspice: a panel filled by the page control with the
// four tabs (auspice, marriage, coin, Extra).
//
// On its first activation it does the start-up work: settings, print
// options, the calendar index, the year lists and every tab's first values.
// The steps from the notices on repeat at a later activation until they
// have run to their end once (LabelFirstStart). Closing it, by any of the
// three close buttons or by the window frame, does the end-of-run work and
// ends the program.

#include "calendar/CalendarData.h"
#include "platform/SafeFile.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class QTabWidget;

namespace auspice { class AuspiceTab; }
namespace marriage { class MarriageTab; }
namespace coin { class CoinTab; }

namespace shell {

class ExtraTab;

// The main window's own hidden fields.
struct ShellState
{
    QString LabelFirstStart = QStringLiteral("Yes");
    QString labellandscape;
    QString Labelcenteronpage;
};

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static QString caption();
    static QString cannotWorkMessage();   // "โปรแกรมไม่สามารถทำงานได้"
    static QString updateScriptName();    // "attovane.bat"

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QTabWidget *pageControl() const { return m_pageControl; }
    auspice::AuspiceTab *auspiceTab() const { return m_auspiceTab; }
    marriage::MarriageTab *marriageTab() const { return m_marriageTab; }
    coin::CoinTab *coinTab() const { return m_coinTab; }
    ExtraTab *extraTab() const { return m_extraTab; }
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
    void LoadPrinterSetupPicture();
    void CheckBoxLandscapeClick();
    void SpeedButtonPrinterDialogClick();

signals:
    // Emitted once the window has closed and its end-of-run work is done.
    void closed();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void runStartUpSteps();
    void fillYearLists(const QStringList &years);
    // Shows the first failed settings write of the run; later ones are
    // silent.
    void reportSettingsWrite(const platform::WriteResult &result);

    QTabWidget *m_pageControl = nullptr;
    auspice::AuspiceTab *m_auspiceTab = nullptr;
    marriage::MarriageTab *m_marriageTab = nullptr;
    coin::CoinTab *m_coinTab = nullptr;
    ExtraTab *m_extraTab = nullptr;

    ShellState m_shell;
    calendar::CalendarData m_calendar;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };

    bool m_firstActivation = true;
    bool m_inStartUp = false;
    // After a start-up that stopped on an error, the activation that merely
    // follows the closed error box must not show the same error again; the
    // steps repeat once the user has left the window and come back.
    bool m_retryArmed = true;
    bool m_closing = false;
    bool m_settingsFailureShown = false;
    int m_exitCode = 0;
};

} // namespace shell
