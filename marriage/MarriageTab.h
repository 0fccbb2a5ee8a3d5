#pragma once
// The marriage auspice tab (tab sheet TabSheetMarryAuspice): the birth
// years of the groom and the bride, the zodiac years of their living
// parents, and "คำนวณฤกษ์", which reckons and puts out the page.
//
// The widgets only carry texts to and from the tab's state; the rules live
// in MarriageReckoning.

#include "MarriageState.h"

#include <QDate>
#include <QWidget>

#include "dates/DateList.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace calendar { class CalendarData; }
namespace gui { class ResultOutputs; }

namespace report {
class Page;
class PreviewWindow;
} // namespace report

namespace marriage {

class MarriageTab : public QWidget
{
    Q_OBJECT

public:
    explicit MarriageTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QPushButton *calculateButton() const { return m_calculate; }
    QPushButton *datesButton() const { return m_dates; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }
    QComboBox *comboBoxYearBoy() const { return m_yearBoy; }
    QComboBox *comboBoxYearGirl() const { return m_yearGirl; }
    QComboBox *parentBox(Parent parent) const { return m_parents[static_cast<int>(parent)]; }

    MarriageState &state() { return m_state; }

    // Where the page is previewed, and what its date and credit line take.
    void setReportWindow(report::PreviewWindow *window) { m_reportWindow = window; }
    report::PreviewWindow *reportWindow() const { return m_reportWindow; }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // The program's calendar store (its index read at start), for the
    // dates window.
    void setCalendar(calendar::CalendarData *calendar) { m_calendar = calendar; }
    void setWindowCaption(const QString &caption) { m_windowCaption = caption; }

    // The groom's or bride's year box into the stem and branch holders, the
    // branch name, the two pictures and their hints (= the codes). All but
    // the pictures are written before the pictures load; a missing picture
    // stops it there.
    void ApplyBirthYear(Spouse spouse);

    // The tab's part of the start-up: the year lists, and thirty years
    // before this year in both year boxes. ApplyBirthYear then takes them.
    void startUp(const QStringList &years, const QDate &today);

    // Handlers.
    bool YearBoxExit(Spouse spouse);
    bool ParentBoxExit(Parent parent);
    void ButtonCalcAuspiceMarryClick();
    void ButtonPrintMarryAuspiceClick();

private:
    struct Display
    {
        QComboBox *yearBox;
        QLabel *stemImage;
        QLabel *branchImage;
        QLabel *name;
    };
    Display display(Spouse spouse) const;
    void showSigns(Spouse spouse);
    void putOut(const report::Page &page);

    MarriageState m_state;
    QComboBox *m_yearBoy = nullptr;
    QComboBox *m_yearGirl = nullptr;
    QComboBox *m_parents[4] = {};
    QLabel *m_imageYearBoy1 = nullptr;
    QLabel *m_imageYearBoy2 = nullptr;
    QLabel *m_nameYearBoy = nullptr;
    QLabel *m_imageYearGirl1 = nullptr;
    QLabel *m_imageYearGirl2 = nullptr;
    QLabel *m_nameYearGirl = nullptr;
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_calculate = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
    report::PreviewWindow *m_reportWindow = nullptr;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    QString m_windowCaption;
    // The last result's dates and the buttons that put them out.
    std::optional<dates::BranchLists> m_result;
    calendar::CalendarData *m_calendar = nullptr;
    gui::ResultOutputs *m_outputs = nullptr;
    QPushButton *m_dates = nullptr;
};

} // namespace marriage
