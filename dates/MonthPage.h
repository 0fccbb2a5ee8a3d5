#pragma once
// The printed list of one month's listed days: A4 upright, in millimetres.
// The heading names the reckoning, the persons and the month (Buddhist
// year); the usable hours stand once under it (they are the same for every
// day); then one row per listed day: the date with its weekday, the day's
// branch, the month's and the year's branch with "ใช้ได้" or "ห้าม", and
// "ใช้ได้ทั้งหมด" on a fully usable day.

#include "DateList.h"

#include "report/Page.h"

namespace dates {

// The Thai month and Buddhist year: "มกราคม พ.ศ. 2567".
QString monthTitle(int year, int month);

// days: the listed days of that month (others are left out).
report::Page monthPage(const BranchLists &lists, const QList<ListedDay> &days, int year, int month,
                       const QDate &printed);

} // namespace dates
