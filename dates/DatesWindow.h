#pragma once
// The window of the dates a result allows, opened from the auspice and
// wedding tabs after a calculation: a month view (Thai month and weekday
// names, Buddhist years) with the listed days marked, the month's days
// with their hours, a range chooser, and two outputs: a calendar file
// (.ics) of the fully usable days and the month's list through the report
// preview (print or PDF). Escape closes it.
//
// And the button the auspice and wedding tabs carry, "วันที่ใช้ได้…", and
// the calendar file's question that the coin tab's "บันทึก .ics…" asks too.

#include "DateList.h"
#include "Ics.h"

#include "report/Page.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace calendar { class CalendarData; }
namespace gui { class ResultOutputs; }
namespace report { class PreviewWindow; }

namespace dates {

class MonthView;

class DatesWindow : public QDialog
{
    Q_OBJECT

public:
    // today: the first day of the default range (three months from it).
    // store: the program's calendar store (its index read at start, its
    // files kept), which must outlive the window; without it the window
    // reads the index into a store of its own.
    DatesWindow(const BranchLists &lists, const QDate &today, QWidget *parent = nullptr,
                calendar::CalendarData *store = nullptr);
    ~DatesWindow() override;

    // Shows `lists` in the tab's dates window, made on first use and kept
    // with its range between calculations, and brings it to the front.
    static DatesWindow *openFor(QWidget *tab, const BranchLists &lists, const QDate &today,
                                calendar::CalendarData *store = nullptr);

    // Shows another result (the window is kept between calculations).
    void setLists(const BranchLists &lists);

    // The range chooser's handler: the days from `from` for `months` months.
    // A range outside the calendar data shows the message naming the data's
    // span, keeps the days shown before and puts the range in force back
    // into the boxes. False then.
    bool applyRange(const QDate &from, int months);
    bool applyChosenRange();

    // The first fully usable day after the range when the range holds
    // none (searched to the end of the data); invalid otherwise.
    QDate nextFullyUsable() const { return m_nextFull; }
    // Moves the range to the month of that day.
    bool showNextFullyUsable();

    void showMonth(int year, int month);
    int shownYear() const;
    int shownMonth() const;

    const QList<ListedDay> &days() const { return m_days; }
    QDate rangeFrom() const { return m_from; }
    QDate rangeTo() const { return m_to; }

    // The outputs (the file question: setSavePathQuestion).
    void saveIcs();
    void printMonth();
    report::Page monthPageShown() const;

    MonthView *monthView() const { return m_view; }
    QTreeWidget *dayList() const { return m_list; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildWindow();
    // Keeps the window at least as tall as its contents need at its width.
    void keepLeastHeight();
    void fillMonth();
    void showSelectedDay();
    // What the day note under the view says of a day: why it is listed or
    // not, and what of it is forbidden.
    QString dayNote(const QDate &date);
    void showRangeInForce();
    void showNoneNotice();
    QList<ListedDay> daysOfMonth(int year, int month) const;

    BranchLists m_lists;
    std::unique_ptr<calendar::CalendarData> m_ownStore;
    std::unique_ptr<DayReader> m_reader;
    QList<ListedDay> m_days;
    QDate m_from;
    QDate m_to;
    int m_monthCount = 3;
    QDate m_nextFull;

    QLabel *m_title = nullptr;
    QLabel *m_inputs = nullptr;
    QLabel *m_hours = nullptr;
    QLabel *m_none = nullptr;
    QLabel *m_dayNote = nullptr;
    QPushButton *m_goNext = nullptr;
    QSpinBox *m_fromDay = nullptr;
    QComboBox *m_fromMonth = nullptr;
    QSpinBox *m_fromYear = nullptr;
    QSpinBox *m_months = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_monthTitle = nullptr;
    MonthView *m_view = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    report::PreviewWindow *m_preview = nullptr;
};

// "วันที่ใช้ได้…" at `geometry` on a reckoning's tab, after `calculate` in
// the keyboard order, and what enables it: the tab gives its result to
// `outputs` after each calculation, and the button is disabled, saying
// why, the moment one of `inputs` changes. A click is the tab's: it opens
// the window on its result (DatesWindow::openFor).
struct DatesButton
{
    QPushButton *button = nullptr;
    gui::ResultOutputs *outputs = nullptr;
};
DatesButton addDatesButton(QWidget *tab, QPushButton *calculate, const QRect &geometry,
                           const QList<QWidget *> &inputs);

// Asks where to save `events` as a calendar file (suggesting
// `suggestedName` in the documents folder), writes it and says where it
// went; an empty answer writes nothing.
void saveCalendarFile(QWidget *parent, const QString &suggestedName, const QList<IcsEvent> &events);

// The file question of both buttons (tests replace it); empty: cancelled.
using SavePathQuestion = std::function<QString(QWidget *parent, const QString &suggestedName)>;
SavePathQuestion setSavePathQuestion(SavePathQuestion question);

} // namespace dates
