#pragma once
// The dates window's month grid, painted by itself: a heading row of Thai
// weekday abbreviations (Sunday first) and six weeks of days, the listed
// days coloured (fully usable days green and bold, the rest of the listed
// days yellow with what is forbidden under the number), the days outside
// the range grey. One day is selected; the keys move it (arrows by a day
// or a week, Page Up/Down by a month, Home/End to the month's ends) and a
// click or the wheel as well, never outside the range.
//
// It is drawn from the days' values alone, so opening the window costs
// one pass of painting and no item views.

#include "DateList.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QWidget>

namespace dates {

// The colours of the days, for the grid and its legend.
QColor fullDayColour();    // every branch usable
QColor partDayColour();    // the day's branch usable, its month's or year's not
QColor outsideDayColour(); // outside the range
QColor forbiddenTextColour(); // what a listed day's month or year forbids

class MonthView : public QWidget
{
    Q_OBJECT

public:
    explicit MonthView(QWidget *parent = nullptr);

    void setDays(const QList<ListedDay> &days);
    const ListedDay *listedDay(const QDate &date) const;
    // The small text under a listed day's number.
    static QString markText(const ListedDay &day);

    // The days that can be selected; the selection is moved inside.
    void setDateRange(const QDate &first, const QDate &last);
    QDate minimumDate() const { return m_first; }
    QDate maximumDate() const { return m_last; }

    // The month shown; the selection stays where it is.
    void setCurrentPage(int year, int month);
    int yearShown() const { return m_year; }
    int monthShown() const { return m_month; }

    // Selects `date` (kept inside the range) and shows its month.
    void setSelectedDate(const QDate &date);
    QDate selectedDate() const { return m_selected; }

    // The day under a point of the widget; invalid outside the days.
    QDate dateAt(const QPoint &point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentPageChanged(int year, int month);
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool inRange(const QDate &date) const;
    // The first day drawn: the Sunday on or before the month's first day.
    QDate firstCellDate() const;
    int headingHeight() const;
    QRect cellRect(int row, int column) const;
    void paintDay(QPainter &painter, const QRect &rect, const QDate &date) const;

    QHash<QDate, ListedDay> m_days;
    QDate m_first;
    QDate m_last;
    QDate m_selected;
    int m_year = 0;
    int m_month = 0;
};

} // namespace dates
