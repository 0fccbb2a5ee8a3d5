#pragma once
// The longest month page: every day of January 2568 listed, each kind of
// mark, every hour usable, a long text of persons.

#include "dates/MonthPage.h"

#include <QDate>

namespace datestest {

inline QList<dates::ListedDay> fullMonth()
{
    QList<dates::ListedDay> days;
    for (int d = 1; d <= 31; ++d) {
        dates::ListedDay day;
        day.date = QDate(2025, 1, d);
        day.dayBranch = (d - 1) % 12 + 1;
        day.monthBranch = 1;
        day.yearBranch = 5;
        day.monthUsable = d % 3 != 0;
        day.yearUsable = d % 4 != 0;
        days << day;
    }
    return days;
}

inline dates::BranchLists allHours()
{
    dates::BranchLists lists;
    lists.reckoning = dates::Reckoning::Marriage;
    lists.day = lists.month = lists.year = lists.hour = dates::BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    lists.persons = QStringLiteral("เจ้าบ่าว พ.ศ. 2510 (ปีมะแม), เจ้าสาว พ.ศ. 2513 (ปีจอ)");
    return lists;
}

} // namespace datestest
