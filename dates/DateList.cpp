/*
 * Walks the calendar data day by day and picks the days whose branch is in a given set. DayReader
 * checks a range against the years of the index; listDays() then moves a cursor line by line and
 * calls seek() when the next line is not the wanted day. nextFullyUsable() runs listDays() over
 * one stretch of at most a year after another. Reading goes through the shared store, and failures
 * travel up as Thai messages in the results.
 */
#include "DateList.h"

#include "calendar/CalendarData.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace dates {

BranchSet::BranchSet(std::initializer_list<int> codes)
{
    for (int c : codes)
        insert(c);
}

void BranchSet::insert(int code)
{
    // Other codes are dropped silently. The array has 13 places so that a code is its own index;
    // place 0 stays unused.
    if (code >= 1 && code <= 12)
        m_has[size_t(code)] = true;
}

void BranchSet::insertSlot(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // The number must turn back into the same text, so "5" counts but "05" does not, although
    // toInt() accepts it.
    if (ok && QString::number(n) == text)
        insert(n);
}

bool BranchSet::isEmpty() const
{
    for (int c = 1; c <= 12; ++c) {
        if (m_has[size_t(c)])
            return false;
    }
    return true;
}

QList<int> BranchSet::codes() const
{
    QList<int> list;
    for (int c = 1; c <= 12; ++c) {
        if (m_has[size_t(c)])
            list << c;
    }
    return list;
}

QString BranchLists::branchesKey() const
{
    const auto codesText = [](const BranchSet &set) {
        QStringList texts;
        for (int c : set.codes())
            texts << QString::number(c);
        return texts.join(u',');
    };
    // The codes come in rising order whatever the order of insertion: days 3 and 1 give "d=1,3",
    // and an empty set gives "m=". The key feeds the events' UIDs, so changing its form changes
    // those too.
    return u"d=%1;m=%2;y=%3;h=%4"_s.arg(codesText(day), codesText(month), codesText(year), codesText(hour));
}

QString reckoningName(Reckoning reckoning)
{
    return reckoning == Reckoning::Auspice ? u"ฤกษ์ยาม"_s : u"ฤกษ์แต่งงาน"_s;
}

QStringList hourSlots(const BranchSet &hours)
{
    QStringList texts;
    for (int c : hours.codes()) {
        QString slot;
        zodiac::GetBranchHourSlot(c, slot);
        texts << slot;
    }
    return texts;
}

QString weekdayShort(const QDate &date)
{
    // QDate counts Monday as 1, the list starts at 0. An invalid date has weekday 0, and value()
    // then gives the empty text.
    return zodiac::WeekdayAbbreviations().value(date.dayOfWeek() - 1);
}

QString branchName(int code)
{
    return zodiac::BranchNames().value(code - 1);
}

QString weekdayName(int dayOfWeek)
{
    return zodiac::WeekdayNames().value(dayOfWeek - 1);
}

QString thaiDate(const QDate &date)
{
    return u"%1 %2 %3"_s.arg(date.day()).arg(zodiac::MonthNames().value(date.month() - 1)).arg(date.year() + 543);
}

// A place in the calendar that listDays() carries from one day to the next. It holds its own lines
// and file name, so moving on within a file needs no call to the store.
struct DayReader::Cursor
{
    // The lines of the file that holds the day (shared with the store).
    std::optional<calendar::CalendarLines> lines;
    QString name;
    qsizetype line = -1;
};

DayReader::DayReader(calendar::CalendarData &store)
    : m_store(store)
{
}

DayReader::~DayReader() = default;

void DayReader::setLoadInteraction(const calendar::LoadInteraction &ui)
{
    m_ui = std::make_unique<calendar::LoadInteraction>(ui);
}

std::optional<DataSpan> DayReader::span() const
{
    QString first, last;
    m_store.ReadCalendarYearRange(first, last);
    int a = 0, b = 0;
    // The index gives Buddhist years: "2548" and "2550" become 1 January 2005 to 31 December 2007.
    // Texts that are no numbers, or years that run backwards, give no span.
    if (!zodiac::TryStrToInt(first, &a) || !zodiac::TryStrToInt(last, &b) || a > b)
        return std::nullopt;
    const DataSpan s{QDate(a - 543, 1, 1), QDate(b - 543, 12, 31)};
    if (!s.first.isValid() || !s.last.isValid())
        return std::nullopt;
    return s;
}

QString DayReader::outsideMessage() const
{
    const auto s = span();
    if (!s)
        return u"ไม่มีข้อมูลปฏิทิน (HOROSCOPE.INI ไม่มีรายการปี)"_s;
    return u"ช่วงวันที่อยู่นอกข้อมูลปฏิทิน ซึ่งมีตั้งแต่ %1 ถึง %2"_s.arg(thaiDate(s->first), thaiDate(s->last));
}

