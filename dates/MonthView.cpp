/*
 * Draws a month as six weeks of seven days, coloured and marked from the listed days, and lets the
 * user move a selected date by keys, mouse and wheel. All three inputs end in setSelectedDate,
 * which keeps the date within the allowed range, turns the page to its month and emits the
 * signals. Painting and hit testing both start from firstCellDate and headingHeight, so a change
 * to the grid's geometry must be made in cellRect and dateAt together. The page can also be turned
 * alone through setCurrentPage, so the selection may lie outside the weeks shown.
 */
#include "MonthView.h"

#include "ShapedTexts.h"

#include "zodiac/ZodiacVocabulary.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

using namespace Qt::StringLiterals;

namespace dates {

QColor fullDayColour()
{
    return {200, 240, 200};
}

QColor partDayColour()
{
    return {255, 244, 200};
}

QColor outsideDayColour()
{
    return {225, 225, 225};
}

QColor forbiddenTextColour()
{
    return {170, 0, 0};
}

namespace {

const QColor kUsableText(0, 110, 0);
const QColor kWeekendText(Qt::red);
constexpr int kWeeks = 6;

bool isWeekend(const QDate &date)
{
    // Qt numbers the days from Monday 1 to Sunday 7, so this takes in Saturday and Sunday.
    return date.dayOfWeek() >= Qt::Saturday;
}

} // namespace

MonthView::MonthView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"MonthView"_s);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so paintEvent must cover the whole
    // widget; it fills it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(u"ปฏิทินรายเดือน"_s);
    // The view opens on today's month without selecting a day. Until a date is selected, the keys
    // and the wheel move nothing.
    const QDate today = QDate::currentDate();
    m_year = today.year();
    m_month = today.month();
}

void MonthView::setDays(const QList<ListedDay> &days)
{
    m_days.clear();
    for (const ListedDay &d : days)
        m_days.insert(d.date, d);
    update();
}

// The pointer leads into m_days, so it must not be kept past the next setDays. A date that is not
// listed gives null.
const ListedDay *MonthView::listedDay(const QDate &date) const
{
    const auto it = m_days.constFind(date);
    return it == m_days.cend() ? nullptr : &it.value();
}

QString MonthView::markText(const ListedDay &day)
{
    if (day.fullyUsable())
        return u"ใช้ได้"_s;
    if (!day.monthUsable && !day.yearUsable)
        return u"ห้ามเดือน ปี"_s;
    // At least one of the two is usable here, so a usable month leaves the year to be named.
    return day.monthUsable ? u"ห้ามปี"_s : u"ห้ามเดือน"_s;
}

void MonthView::setDateRange(const QDate &first, const QDate &last)
{
    // The limits are stored before the selection is moved, because setSelectedDate clamps against
    // them.
    m_first = first;
    m_last = last;
    update();
    if (!m_selected.isValid())
        return;
    const QDate inside = qBound(first, m_selected, last);
    if (inside != m_selected)
        setSelectedDate(inside);
}

// Turns the page and leaves the selection where it is. The early return keeps a repeated call from
// emitting the signal again.
void MonthView::setCurrentPage(int year, int month)
{
    if (year == m_year && month == m_month)
        return;
    m_year = year;
    m_month = month;
    update();
    emit currentPageChanged(year, month);
}

void MonthView::setSelectedDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // A date beyond the range moves to its nearest end: with a last date of 10 March, asking for
    // 20 March selects 10 March. An invalid limit leaves that side open.
    QDate inside = date;
    if (m_first.isValid() && inside < m_first)
        inside = m_first;
    if (m_last.isValid() && inside > m_last)
        inside = m_last;
    const bool changed = inside != m_selected;
    // Stored before the page is turned, so a slot on currentPageChanged already reads the new
    // selection; selectionChanged follows after it. The page is turned even when the date is
    // unchanged, which brings a selection on another page back into view.
    m_selected = inside;
    setCurrentPage(inside.year(), inside.month());
    if (changed) {
        update();
        emit selectionChanged();
    }
}

bool MonthView::inRange(const QDate &date) const
{
    return (!m_first.isValid() || date >= m_first) && (!m_last.isValid() || date <= m_last);
}

QDate MonthView::firstCellDate() const
{
    const QDate first(m_year, m_month, 1);
    // Steps back to the Sunday on or before the 1st. 1 March 2024 is a Friday (5), so the grid
    // starts on 25 February. At most 6 days come before the 1st, so 6 + 31 = 37 days always fit in
    // the 42 cells.
    return first.addDays(-(first.dayOfWeek() % 7)); // Sunday counts 7
}

