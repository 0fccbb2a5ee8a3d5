// The calendar index and a calendar file on any bytes: the year range, the
// year lists, the file for a year, the day lookup and every day line either
// work or end in a conversion error; nothing else.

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

    QString first, last;
    calendar.ReadCalendarYearRange(first, last);
    int from = 0, to = 0;
    const bool numbers = zodiac::TryStrToInt(first, &from) && zodiac::TryStrToInt(last, &to);
    // A wide range only makes a long list; a narrow one is checked whole.
    if (!numbers || to - from < 300) {
        try {
            const QStringList years = calendar.YearListItems();
            FUZZ_REQUIRE(numbers && years.size() == qMax(0, to - from - 1), first + u' ' + last);
        } catch (const zodiac::ConversionError &) {
            FUZZ_REQUIRE(!numbers, first + u' ' + last);
        }
    }
    for (int year : {2466, 2467, 2500, 2548, 2600, 2601}) {
        try {
            calendar.FindCalendarFileForYear(year);
        } catch (const zodiac::ConversionError &e) {
            FUZZ_REQUIRE(e.message().contains(u"HOROSCOPE.INI"_s), e.message());
        }
    }
    const qsizetype at = calendar.FindCalendarDay(u"2548"_s, u"01"_s, u"01"_s);
    FUZZ_REQUIRE(at >= -1 && at < calendar.listboxcalendar.size(), u"a line of the file"_s);
    for (qsizetype i = 0; i < calendar.listboxcalendar.size() && i < 8; ++i) {
        try {
            const calendar::CalendarDay day = calendar.ReadCalendarDayAt(i);
            FUZZ_REQUIRE(day.year.size() <= 4 && day.month.size() <= 2 && day.day.size() <= 2, day.year);
        } catch (const zodiac::ConversionError &e) {
            FUZZ_REQUIRE(e.message().contains(u"Calendar1.TXT"_s), e.message());
        }
    }
    return 0;
}
