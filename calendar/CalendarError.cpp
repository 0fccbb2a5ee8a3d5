#include "CalendarError.h"

using namespace Qt::StringLiterals;

namespace calendar {

namespace {

bool isIndexFault(CalendarFault fault)
{
    return fault == CalendarFault::IndexListsNoYears || fault == CalendarFault::IndexLineCutShort
           || fault == CalendarFault::IndexYearNotFourDigits || fault == CalendarFault::IndexNamesNoFile;
}

// The wrong columns as they stand, with no character that could break the
// message's line.
QString shown(const QString &found)
{
    QString text = found;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'?';
    }
    return text;
}

QString thaiReason(CalendarFault fault, const QString &found)
{
    switch (fault) {
    case CalendarFault::IndexLineCutShort:
    case CalendarFault::DayLineCutShort:
        return u"บรรทัดถูกตัดสั้น"_s;
    case CalendarFault::IndexYearNotFourDigits:
        return u"\"%1\" ไม่ใช่ปี พ.ศ. 4 หลัก"_s.arg(shown(found));
    case CalendarFault::IndexNamesNoFile:
        return u"ไม่มีชื่อแฟ้มปฏิทิน"_s;
    case CalendarFault::StemNotTwoDigits:
        return u"ราศีบน \"%1\" ไม่ใช่ตัวเลขสองหลัก"_s.arg(shown(found));
    case CalendarFault::BranchNotTwoDigits:
        return u"ราศีล่าง \"%1\" ไม่ใช่ตัวเลขสองหลัก"_s.arg(shown(found));
    case CalendarFault::StemOutOfRange:
        return u"ราศีบน \"%1\" ไม่อยู่ในช่วง 01–10"_s.arg(shown(found));
    case CalendarFault::BranchOutOfRange:
        return u"ราศีล่าง \"%1\" ไม่อยู่ในช่วง 01–12"_s.arg(shown(found));
    case CalendarFault::IndexListsNoYears:
        break;
    }
    return QString();
}

QString englishReason(CalendarFault fault, const QString &found)
{
    switch (fault) {
    case CalendarFault::IndexLineCutShort:
    case CalendarFault::DayLineCutShort:
        return u"the line is cut short"_s;
    case CalendarFault::IndexYearNotFourDigits:
        return u"\"%1\" is not a four-digit year"_s.arg(shown(found));
    case CalendarFault::IndexNamesNoFile:
        return u"it names no calendar file"_s;
    case CalendarFault::StemNotTwoDigits:
        return u"the stem \"%1\" is not a two-digit number"_s.arg(shown(found));
    case CalendarFault::BranchNotTwoDigits:
        return u"the branch \"%1\" is not a two-digit number"_s.arg(shown(found));
    case CalendarFault::StemOutOfRange:
        return u"the stem \"%1\" is not one of 01–10"_s.arg(shown(found));
    case CalendarFault::BranchOutOfRange:
        return u"the branch \"%1\" is not one of 01–12"_s.arg(shown(found));
    case CalendarFault::IndexListsNoYears:
        break;
    }
    return QString();
}

QString thaiText(CalendarFault fault, const QString &file, qsizetype line, const QString &found)
{
    if (fault == CalendarFault::IndexListsNoYears)
        return u"แฟ้มดัชนีปฏิทิน \"%1\" ไม่มีรายการปีของข้อมูลปฏิทิน: ส่วน [DATA CALENDAR] ต้องมีอย่างน้อยหนึ่งบรรทัด"
               "ที่ระบุปี พ.ศ. แรก ปี พ.ศ. สุดท้าย และชื่อแฟ้มปฏิทิน"_s.arg(file);
    if (isIndexFault(fault))
        return u"แฟ้มดัชนีปฏิทิน \"%1\" บรรทัดที่ %2 เสียหาย: %3 แต่ละบรรทัดต้องมีปี พ.ศ. แรกเป็นตัวเลข 4 หลัก"
               "ที่คอลัมน์ 1–4 ปี พ.ศ. สุดท้ายเป็นตัวเลข 4 หลักที่คอลัมน์ 9–12 และชื่อแฟ้มปฏิทินตั้งแต่คอลัมน์ 16"_s
            .arg(file, QString::number(line), thaiReason(fault, found));
    const QString where = file.isEmpty() ? u"บรรทัดของวันในแฟ้มปฏิทินเสียหาย"_s
                                         : u"แฟ้มปฏิทิน \"%1\" บรรทัดที่ %2 เสียหาย"_s.arg(file, QString::number(line));
    return where + u": "_s + thaiReason(fault, found)
           + u" บรรทัดของแต่ละวันต้องมีวันที่ที่คอลัมน์ 1–10 ราศีบนของวัน 01–10 ที่คอลัมน์ 22–23"
             " และราศีล่างของวัน 01–12 ที่คอลัมน์ 24–25"_s;
}

} // namespace

CalendarError::CalendarError(CalendarFault fault, QString file, qsizetype line, QString found)
    : common::Error(thaiText(fault, file, line, found))
    , m_fault(fault)
    , m_file(std::move(file))
    , m_line(line)
    , m_found(std::move(found))
{
}

QString CalendarError::thai() const
{
    return message();
}

QString CalendarError::english() const
{
    if (m_fault == CalendarFault::IndexListsNoYears)
        return u"the calendar index %1 lists no years: its section [DATA CALENDAR] must list at least one"
               " calendar file with its first and last Buddhist year"_s.arg(m_file);
    if (isIndexFault(m_fault))
        return u"the calendar index %1 is damaged at line %2: %3; each line must hold the first Buddhist year"
               " as four digits in columns 1–4, the last year as four digits in columns 9–12 and the calendar"
               " file's name from column 16"_s.arg(m_file, QString::number(m_line), englishReason(m_fault, m_found));
    const QString where = m_file.isEmpty() ? u"a day line of a calendar file is damaged"_s
                                           : u"the calendar file %1 is damaged at line %2"_s.arg(m_file, QString::number(m_line));
    return where + u": "_s + englishReason(m_fault, m_found)
           + u"; each day's line must hold its date in columns 1–10, the day's stem 01–10 in columns 22–23"
             " and its branch 01–12 in columns 24–25"_s;
}

QString CalendarError::bothLanguages() const
{
    return thai() + u" ("_s + english() + u')';
}

} // namespace calendar
