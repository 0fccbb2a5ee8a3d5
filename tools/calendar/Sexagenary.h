#pragma once
// Stems and branches of the sixty-cycle for days, years and months.
//
// Codes are those of the whole program: stems 1 (甲) … 10 (癸), branches
// 1 (子) … 12 (亥). A cycle index runs 0 (甲子) … 59 (癸亥); a pair of the
// cycle always has both codes odd or both even.
//
//  - Day: the sixty-day cycle runs without a break through all calendars;
//    it is anchored at 1 January 2000 = 戊午 (stem 5, branch 7).
//  - Year: counted from Lichun to Lichun; 1984 (and 1924) is 甲子.
//  - Month: counted from one "jie" solar term to the next. The month that
//    begins at Lichun has branch 寅 (3); its stem follows the year's stem
//    ("five tigers": 甲 and 己 years begin with 丙寅, 乙 and 庚 with 戊寅, …),
//    which is the same as counting months on without a break, 丙寅 being the
//    first month of 1984.

#include <QtGlobal>

namespace tools::calendar {

struct Pillar
{
    int stem = 0;   // 1 … 10
    int branch = 0; // 1 … 12

    friend bool operator==(const Pillar &, const Pillar &) = default;
};

// The pair at a cycle index; any integer is reduced modulo 60.
Pillar pillarAtCycleIndex(qint64 index);

// 0 … 59 for a valid pair; -1 when the codes are out of range or differ in
// parity.
int cycleIndexOf(const Pillar &pillar);

// The day's pair from its Julian Day Number.
Pillar dayPillar(qint64 julianDayNumber);

// The pair of the solar year that begins at Lichun of the given Christian
// year.
Pillar yearPillar(int lichunYear);

// The pair of a solar month: monthOfSolarYear 0 is the 寅 month that begins
// at Lichun of lichunYear, 11 the 丑 month that ends at the next Lichun.
Pillar monthPillar(int lichunYear, int monthOfSolarYear);

} // namespace tools::calendar