int MonthView::headingHeight() const
{
    return fontMetrics().height() + 12;
}

QRect MonthView::cellRect(int row, int column) const
{
    // Row -1 is the weekdays' heading; the weeks share the rest evenly.
    const int heading = headingHeight();
    // Each edge is computed from the full width rather than by adding up a rounded cell width, so
    // neighbours meet without gaps and the last column ends at the widget's edge. A width of 100
    // gives edges at 0, 14, 28, 42, 57, 71, 85 and 100.
    const int left = column * width() / 7;
    const int right = (column + 1) * width() / 7;
    if (row < 0)
        return QRect(left, 0, right - left, heading);
    const int rest = height() - heading;
    const int top = heading + row * rest / kWeeks;
    const int bottom = heading + (row + 1) * rest / kWeeks;
    return QRect(left, top, right - left, bottom - top);
}

QDate MonthView::dateAt(const QPoint &point) const
{
    const int heading = headingHeight();
    // The heading and points outside the widget give an invalid date, which mousePressEvent
    // ignores.
    if (point.x() < 0 || point.x() >= width() || point.y() < heading || point.y() >= height())
        return QDate();
    // With a width of 700, x = 350 gives 2450 / 700 = 3, the Wednesday column.
    const int column = point.x() * 7 / qMax(1, width());
    const int row = (point.y() - heading) * kWeeks / qMax(1, height() - heading);
    return firstCellDate().addDays(row * 7 + column);
}

QSize MonthView::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    // A cell is at least two text lines high, one for the day's number and one for its mark.
    return {7 * 2 * line, headingHeight() + kWeeks * 2 * line};
}

QSize MonthView::sizeHint() const
{
    const int line = fontMetrics().height();
    return {7 * 3 * line, headingHeight() + kWeeks * 3 * line};
}

