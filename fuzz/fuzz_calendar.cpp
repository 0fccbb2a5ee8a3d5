// The calendar index and a calendar file on any bytes: the year range, the
// year lists, the file for a year, the day lookup and every day line either
// work or give a calendar error that names the file and the line; nothing
// else. A sound index gives a year list of whole four-digit years; a day
// line that reads gives a stem 1–10 and a branch 1–12, the same as the
// search's quick reading.

#include "FuzzSupport.h"
#include "calendar/CalendarData.h"
#include "platform/CodePageText.h"
#include "zodiac/Conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    calendar::CalendarData calendar;
    calendar.MemoHoroscopeINI = platform::decodeLines(bytes);
    calendar.listboxcalendar = calendar::CalendarLines::fromBytes(bytes);
    calendar.LabelCurrentDataCalendar = u"Calendar1.TXT"_s;

    const auto sound = calendar.IndexSound();
    const bool damaged = !sound;
    if (damaged) {
        const calendar::CalendarError &e = sound.error();
        FUZZ_REQUIRE(e.file() == u"HOROSCOPE.INI"_s && e.line() >= 0 && e.line() <= calendar.MemoHoroscopeINI.size()
                         && !e.english().isEmpty(),
                     e.thai());
    }
    QString first, last;
    calendar.ReadCalendarYearRange(first, last);
    int from = 0, to = 0;
    const bool numbers = zodiac::TryStrToInt(first, &from) && zodiac::TryStrToInt(last, &to);
    FUZZ_REQUIRE(damaged || (numbers && first.size() == 4 && last.size() == 4 && to - from >= 2), first + u' ' + last);
    // A wide range only makes a long list; a narrow one is checked whole.
    if (damaged || to - from < 300) {
        const auto years = calendar.YearListItems();
        if (years) {
            FUZZ_REQUIRE(!damaged && years->size() == to - from - 1 && years->first() == QString::number(from + 1),
                         first + u' ' + last);
        } else {
            FUZZ_REQUIRE(damaged && years.error().thai() == sound.error().thai(), years.error().thai());
        }
    }
    for (int year : {2466, 2467, 2500, 2548, 2600, 2601}) {
        const auto found = calendar.FindCalendarFileForYear(year);
        if (!found) {
            const calendar::CalendarError &e = found.error();
            FUZZ_REQUIRE(damaged && e.file() == u"HOROSCOPE.INI"_s && e.line() > 0, e.thai());
        }
    }
    const qsizetype at = calendar.FindCalendarDay(u"2548"_s, u"01"_s, u"01"_s);
    FUZZ_REQUIRE(at >= -1 && at < calendar.listboxcalendar.size(), u"a line of the file"_s);
    for (qsizetype i = 0; i < calendar.listboxcalendar.size() && i < 8; ++i) {
        const calendar::CalendarLines::DayCodes &codes = calendar.listboxcalendar.dayCodes(i);
        const auto read = calendar.ReadCalendarDayAt(i);
        if (read) {
            const calendar::CalendarDay &day = *read;
            FUZZ_REQUIRE(day.year.size() <= 4 && day.month.size() <= 2 && day.day.size() <= 2, day.year);
            FUZZ_REQUIRE(day.stem >= 1 && day.stem <= 10 && day.branch >= 1 && day.branch <= 12, day.year);
            FUZZ_REQUIRE(codes.stem < 0 || (codes.stem == day.stem && codes.branch == day.branch), day.year);
        } else {
            const calendar::CalendarError &e = read.error();
            FUZZ_REQUIRE(e.file() == u"Calendar1.TXT"_s && e.line() == i + 1 && codes.stem < 0, e.thai());
        }
    }
    return 0;
}
