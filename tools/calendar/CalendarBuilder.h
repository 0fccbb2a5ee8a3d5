#pragma once
// Builds the day records of the calendar from the solar terms, and divides
// the years among calendar files.

#include "CalendarFormat.h"
#include "SolarTerms.h"

#include <QDate>

#include <stdexcept>
#include <vector>

namespace tools::calendar {

class CalendarError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One record per day from first to last (inclusive). The terms must be in
// time order and reach from before the Lichun that precedes the first day to
// the last day (all terms up to it, as computeSolarTerms gives them);
// otherwise CalendarError.
std::vector<DayRecord> buildCalendar(QDate first, QDate last, const std::vector<SolarTerm> &terms);

// The files for the Buddhist years first … last: one file per sixty-year
// cycle counted from the first year, each also carrying the first year of
// the next cycle. So a search that starts late in a cycle's last year runs on
// into the following year instead of stopping at the end of the file; the
// index lists the overlapping year under both files, and the later entry is
// the one that the program picks for it.
QList<CalendarFileEntry> planCalendarFiles(int firstBuddhistYear, int lastBuddhistYear, int yearsPerFile = 60);

} // namespace tools::calendar
