#pragma once
// A damaged calendar index or calendar file, named and explained.
//
// The error says which file and which line is damaged, what is wrong with
// it and what such a line must hold, in Thai for the program's box and in
// English beside it for the command line. It is a value: the calendar's
// readers give it back as their CalendarResult's failure, and the caller
// decides where it is said.

#include "platform/CodePageText.h"

#include <QString>

namespace calendar {

enum class CalendarFault {
    // The index names no year that the year lists could offer (no section
    // "[DATA CALENDAR]", no entry in it, a file of zero bytes, or a range
    // without a year between its first and its last).
    IndexListsNoYears,
    // An entry line of the index ends inside or before one of its years.
    IndexLineCutShort,
    // Columns 1–4 or 9–12 of an entry line are not four digits.
    IndexYearNotFourDigits,
    // An entry line names no calendar file from column 16 on.
    IndexNamesNoFile,
    // A day line ends before column 25.
    DayLineCutShort,
    // Columns 22–23 (the stem) or 24–25 (the branch) are not two digits.
    StemNotTwoDigits,
    BranchNotTwoDigits,
    // Two digits, but no stem 01–10 or branch 01–12.
    StemOutOfRange,
    BranchOutOfRange,
    // The index was found but cannot be used as a file: not a regular file,
    // larger than any index, or unreadable (the reader says which).
    IndexUnreadable,
    // The index is in none of the folders it is looked for in (found: the
    // folders, one per line).
    IndexNotFound,
    // A calendar file that is no regular file or is larger than any
    // calendar file (the reader says which).
    FileUnreadable,
    // A calendar file whose first day is not 1 January of the first year
    // the index gives it, or whose last day is not 31 December of its last
    // year (found: the date columns of that day, empty when the file holds
    // no day; expected: the day the index promises).
    FileStartsLate,
    FileEndsEarly,
};

class CalendarError
{
public:
    // file: the file's name as shown; line: counted from 1 (0: the file as
    // a whole); found: the columns that are wrong, as they stand.
    CalendarError(CalendarFault fault, QString file, qsizetype line, QString found = QString(),
                  QString expected = QString());
    // A file that could not be read whole (IndexUnreadable, FileUnreadable).
    CalendarError(CalendarFault fault, QString file, const platform::ReadFailure &why);

    CalendarFault fault() const { return m_fault; }
    const QString &file() const { return m_file; }
    qsizetype line() const { return m_line; }

    // The Thai text, for the program's boxes.
    const QString &thai() const { return m_thai; }
    QString english() const;
    // For the command line: the Thai text with the English one after it.
    QString bothLanguages() const;

private:
    CalendarFault m_fault;
    QString m_file;
    qsizetype m_line;
    QString m_thai;
    QString m_found;
    QString m_expected;
    QString m_whyThai;
    QString m_whyEnglish;
};

} // namespace calendar