platform::Result<DayReader::Cursor> DayReader::seek(const QDate &date)
{
    using Sought = platform::Result<Cursor>;
    const int buddhistYear = date.year() + 543;
    // Damaged data (the index, or a file cut short or no data file at all)
    // is said as the calendar layer names it.
    const auto found = m_store.FindCalendarFileForYear(buddhistYear);
    if (!found)
        return Sought::failure(found.error().thai());
    const QString &name = *found;
    if (name.isEmpty())
        return Sought::failure(u"ไม่มีแฟ้มปฏิทินของปี %1 ใน HOROSCOPE.INI"_s.arg(buddhistYear));
    // The calls after this one do not name the file; they work on what the store holds once it is
    // loaded, so the load must come first.
    const auto loaded = m_store.LoadCalendarFile(name, m_ui ? *m_ui : calendar::LoadInteraction{});
    if (!loaded)
        return Sought::failure(loaded.error().thai());
    if (loaded->isEmpty())
        return Sought::failure(u"ไม่พบแฟ้มปฏิทิน \"%1\" (calendar file not found)"_s.arg(name));
    const qsizetype line = m_store.FindCalendarDay(date);
    if (line < 0)
        return Sought::failure(u"แฟ้มปฏิทิน \"%1\" ไม่มีวันที่ %2"_s.arg(name, thaiDate(date)));
    return Cursor{m_store.listboxcalendar, name, line};
}

bool DayReader::covers(const QDate &from, const QDate &to) const
{
    const auto s = span();
    // Without a span, or with an invalid date, this is false, so the loop in listDays() starts
    // only with real dates in rising order.
    return from.isValid() && to.isValid() && s && from >= s->first && to <= s->last && from <= to;
}

platform::Result<QList<ListedDay>> DayReader::listDays(const BranchLists &lists, const QDate &from, const QDate &to)
{
    using Listed = platform::Result<QList<ListedDay>>;
    if (!covers(from, to))
        return Listed::failure(outsideMessage());
    const QStringList hours = hourSlots(lists.hour);
    QList<ListedDay> days;
    days.reserve(from.daysTo(to) + 1);
    Cursor cursor;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        // The day after the last one read is mostly the next line of the
        // same file.
        const bool next = cursor.lines && cursor.line + 1 < cursor.lines->size()
                          && cursor.lines->dayCodes(cursor.line + 1)
                                 .isDay(date.year() + 543, date.month(), date.day());
        // The line's own date is compared, so the end of a file, a change of year or a gap in the
        // lines leads to seek() instead of a wrong day.
        if (next) {
            ++cursor.line;
        } else {
            auto sought = seek(date);
            if (!sought)
                return Listed::failureOf(sought);
            cursor = std::move(*sought);
        }
        const auto &codes = cursor.lines->dayCodes(cursor.line);
        const int yearBranch = codes.yearBranch;
        const int monthBranch = codes.monthBranch;
        // This check stands before the day filter, so a malformed line stops the whole listing
        // even if its day would not have been listed. The line number shown counts from 1, the
        // cursor from 0.
        if (codes.branch < 1 || yearBranch < 1 || monthBranch < 1)
            return Listed::failure(u"แฟ้มปฏิทิน \"%1\" บรรทัดที่ %2: ราศีของวัน เดือน หรือปีไม่ถูกต้อง"_s.arg(cursor.name).arg(
                cursor.line + 1));
        if (!lists.day.contains(codes.branch))
            continue;
        ListedDay day;
        day.date = date;
        day.dayStem = codes.stem;
        day.dayBranch = codes.branch;
        day.monthBranch = monthBranch;
        day.yearBranch = yearBranch;
        // Month and year do not drop a day; they only set the flags that fullyUsable() combines.
        day.monthUsable = lists.month.contains(monthBranch);
        day.yearUsable = lists.year.contains(yearBranch);
        day.hours = hours;
        days << day;
    }
    return days;
}

platform::Result<std::optional<QDate>> DayReader::nextFullyUsable(const BranchLists &lists, const QDate &after)
{
    using Next = platform::Result<std::optional<QDate>>;
    const auto s = span();
    // No span, an invalid date or an empty day list means that no day can be found; that is an
    // empty answer, not a failure.
    if (!s || !after.isValid() || lists.day.isEmpty())
        return std::optional<QDate>();
    // A year at a time, so that a day soon after is found without reading
    // the rest of the data.
    for (QDate from = qMax(after.addDays(1), s->first); from <= s->last;) {
        // Both ends belong to the stretch: from 10 March 2024 it runs to 9 March 2025, or to the
        // end of the data if that comes first.
        const QDate to = qMin(from.addYears(1).addDays(-1), s->last);
        const auto listed = listDays(lists, from, to);
        // An unreadable day fails the search even when a usable day stands earlier in the same
        // stretch; trouble in later stretches is not met once a day has been found.
        if (!listed)
            return Next::failureOf(listed);
        for (const ListedDay &day : *listed) {
            if (day.fullyUsable())
                return std::optional<QDate>(day.date);
        }
        // Starting on the day after `to` joins the stretches without gap or overlap and ends the
        // loop once the last day is done.
        from = to.addDays(1);
    }
    return std::optional<QDate>();
}

} // namespace dates
