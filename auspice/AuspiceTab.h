#pragma once
// The ceremony and house auspice tab (tab sheet TabSheetAuspice1): three
// directions of the site, the birth-year branches of one or two persons,
// the year of the work; "คำนวณฤกษ์" reckons and puts out the report.
//
// The widgets only carry texts to and from the tab's state; the rules live
// in AuspiceInputs and AuspiceReckoning.

#include "AuspicePage.h"
#include "AuspiceState.h"
#include "zodiac/DirectionState.h"

#include <QDate>
#include <QWidget>

#include "dates/DateList.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace calendar { class CalendarData; }
namespace gui { class ResultOutputs; }
class QToolButton;

namespace report {
class Page;
class PreviewWindow;
} // namespace report

namespace auspice {

class AuspiceTab : public QWidget
{
    Q_OBJECT

public:
    explicit AuspiceTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }
    QComboBox *comboBoxBudhaYearProcess() const { return m_year; }
    QPushButton *calculateButton() const { return m_calculate; }
    QPushButton *datesButton() const { return m_dates; }
    // The first input of the tab order (Editaspectbackofhome).
    QLineEdit *firstInput() const { return m_directions[0].edit; }

    AuspiceState &state() { return m_state; }

    // The year of the work's text in the list and in the state.
    void setYearOfWorkText(const QString &year);

    // The tab's part of the start-up: the year list, this year as the year
    // of the work with its codes, clash and evil branches and decline
    // degree, the direction statuses emptied. Needs no file.
    void startUp(const QStringList &years, const QDate &today);

    // Where the report is previewed, and what the page's credit line and
    // date take from outside.
    void setReportWindow(report::PreviewWindow *window) { m_reportWindow = window; }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // The program's calendar store (its index read at start), for the
    // dates window.
    void setCalendar(calendar::CalendarData *calendar) { m_calendar = calendar; }
    void setWindowCaption(const QString &caption) { m_windowCaption = caption; }

    // Handlers.
    void ButtoncalculateauspiceClick();
    void ButtonPrintauspiceClick();
    void StepClick(zodiac::Direction direction, bool increase);
    void StepSizeClick(zodiac::Direction direction);

    // Texts of the visible inputs into the state, and back.
    void readInputs();
    void showInputs();

private:
    struct DirectionControls
    {
        QLineEdit *edit = nullptr;
        QToolButton *increase = nullptr;
        QToolButton *decrease = nullptr;
        QToolButton *step = nullptr;
    };

    void addDirectionRow(zodiac::Direction direction, const QString &caption, int top);
    PrintContext printContext() const;
    // Preview or print, as the page-preview box says.
    void putOut(const report::Page &page);

    AuspiceState m_state;
    DirectionControls m_directions[3];
    QFrame *m_information = nullptr;
    QComboBox *m_person1 = nullptr;
    QComboBox *m_person2 = nullptr;
    QComboBox *m_year = nullptr;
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

} // namespace auspice
