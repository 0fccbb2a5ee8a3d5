/*
 * Writes day records as fixed-column text lines, reads such lines back, and writes the lines of
 * the file index. Formatting builds a line from left to right out of padded numbers, and parsing
 * picks the fields out by column, so the two must change together. The column helpers count from 1
 * and report a bad field as -1, false or nothing, which parseDayLine turns into a refused line.
 */
#include "CalendarFormat.h"

#include "common/ProgramInfo.h"

using namespace Qt::StringLiterals;

namespace tools::calendar {

namespace {

QString twoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

QString pillarText(const Pillar &pillar)
{
    return twoDigits(pillar.stem) + twoDigits(pillar.branch);
}

// The number in columns [first, first + width) (1-based), or -1 unless they
// are all ASCII digits.
int digitsAt(QStringView line, int first, int width)
{
    if (line.size() < first - 1 + width)
        return -1;
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const QChar c = line.at(first - 1 + i);
        // QChar::isDigit would also accept Thai and other digits; this comparison keeps to 0–9, so
        // the subtraction below gives a value from 0 to 9.
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool blankAt(QStringView line, int column)
{
    // A column past the end counts as blank because formatDayLine cuts off trailing blanks: a day
    // with neither term nor festival ends at column 25.
    return line.size() < column || line.at(column - 1) == u' ';
}

std::optional<Pillar> pillarAt(QStringView line, int first)
{
    // A field that is not a number becomes -1, which cycleIndexOf refuses as out of range, so no
    // separate check is needed.
    const Pillar pillar{digitsAt(line, first, 2), digitsAt(line, first + 2, 2)};
    if (cycleIndexOf(pillar) < 0)
        return std::nullopt;
    return pillar;
}

} // namespace

QString headerColumns()
{
    return u"Year(4) Month(2) Date(2) Years(2) ZodiacOnYearBelowYear(4) ZodiacOnMonthBelowMonth(4) "
           "ZodiacOnDateBelowDate(4) Time(5) (**=LargeFestival/*=SmallFestival) {Calendar=Full}"_s;
}

QString headerLine()
{
    return headerColumns()
        + u" {"_s + common::programName() + u" ปฏิทินจาก "_s + common::makerName() + u' '
        + common::makerWebAddress()
        + u": Years=ลำดับปีในรอบ 60 ปี, ปีเปลี่ยนที่ลิบชุน, เดือนเปลี่ยนที่ต้นเดือนสุริยคติจีน,"
          " Time=เวลาประเทศไทย (UTC+7) ที่ดวงอาทิตย์เข้าช่วงฤดูกาล 1 ใน 24,"
          " คำนวณด้วย Swiss Ephemeris (Moshier)}"_s;
}

QString dayKey(int buddhistYear, int month, int day)
{
    return u"%1 %2 %3"_s.arg(buddhistYear, 4, 10, QLatin1Char('0')).arg(twoDigits(month), twoDigits(day));
}

QString formatDayLine(const DayRecord &r)
{
    QString line = dayKey(r.buddhistYear, r.month, r.day);
    line += u' ';
    line += twoDigits(cycleIndexOf(r.year) + 1);
    line += pillarText(r.year);
    line += pillarText(r.monthPillar);
    line += pillarText(r.dayPillar);
    line += u' ';
    // 785 minutes become 13:05; without a term, five blanks keep the festival mark in column 33.
    if (r.termMinuteOfDay >= 0)
        line += twoDigits(r.termMinuteOfDay / 60) + u':' + twoDigits(r.termMinuteOfDay % 60);
    else
        line += u"     "_s;
    line += u' ';
    line += r.festival;
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

std::optional<DayRecord> parseDayLine(QStringView line)
{
    DayRecord r;
    r.buddhistYear = digitsAt(line, 1, 4);
    r.month = digitsAt(line, 6, 2);
    r.day = digitsAt(line, 9, 2);
    if (r.buddhistYear < 0 || r.month < 1 || r.month > 12 || r.day < 1 || r.day > 31)
        return std::nullopt;
    for (const int column : {5, 8, 11, 26, 32}) {
        if (!blankAt(line, column))
            return std::nullopt;
    }
    const auto year = pillarAt(line, 14);
    const auto month = pillarAt(line, 18);
    const auto day = pillarAt(line, 22);
    if (!year || !month || !day)
        return std::nullopt;
    // The place in the cycle repeats what the year's pair says, so the two are checked against
    // each other: stem 1 with branch 1 must stand beside 01.
    if (digitsAt(line, 12, 2) != cycleIndexOf(*year) + 1)
        return std::nullopt;
    r.year = *year;
    r.monthPillar = *month;
    r.dayPillar = *day;

    const QStringView time = line.size() > 26 ? line.mid(26, qMin<qsizetype>(5, line.size() - 26)) : QStringView();
    if (!time.trimmed().isEmpty()) {
        const int hours = digitsAt(line, 27, 2);
        const int minutes = digitsAt(line, 30, 2);
        // The length is tested first, so at(2) is reached only when there are five characters to
        // look at.
        if (time.size() != 5 || time.at(2) != u':' || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
            return std::nullopt;
        r.termMinuteOfDay = hours * 60 + minutes;
    }
    const QStringView festival = line.size() > 32 ? line.mid(32) : QStringView();
    // The comparison is exact, so a line padded with blanks beyond column 32 is refused.
    if (festival != u"**" && festival != u"*" && !festival.isEmpty())
        return std::nullopt;
    r.festival = festival.toString();
    return r;
}

QString formatIndexEntry(const CalendarFileEntry &entry)
{
    // The file name goes in last, since a later arg() would also replace a place marker inside it.
    return u"%1    %2   %3"_s.arg(entry.firstBuddhistYear, 4, 10, QLatin1Char('0'))
        .arg(entry.lastBuddhistYear, 4, 10, QLatin1Char('0'))
        .arg(entry.fileName);
}

QStringList indexLines(const QList<CalendarFileEntry> &entries)
{
    QStringList lines;
    lines << u"[DATA CALENDAR]"_s;
    for (const CalendarFileEntry &entry : entries)
        lines << formatIndexEntry(entry);
    lines << u"[END OF DATA]"_s;
    return lines;
}

} // namespace tools::calendar
