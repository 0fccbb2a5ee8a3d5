#pragma once
// The auspicious coin tab (tab sheet TabSheetAuspiceCoin): the coin's stem
// and branch chosen with two rows of buttons, the coin's two faces, the
// giver, the start date and the six times; "พิมพ์ซอง" puts out the
// envelope; the print options of the envelope in the lower left corner.
//
// The widgets only carry texts to and from the tab's state; the rules live
// in CoinReckoning and CoinEnvelope.

#include "CoinReckoning.h"
#include "CoinState.h"

#include "platform/SafeFile.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace calendar { class CalendarData; }
namespace gui { class ResultOutputs; }
namespace report { class PreviewWindow; }

namespace coin {

class CoinTab : public QWidget
{
    Q_OBJECT

public:
    explicit CoinTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }

    // Print options: how the envelope lies in the paper tray.
    QLabel *imageSetupPrinter() const { return m_imageSetupPrinter; }
    QCheckBox *checkBoxLandscape() const { return m_checkBoxLandscape; }
    QCheckBox *checkBoxCenterOnPage() const { return m_checkBoxCenterOnPage; }
    QToolButton *printerDialogButton() const { return m_printerDialog; }

    // The start-date boxes.
    QComboBox *comboBoxDD() const { return m_comboBoxDD; }
    QComboBox *comboBoxMM() const { return m_comboBoxMM; }
    QComboBox *comboBoxYY() const { return m_comboBoxYY; }

    QToolButton *stemButton(int stem) const { return m_stems[stem - 1]; }       // 1–10
    QToolButton *branchButton(int branch) const { return m_branches[branch - 1]; } // 1–12
    QPushButton *printButton() const { return m_print; }
    QPushButton *icsButton() const { return m_ics; }

    const CoinState &state() const { return m_state; }

    // Where the calendar data is, where the envelope is previewed, and the
    // date a day line without a weekday takes.
    void setCalendar(calendar::CalendarData *calendar) { m_calendar = calendar; }
    void setReportWindow(report::PreviewWindow *window) { m_reportWindow = window; }
    report::PreviewWindow *reportWindow() const { return m_reportWindow; }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The tab's part of the start-up: the year list, and today as the start
    // date (the year, the month in its item form, the day as two digits).
    void startUp(const QStringList &years, const QDate &today);

    // The print options: shown from the settings at start (nothing is
    // written back), each click written through the settings; a failed
    // write goes to the report given.
    void showPrintOptions(bool landscape, bool centerOnPage);
    void setSettingsReport(std::function<void(const platform::WriteResult &)> report)
    {
        m_reportSettingsWrite = std::move(report);
    }
    void LoadPrinterSetupPicture();
    // Either placement box: its picture, then the option it changed
    // written.
    void CheckBoxLandscapeClick(const QCheckBox *clicked);
    void SpeedButtonPrinterDialogClick();

    // Handlers.
    void StemClick(int stem);
    void BranchClick(int branch);
    bool DateBoxExit(QComboBox *box);
    void ButtonPrintAuspiceCoinClick();

    // The state's texts into the labels and buttons.
    void showState();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addChoiceButtons();
    void addCoin();
    void addResults();
    // The date boxes' texts as a start date, or the first box that refuses.
    std::variant<StartDate, DateBox> boxesStartDate() const;
    std::optional<StartDate> checkedStartDate();
    SearchContext searchContext();
    void runWhenComplete(const StartDate &start);

    CoinState m_state;
    QButtonGroup *m_stemGroup = nullptr;
    QButtonGroup *m_branchGroup = nullptr;
    // The pair chosen, as numbers (0: not yet); the state holds their texts.
    int m_stem = 0;
    int m_branch = 0;
    QToolButton *m_stems[10] = {};
    QToolButton *m_branches[12] = {};
    QLabel *m_imageRasibon = nullptr;
    QLabel *m_imageNRasibon = nullptr;
    QLabel *m_imageRasilang = nullptr;
    QLabel *m_imageNRasilang = nullptr;
    QLabel *m_details[3] = {};
    QLabel *m_slotDates[6] = {};
    QLabel *m_slotTimes[6] = {};
    QLabel *m_dataEnd = nullptr;
    QPushButton *m_calculate = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_ics = nullptr;
    CoinRun m_lastRun; // the times the calendar file holds
    gui::ResultOutputs *m_outputs = nullptr;
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
    QFrame *m_panelSetupPrinter = nullptr;
    QLabel *m_imageSetupPrinter = nullptr;
    QCheckBox *m_checkBoxLandscape = nullptr;
    QCheckBox *m_checkBoxCenterOnPage = nullptr;
    QToolButton *m_printerDialog = nullptr;
    QComboBox *m_comboBoxDD = nullptr;
    QComboBox *m_comboBoxMM = nullptr;
    QComboBox *m_comboBoxYY = nullptr;
    bool m_glyphsLoaded = false;
    calendar::CalendarData *m_calendar = nullptr;
    report::PreviewWindow *m_reportWindow = nullptr;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    std::function<void(const platform::WriteResult &)> m_reportSettingsWrite;
};

} // namespace coin
