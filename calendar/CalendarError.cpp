/*
 * Builds the Thai and English message for one fault in the calendar data. Both constructors pass
 * their arguments to describe, which picks the sentence for the kind of fault and fills in the
 * file, the line and the reason, and they store the Thai text at once. english() runs describe
 * again from the stored parts on each call, so whatever describe needs has to be kept in the
 * object.
 */
#include "CalendarError.h"

#include "zodiac/ZodiacVocabulary.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace calendar {

namespace {

bool isIndexFault(CalendarFault fault)
{
    // describe answers IndexListsNoYears before it asks this, so what reaches the sentence about
    // an entry line is one of the other three faults.
    return fault == CalendarFault::IndexListsNoYears || fault == CalendarFault::IndexLineCutShort
           || fault == CalendarFault::IndexYearNotFourDigits || fault == CalendarFault::IndexNamesNoFile;
}

// The wrong columns as they stand, with no character that could break the
// message's line.
QString shown(const QString &found)
{
    QString text = found;
    for (QChar &c : text) {
        // The two separators are named because Unicode does not class them as control characters.
        // One character replaces one, so the text keeps its length: a tab becomes a single
        // question mark.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'?';
    }
    return text;
}

// What is wrong with a line, in Thai and in English, side by side; "%1"
// stands for the columns found. Faults of a whole file or index have their
// own sentences.
struct Reason
{
    const char16_t *thai;
    const char16_t *english;
};

Reason reasonOf(CalendarFault fault)
{
    // There is no default, so a compiler that warns about unhandled enum values can point to a
    // newly added fault.
    switch (fault) {
    case CalendarFault::IndexLineCutShort:
    case CalendarFault::DayLineCutShort:
        return {u"บรรทัดถูกตัดสั้น", u"the line is cut short"};
    case CalendarFault::IndexYearNotFourDigits:
        return {u"\"%1\" ไม่ใช่ปี พ.ศ. 4 หลัก", u"\"%1\" is not a four-digit year"};
    case CalendarFault::IndexNamesNoFile:
        return {u"ไม่มีชื่อแฟ้มปฏิทิน", u"it names no calendar file"};
    case CalendarFault::StemNotTwoDigits:
        return {u"ราศีบน \"%1\" ไม่ใช่ตัวเลขสองหลัก", u"the stem \"%1\" is not a two-digit number"};
    case CalendarFault::BranchNotTwoDigits:
        return {u"ราศีล่าง \"%1\" ไม่ใช่ตัวเลขสองหลัก", u"the branch \"%1\" is not a two-digit number"};
    case CalendarFault::StemOutOfRange:
        return {u"ราศีบน \"%1\" ไม่อยู่ในช่วง 01–10", u"the stem \"%1\" is not one of 01–10"};
    case CalendarFault::BranchOutOfRange:
        return {u"ราศีล่าง \"%1\" ไม่อยู่ในช่วง 01–12", u"the branch \"%1\" is not one of 01–12"};
    case CalendarFault::IndexListsNoYears:
    case CalendarFault::IndexUnreadable:
    case CalendarFault::IndexNotFound:
    case CalendarFault::FileUnreadable:
    case CalendarFault::FileStartsLate:
    case CalendarFault::FileEndsEarly:
        break;
    }
    return {u"", u""};
}

QString reasonText(const char16_t *text, const QString &found)
{
    QString reason = QString::fromUtf16(text);
    // arg() warns at run time when the text has no place marker, as with a line cut short, so it
    // is called only where there is one.
    return reason.contains(u"%1"_s) ? reason.arg(shown(found)) : reason;
}

QString thaiReason(CalendarFault fault, const QString &found)
{
    return reasonText(reasonOf(fault).thai, found);
}

QString englishReason(CalendarFault fault, const QString &found)
{
    return reasonText(reasonOf(fault).english, found);
}

// A day as the date columns of a day line give it ("2569 12 04"), with the
// Buddhist year: "4 ธันวาคม 2569" and "4 December 2569 B.E."; the columns
// as they stand when they are no date.
QDate dayOf(const QString &columns)
{
    if (columns.size() != 10 || columns[4] != u' ' || columns[7] != u' ')
        return QDate();
    bool ok[3] = {};
    const int year = columns.left(4).toInt(&ok[0]);
    const int month = columns.mid(5, 2).toInt(&ok[1]);
    const int day = columns.mid(8, 2).toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return QDate();
    // "2569 12 04" becomes QDate(2026, 12, 4). A day that does not exist, such as "2569 02 30",
    // gives an invalid date, and the callers then show the columns in quotes.
    return QDate(year - 543, month, day);
}

QString thaiDay(const QString &columns)
{
    const QDate date = dayOf(columns);
    if (!date.isValid())
        return u"\"%1\""_s.arg(shown(columns));
    // Months count from 1 and the list from 0. Adding 543 undoes the subtraction in dayOf, so the
    // year reads as it stands in the file.
    return u"%1 %2 %3"_s.arg(date.day()).arg(zodiac::MonthNames().value(date.month() - 1)).arg(date.year() + 543);
}

QString englishDay(const QString &columns)
{
    // Fixed names, so the English text does not change with the system's language.
    static const char *const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const QDate date = dayOf(columns);
    if (!date.isValid())
        return u"\"%1\""_s.arg(shown(columns));
    return u"%1 %2 %3 B.E."_s.arg(date.day()).arg(QLatin1StringView(months[date.month() - 1])).arg(date.year() + 543);
}

// What is wrong, in Thai and in English side by side.
struct Texts
{
    QString thai;
    QString english;
};

// The texts of the faults of a file as a whole.
Texts wholeFileTexts(CalendarFault fault, const QString &file, qsizetype line, const QString &found,
                     const QString &expected, const Texts &why)
{
    // As a string, the number can go into arg() together with the other texts. One such call fills
    // all places in a single pass, so a "%2" inside a file name is left alone; chained calls would
    // replace it.
    const QString n = QString::number(line);
    switch (fault) {
    case CalendarFault::IndexUnreadable:
        return {u"แฟ้มดัชนีปฏิทิน \"%1\" ใช้ไม่ได้: %2"_s.arg(file, why.thai),
                u"the calendar index %1 cannot be used: %2"_s.arg(file, why.english)};
    // Here found is not a day but the list of folders, one per line, put together by
    // CalendarData::indexNotFound; each language joins it in its own way.
    case CalendarFault::IndexNotFound:
        return {u"ไม่พบแฟ้มดัชนีปฏิทิน \"%1\" ในโฟลเดอร์ %2"_s.arg(file, found.split(u'\n').join(u" หรือ "_s)),
                u"the calendar index %1 is in none of the folders %2"_s.arg(file, found.split(u'\n').join(u", "_s))};
    case CalendarFault::FileUnreadable:
        return {u"แฟ้มปฏิทิน \"%1\" ใช้ไม่ได้: %2"_s.arg(file, why.thai),
                u"the calendar file %1 cannot be used: %2"_s.arg(file, why.english)};
    case CalendarFault::FileStartsLate:
        return {u"แฟ้มปฏิทิน \"%1\" ขาดข้อมูลตอนต้น: วันแรกในแฟ้มคือ %2 (บรรทัดที่ %3) แต่ดัชนีปฏิทิน"
                " HOROSCOPE.INI ระบุว่าแฟ้มนี้เริ่มที่ %4"_s.arg(file, thaiDay(found), n, thaiDay(expected)),
                u"the calendar file %1 lacks its first days: its first day is %2 (line %3), but the calendar index"
                " HOROSCOPE.INI says it begins on %4"_s.arg(file, englishDay(found), n, englishDay(expected))};
    case CalendarFault::FileEndsEarly:
        // An empty found means that not one line held a date. There is then no last day and no
        // line number to name.
        if (found.isEmpty())
            return {u"แฟ้มปฏิทิน \"%1\" ถูกตัดสั้น: ไม่มีบรรทัดของวันเลย แต่ดัชนีปฏิทิน HOROSCOPE.INI"
                    " ระบุว่าแฟ้มนี้มีข้อมูลถึง %2"_s.arg(file, thaiDay(expected)),
                    u"the calendar file %1 is cut short: it holds no day line, but the calendar index HOROSCOPE.INI"
                    " says it holds the days to %2"_s.arg(file, englishDay(expected))};
        return {u"แฟ้มปฏิทิน \"%1\" ถูกตัดสั้น: วันสุดท้ายในแฟ้มคือ %2 (บรรทัดที่ %3) แต่ดัชนีปฏิทิน"
                " HOROSCOPE.INI ระบุว่าแฟ้มนี้มีข้อมูลถึง %4"_s.arg(file, thaiDay(found), n, thaiDay(expected)),
                u"the calendar file %1 is cut short: its last day is %2 (line %3), but the calendar index"
                " HOROSCOPE.INI says it holds the days to %4"_s.arg(file, englishDay(found), n, englishDay(expected))};
    // Not reached through describe, which asks isWholeFileFault first. A fault added there needs a
    // case here too, or its message comes out empty.
    default:
        break;
    }
    return {};
}

bool isWholeFileFault(CalendarFault fault)
{
    return fault == CalendarFault::IndexUnreadable || fault == CalendarFault::IndexNotFound
           || fault == CalendarFault::FileUnreadable || fault == CalendarFault::FileStartsLate
           || fault == CalendarFault::FileEndsEarly;
}

// Tests run from the special to the general: faults of a whole file, the index without years, a
// damaged index line, and last the day line, which takes whatever is left. A new fault that none
// of the tests knows is therefore worded as a damaged day line.
Texts describe(CalendarFault fault, const QString &file, qsizetype line, const QString &found,
               const QString &expected, const Texts &why)
{
    if (isWholeFileFault(fault))
        return wholeFileTexts(fault, file, line, found, expected, why);
    if (fault == CalendarFault::IndexListsNoYears)
        return {u"แฟ้มดัชนีปฏิทิน \"%1\" ไม่มีรายการปีของข้อมูลปฏิทิน: ส่วน [DATA CALENDAR] ต้องมีอย่างน้อยหนึ่งบรรทัด"
                "ที่ระบุปี พ.ศ. แรก ปี พ.ศ. สุดท้าย และชื่อแฟ้มปฏิทิน"_s.arg(file),
                u"the calendar index %1 lists no years: its section [DATA CALENDAR] must list at least one"
                " calendar file with its first and last Buddhist year"_s.arg(file)};
    const QString n = QString::number(line);
    if (isIndexFault(fault))
        return {u"แฟ้มดัชนีปฏิทิน \"%1\" บรรทัดที่ %2 เสียหาย: %3 แต่ละบรรทัดต้องมีปี พ.ศ. แรกเป็นตัวเลข 4 หลัก"
                "ที่คอลัมน์ 1–4 ปี พ.ศ. สุดท้ายเป็นตัวเลข 4 หลักที่คอลัมน์ 9–12 และชื่อแฟ้มปฏิทินตั้งแต่คอลัมน์ 16"_s
                    .arg(file, n, thaiReason(fault, found)),
                u"the calendar index %1 is damaged at line %2: %3; each line must hold the first Buddhist year"
                " as four digits in columns 1–4, the last year as four digits in columns 9–12 and the calendar"
                " file's name from column 16"_s.arg(file, n, englishReason(fault, found))};
    // ReadCalendarDay knows no file and passes an empty name; the message then leaves out file and
    // line.
    const bool named = !file.isEmpty();
    return {(named ? u"แฟ้มปฏิทิน \"%1\" บรรทัดที่ %2 เสียหาย"_s.arg(file, n) : u"บรรทัดของวันในแฟ้มปฏิทินเสียหาย"_s)
                + u": "_s + thaiReason(fault, found)
                + u" บรรทัดของแต่ละวันต้องมีวันที่ที่คอลัมน์ 1–10 ราศีบนของวัน 01–10 ที่คอลัมน์ 22–23"
                  " และราศีล่างของวัน 01–12 ที่คอลัมน์ 24–25"_s,
            (named ? u"the calendar file %1 is damaged at line %2"_s.arg(file, n)
                   : u"a day line of a calendar file is damaged"_s)
                + u": "_s + englishReason(fault, found)
                + u"; each day's line must hold its date in columns 1–10, the day's stem 01–10 in columns 22–23"
                  " and its branch 01–12 in columns 24–25"_s};
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here. m_file
// has to come before m_thai, because describe reads it, and m_found and m_expected after m_thai,
// because they move away the texts describe still needs.
CalendarError::CalendarError(CalendarFault fault, QString file, qsizetype line, QString found, QString expected)
    : m_fault(fault)
    , m_file(std::move(file))
    , m_line(line)
    , m_thai(describe(fault, m_file, line, found, expected, {}).thai)
    , m_found(std::move(found))
    , m_expected(std::move(expected))
{
}

// For a file that could not be read: there is no line, so 0 is stored. The two reason texts are
// copied out of why, so english() does not need that object later.
CalendarError::CalendarError(CalendarFault fault, QString file, const platform::ReadFailure &why)
    : m_fault(fault)
    , m_file(std::move(file))
    , m_line(0)
    , m_thai(describe(fault, m_file, 0, QString(), QString(), {why.thai(), why.english()}).thai)
    , m_whyThai(why.thai())
    , m_whyEnglish(why.english())
{
}

QString CalendarError::english() const
{
    return describe(m_fault, m_file, m_line, m_found, m_expected, {m_whyThai, m_whyEnglish}).english;
}

QString CalendarError::bothLanguages() const
{
    return thai() + u" ("_s + english() + u')';
}

} // namespace calendar
