/*
 * Lays out one month's listed days as a single printable page of named items at fixed positions.
 * monthPage places the headings first, then one row for each day of the wanted month, with the
 * columns table giving both the captions and the row cells their horizontal places. All positions
 * are in millimetres from shared constants, so moving a block means checking its neighbours by
 * hand. The print date comes from the caller, not from the clock.
 */
#include "MonthPage.h"

#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace dates {

namespace {

constexpr qreal kLeft = 15;
constexpr qreal kWidth = 180;
// On A4, 297 mm high, a full month of 31 rows ends at 66 + 31 * 7 = 283, above the 10 mm bottom
// margin at 287. A taller row or a lower start can break this, as nothing here starts a second
// page.
constexpr qreal kRowTop = 66;
constexpr qreal kRowHeight = 7;
const QColor kUsable(0, 110, 0);
const QColor kForbidden(190, 0, 0);

} // namespace

// month counts from 1 and the names from 0. The Buddhist year is 543 ahead: 2024 prints as 2567.
QString monthTitle(int year, int month)
{
    return zodiac::MonthNames().value(month - 1) + u" พ.ศ. "_s + QString::number(year + 543);
}

report::Page monthPage(const BranchLists &lists, const QList<ListedDay> &days, int year, int month,
                       const QDate &printed)
{
    report::Page page(report::Unit::Millimetres, QMarginsF(10, 10, 10, 10));
    page.addFixedText(u"Title"_s, {kLeft, 12, 120, 10}, u"วันที่ใช้ได้ – "_s + reckoningName(lists.reckoning), 26,
                      Qt::AlignLeft | Qt::AlignVCenter, true);
    page.addFixedText(u"Printed"_s, {kLeft + 120, 12, 60, 10},
                      u"พิมพ์ %1 %2 %3"_s.arg(printed.day())
                          .arg(zodiac::MonthNames().value(printed.month() - 1))
                          .arg(printed.year() + 543),
                      14, Qt::AlignRight | Qt::AlignVCenter);
    page.addFixedText(u"Persons"_s, {kLeft, 23, kWidth, 8}, lists.persons, 18, Qt::AlignLeft | Qt::AlignVCenter);
    page.addFixedText(u"Month"_s, {kLeft, 32, kWidth, 9}, u"เดือน"_s + monthTitle(year, month), 22,
                      Qt::AlignLeft | Qt::AlignVCenter, true);
    const QStringList hours = hourSlots(lists.hour);
    auto &hoursItem = page.addFixedText(
        u"Hours"_s, {kLeft, 42, kWidth, 13},
        u"ยามที่ใช้ได้: "_s + (hours.isEmpty() ? u"ไม่มี"_s : hours.join(u", "_s)), 16, Qt::AlignLeft | Qt::AlignTop);
    // The hours may need more than one line; their box ends at 42 + 13 = 55, just above the column
    // captions at 57.
    hoursItem.wordWrap = true;

    // left is measured from kLeft. The columns join without gaps and fill kWidth exactly (148 + 32
    // = 180), so widening one means shifting those after it. The row cells below pick columns by
    // index, so the order matters too.
    const struct
    {
        QString name;
        QString caption;
        qreal left;
        qreal width;
    } columns[] = {{u"Date"_s, u"วันที่"_s, 0, 58},       {u"Day"_s, u"ราศีวัน"_s, 58, 26},
                   {u"MonthPillar"_s, u"เดือน"_s, 84, 32}, {u"YearPillar"_s, u"ปี"_s, 116, 32},
                   {u"Full"_s, u"สรุป"_s, 148, 32}};
    for (const auto &c : columns) {
        if (!c.caption.isEmpty())
            page.addFixedText(u"Heading"_s + c.name, {kLeft + c.left, 57, c.width, 7}, c.caption, 16,
                              Qt::AlignLeft | Qt::AlignVCenter, true);
    }
    page.addLine(u"HeadingLine"_s, {kLeft, 64.5}, {kLeft + kWidth, 64.5}, 0.3);

    if (days.isEmpty()) {
        page.addFixedText(u"NoDays"_s, {kLeft, kRowTop, kWidth, kRowHeight}, u"ไม่มีวันที่ใช้ได้ในเดือนนี้"_s, 16,
                          Qt::AlignLeft | Qt::AlignVCenter);
        return page;
    }
    // Counts printed rows, not list entries, so days skipped for belonging to another month leave
    // no blank rows.
    int row = 0;
    for (const ListedDay &d : days) {
        if (d.date.year() != year || d.date.month() != month)
            continue;
        ++row;
        const qreal top = kRowTop + (row - 1) * kRowHeight;
        // The row number ends each item's name and keeps the names of different rows apart.
        const QString n = QString::number(row);
        // Gives the box of one column in the current row; the third row, for example, starts at 66
        // + 2 * 7 = 80.
        const auto cell = [&](int column) {
            return QRectF(kLeft + columns[column].left, top, columns[column].width, kRowHeight);
        };
        const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        page.addFixedText(u"Date"_s + n, cell(0),
                          u"%1 %2 %3"_s.arg(weekdayName(d.date.dayOfWeek()))
                              .arg(d.date.day())
                              .arg(zodiac::MonthNames().value(d.date.month() - 1)),
                          16, align, d.fullyUsable());
        page.addFixedText(u"Day"_s + n, cell(1), branchName(d.dayBranch), 16, align);
        page.addFixedText(u"MonthPillar"_s + n, cell(2),
                          branchName(d.monthBranch) + (d.monthUsable ? u" ใช้ได้"_s : u" ห้าม"_s), 16, align, false,
                          d.monthUsable ? Qt::black : kForbidden);
        page.addFixedText(u"YearPillar"_s + n, cell(3),
                          branchName(d.yearBranch) + (d.yearUsable ? u" ใช้ได้"_s : u" ห้าม"_s), 16, align, false,
                          d.yearUsable ? Qt::black : kForbidden);
        // On other days the last column stays empty; the month and year cells already show what is
        // forbidden.
        if (d.fullyUsable())
            page.addFixedText(u"Full"_s + n, cell(4), u"ใช้ได้ทั้งหมด"_s, 16, align, true, kUsable);
        // The line is drawn at the row's top edge, so the first row goes without: the heading line
        // already stands above it.
        if (row > 1)
            page.addLine(u"RowLine"_s + n, {kLeft, top}, {kLeft + kWidth, top}, 0.1);
    }
    return page;
}

} // namespace dates