void MonthView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Base));

    // The weekdays, Sunday first; the weekend in red.
    const QStringList &names = zodiac::WeekdayAbbreviations(); // Monday first
    for (int column = 0; column < 7; ++column) {
        // Column 0 is Sunday, day 7, so its name is taken from index 6 of the Monday-first list.
        const int dayOfWeek = column == 0 ? 7 : column;
        painter.setPen(dayOfWeek >= Qt::Saturday ? kWeekendText : pal.color(QPalette::Text));
        ShapedTexts::shared().draw(painter, cellRect(-1, column), Qt::AlignCenter, names.value(dayOfWeek - 1), font());
    }

    const QDate first = firstCellDate();
    for (int row = 0; row < kWeeks; ++row) {
        for (int column = 0; column < 7; ++column)
            paintDay(painter, cellRect(row, column), first.addDays(row * 7 + column));
    }

    // The grid.
    QStyleOption option;
    option.initFrom(this);
    // The style returns the colour packed in an int, so it is turned back into a QRgb first. The
    // grid is drawn after the cells because their fills would cover it.
    painter.setPen(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    for (int column = 1; column < 7; ++column) {
        // The line takes the last pixel of the column to its left.
        const int x = cellRect(0, column).left() - 1;
        painter.drawLine(x, 0, x, height() - 1);
    }
    for (int row = 0; row < kWeeks; ++row) {
        const int y = cellRect(row, 0).top() - 1;
        painter.drawLine(0, y, width() - 1, y);
    }

    // Where the keys act.
    if (hasFocus() && m_selected.isValid()) {
        const qint64 index = first.daysTo(m_selected);
        // The selected date may lie before or after the six weeks shown; then no focus frame is
        // drawn.
        if (index >= 0 && index < 7 * kWeeks) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Pulled in further at the right and bottom, where the cell's last pixel belongs to
            // the grid line.
            focus.rect = cellRect(int(index / 7), int(index % 7)).adjusted(1, 1, -2, -2);
            focus.backgroundColor = pal.color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void MonthView::paintDay(QPainter &painter, const QRect &rect, const QDate &date) const
{
    const QPalette &pal = palette();
    const QString number = QString::number(date.day());
    // This comes before everything else, so a day outside the range shows neither a listed colour
    // nor a mark.
    if (!inRange(date)) {
        // Outside the range: grey, as the legend says.
        painter.fillRect(rect, outsideDayColour());
        painter.setPen(pal.color(QPalette::Disabled, QPalette::Text));
        ShapedTexts::shared().draw(painter, rect, Qt::AlignCenter, number, font());
        return;
    }
    const ListedDay *day = listedDay(date);
    const bool selected = date == m_selected;
    // Comparing the month alone is enough: 42 days in a row cannot hold the same month of two
    // years.
    const bool shownMonth = date.month() == m_month;
    // The selection's colour replaces the listed day's; the bold number and the mark still tell it
    // apart.
    if (selected)
        painter.fillRect(rect, pal.color(QPalette::Highlight));
    else if (day)
        painter.fillRect(rect, day->fullyUsable() ? fullDayColour() : partDayColour());

    QFont numberFont = font();
    numberFont.setBold(day && day->fullyUsable());
    if (selected)
        painter.setPen(pal.color(QPalette::HighlightedText));
    else if (!shownMonth)
        painter.setPen(pal.color(QPalette::Disabled, QPalette::Text));
    else if (isWeekend(date))
        painter.setPen(kWeekendText);
    else
        painter.setPen(pal.color(QPalette::Text));

    // The number above the mark's line, at the same height in every cell.
    QFont markFont = font();
    markFont.setPointSizeF(markFont.pointSizeF() * 0.85);
    // Measured on a default day's mark, not on the cell's own, so cells with and without a mark
    // place their numbers alike.
    const int markHeight = ShapedTexts::shared().size(markText(ListedDay{}), markFont).height();
    // Shortening the box by half the mark's height raises its centre by a quarter: a mark 16
    // pixels high lifts the number by 4.
    ShapedTexts::shared().draw(painter, rect.adjusted(0, 0, 0, -markHeight / 2), Qt::AlignCenter, number, numberFont);

    // Listed days of the neighbouring months keep their background colour but get no mark.
    if (!day || !shownMonth)
        return;
    // On the selected cell the mark takes the selection's text colour, so
    // it reads on the highlight as the day's number does.
    painter.setPen(selected ? pal.color(QPalette::HighlightedText)
                            : day->fullyUsable() ? kUsableText : forbiddenTextColour());
    ShapedTexts::shared().draw(painter, rect.adjusted(1, 0, -1, -2), Qt::AlignHCenter | Qt::AlignBottom,
                               markText(*day), markFont);
}

void MonthView::keyPressEvent(QKeyEvent *event)
{
    // Keys pressed with Ctrl, Alt or Meta go to the base class, so shortcuts do not move the
    // selection.
    if (!m_selected.isValid() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QDate from = m_selected;
    QDate to;
    switch (event->key()) {
    case Qt::Key_Left:
        // In a right-to-left layout the arrow keys swap their direction in time.
        to = from.addDays(layoutDirection() == Qt::RightToLeft ? 1 : -1);
        break;
    case Qt::Key_Right:
        to = from.addDays(layoutDirection() == Qt::RightToLeft ? -1 : 1);
        break;
    case Qt::Key_Up:
        to = from.addDays(-7);
        break;
    case Qt::Key_Down:
        to = from.addDays(7);
        break;
    case Qt::Key_PageUp:
        to = from.addMonths(-1);
        // addMonths keeps to the month's length: 31 March 2024 goes back to 29 February.
        break;
    case Qt::Key_PageDown:
        to = from.addMonths(1);
        break;
    case Qt::Key_Home:
        to = QDate(from.year(), from.month(), 1);
        break;
    case Qt::Key_End:
        to = QDate(from.year(), from.month(), from.daysInMonth());
        break;
    default:
        // Unused keys go to the base class, which leaves them for the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    // The target may lie beyond the range or on another page; setSelectedDate handles both.
    setSelectedDate(to);
    event->accept();
}

void MonthView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QDate date = dateAt(event->position().toPoint());
    // A click outside the range does nothing, where a key press would move to the range's end. A
    // click on a neighbouring month's day in range also turns the page.
    if (date.isValid() && inRange(date))
        setSelectedDate(date);
    event->accept();
}

void MonthView::wheelEvent(QWheelEvent *event)
{
    // A notch a month, as the page keys.
    const int steps = event->angleDelta().y() / 120;
    // Qt counts 120 for one notch, positive away from the user, so rolling away goes to the
    // earlier month.
    if (steps != 0 && m_selected.isValid())
        setSelectedDate(m_selected.addMonths(-steps));
    // Accepted even when nothing moved, so that a scrolling parent does not take the same wheel
    // turn.
    event->accept();
}

} // namespace dates
