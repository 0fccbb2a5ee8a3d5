/*
 * Walks the days of a range and a time-ordered list of solar terms side by side, and gives each
 * day its date, its three pillars and the minute of a term that falls on it. The position in the
 * list, the last Lichun and the last month term carry over from day to day, so one pass over both
 * is enough. A separate function cuts a span of years into files that overlap by one year.
 */
#include "CalendarBuilder.h"

#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace tools::calendar {

namespace {

constexpr int kBuddhistEraOffset = 543;

std::string describe(QDate date)
{
    return date.toString(Qt::ISODate).toStdString();
}

} // namespace

std::vector<DayRecord> buildCalendar(QDate first, QDate last, const std::vector<SolarTerm> &terms)
{
    if (!first.isValid() || !last.isValid() || last < first)
        throw CalendarError("invalid calendar range");
    // Terms follow each other within 16 days; a list whose last term lies
    // further back has not been computed up to the last day.
    if (terms.empty() || terms.back().julianDayNumber() < last.toJulianDay() - 16)
        throw CalendarError("the solar terms end before " + describe(last));

    std::vector<DayRecord> records;
    records.reserve(size_t(first.daysTo(last) + 1));

    std::optional<int> lichunYear;
    std::optional<int> monthOfSolarYear;
    size_t next = 0;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const qint64 jdn = date.toJulianDay();
        DayRecord record;
        // On the first day this loop also takes in the terms before it, which is how the pillars
        // are known from the start. 5 January 2004 still counts as solar year 2003, month 10.
        while (next < terms.size() && terms[next].julianDayNumber() <= jdn) {
            const SolarTerm &term = terms[next++];
            if (term.julianDayNumber() == jdn)
                record.termMinuteOfDay = term.minuteOfDay();
            if (!term.beginsMonth())
                continue;
            if (term.isLichun())
                lichunYear = QDate::fromJulianDay(term.julianDayNumber()).year();
            monthOfSolarYear = term.monthOfSolarYear();
        }
        if (!lichunYear || !monthOfSolarYear)
            throw CalendarError("the solar terms start after " + describe(date) + "; no Lichun before it");

        record.buddhistYear = date.year() + kBuddhistEraOffset;
        record.month = date.month();
        record.day = date.day();
        record.year = yearPillar(*lichunYear);
        record.monthPillar = monthPillar(*lichunYear, *monthOfSolarYear);
        record.dayPillar = dayPillar(jdn);
        records.push_back(record);
    }
    return records;
}

QList<CalendarFileEntry> planCalendarFiles(int firstBuddhistYear, int lastBuddhistYear, int yearsPerFile)
{
    QList<CalendarFileEntry> entries;
    for (int start = firstBuddhistYear; start <= lastBuddhistYear; start += yearsPerFile) {
        const int end = qMin(start + yearsPerFile, lastBuddhistYear);
        entries.append({start, end, u"Calendar%1.TXT"_s.arg(entries.size() + 1)});
        // For 2467 to 2527 the first file already reaches the last year; going on would add a
        // second file holding 2527 alone.
        if (end == lastBuddhistYear)
            break;
    }
    return entries;
}

} // namespace tools::calendar
