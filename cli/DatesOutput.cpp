#include "DatesOutput.h"

#include "calendar/CalendarData.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// The cause of a listing that failed, in Thai and English. The date list
// gives its cause in Thai; the calendar layer is asked again, day by day in
// the same order, for its own error, which names the file, the line and the
// columns in both languages. Read only when a listing failed.
QString listingFailure(calendar::CalendarData &store, const DateRange &range, const QString &thai)
{
    for (QDate date = range.from; date <= range.to; date = date.addDays(1)) {
        const int year = date.year() + 543;
        const auto found = store.FindCalendarFileForYear(year);
        if (!found)
            return found.error().bothLanguages();
        const QString &name = *found;
        if (name.isEmpty())
            return thai + u" (no calendar file of the index HOROSCOPE.INI covers the year %1)"_s.arg(year);
        const auto loaded = store.LoadCalendarFile(name, {});
        if (!loaded)
            return loaded.error().bothLanguages();
        if (loaded->isEmpty())
            return thai; // names the file in both languages
        const qsizetype line = store.FindCalendarDay(date);
        if (line < 0)
            return thai + u" (the calendar file %1 has no line for %2)"_s.arg(name, isoDate(date));
        if (const auto day = store.ReadCalendarDayAt(line); !day)
            return day.error().bothLanguages();
    }
    return thai + u" (the calendar data from %1 to %2 is damaged)"_s.arg(isoDate(range.from), isoDate(range.to));
}

} // namespace

std::optional<Refusal> checkRange(const dates::DayReader &reader, const DateRange &range)
{
    if (reader.covers(range.from, range.to))
        return std::nullopt;
    const auto span = reader.span();
    const QString covered = span ? u"%1 … %2"_s.arg(isoDate(span->first), isoDate(span->last)) : u"no years"_s;
    return Refusal{u"--dates"_s, u"%1:%2 lies outside the calendar data (%3); %4"_s.arg(
                                     isoDate(range.from), isoDate(range.to), covered, reader.outsideMessage())};
}

platform::Result<QList<dates::ListedDay>> listDays(dates::DayReader &reader,
                                                        calendar::CalendarData &calendarData,
                                                        const dates::BranchLists &lists, const DateRange &range)
{
    auto listed = reader.listDays(lists, range.from, range.to);
    if (!listed)
        return platform::Result<QList<dates::ListedDay>>::failure(listingFailure(calendarData, range, listed.error()));
    return listed;
}

QJsonArray datesJson(const QList<dates::ListedDay> &days)
{
    QJsonArray array;
    for (const dates::ListedDay &day : days) {
        QJsonArray hours;
        for (const QString &h : day.hours)
            hours.append(h);
        array.append(QJsonObject{
            {u"date"_s, isoDate(day.date)},
            {u"weekday"_s, dates::weekdayShort(day.date)},
            {u"day_branch"_s, day.dayBranch},
            {u"month_branch"_s, day.monthBranch},
            {u"year_branch"_s, day.yearBranch},
            {u"month_usable"_s, day.monthUsable},
            {u"year_usable"_s, day.yearUsable},
            {u"hours"_s, hours},
        });
    }
    return array;
}

} // namespace cli
