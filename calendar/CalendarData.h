#pragma once
// The calendar index "HOROSCOPE.INI" and the calendar data files.
//
// The index's section "[DATA CALENDAR]" … "[END OF DATA]" lists one
// calendar file per line: first Buddhist year in columns 1–4, last year in
// columns 9–12, the file's name from column 16. A calendar file has a header
// line and then one line per day: year in columns 1–4, month 6–7, day 9–10,
// the day's stem in 22–23 and branch in 24–25.
//
// The index is read once at start-up. Every calendar file loaded is kept in
// memory and is not read again for the same path; the file loaded last is
// the one whose lines the day look-ups read. The program holds one of these
// for its whole run (the main window's, or the command-line command's) and
// hands it to every search and listing: one index, one cache of files.
//
// Cases the format leaves open, decided here:
//   - no "[DATA CALENDAR]" marker, or no entry line after it: the year range
//     is two empty texts, no year has a file, and the index lists no years
//     (CheckCalendarIndex);
//   - no "[END OF DATA]" marker: the section runs to the end of the file;
//   - blank lines in the section are no entries.
//
// Damaged data is a CalendarError that names the file and the line and says
// what is wrong; every reader that can meet it gives a CalendarResult, the
// value or that error: an entry line whose years are not four digits in columns
// 1–4 and 9–12 (cut short, or "2467    25"), or that names no file; a day
// line cut short before column 25, or whose stem is not two digits 01–10 or
// whose branch is not two digits 01–12 ("9999", " 1 1", "+1+1").
//
// A calendar file holds every day of the years its index entries give it:
// its first day line is 1 January of the first year and its last day line
// 31 December of the last year. A file cut short (at a line end, so that
// every line left reads well) or missing its first days is damaged, named
// with the first or last day it holds, when it is loaded. So is an index or
// calendar file that is not a regular file or larger than any such file
// (platform::kDataFileLimit): it is never read into memory.

#include "CalendarError.h"
#include "CalendarLines.h"

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace calendar {

// What loading a calendar file asks of the user interface.
struct LoadInteraction
{
    // Shows "กรุณาใส่แผ่นข้อมูล " + name; true for OK (search again), false
    // when the user closes the box any other way (give up).
    std::function<bool(const QString &message)> askForDataDisk;
    // The busy cursor around a load.
    std::function<void()> beginBusy;
    std::function<void()> endBusy;
};

// One day line read by columns.
struct CalendarDay
{
    QString year;
    QString month;
    QString day;
    int stem = 0;
    int branch = 0;
};

// A calendar reader's value, or the damage that stopped it.
template<typename T>
using CalendarResult = platform::Result<T, CalendarError>;

// Reads a day line; a damaged one is a CalendarError (no file named).
CalendarResult<CalendarDay> ReadCalendarDay(const QString &line);

class CalendarData
{
public:
    static QString indexFileName();
    static QString dataDiskMessage(const QString &name);

    // All lines of "HOROSCOPE.INI", read once at start-up.
    QStringList MemoHoroscopeINI;
    // All lines of the calendar file loaded last, and its path.
    CalendarLines listboxcalendar;
    QString LabelCurrentDataCalendar = QStringLiteral("LabelCurrentDataCalendar");

    // Looks for "HOROSCOPE.INI" in the current directory, then the system
    // folder, and keeps its lines. False when it is found nowhere
    // (indexNotFound() says where it was looked for). An index found but
    // not readable as a file keeps no lines, and IndexSound names it.
    bool ReadCalendarIndex();

    // The index is in none of the folders it is looked for in: the error
    // names them.
    static CalendarError indexNotFound();

    // The first and last year of the calendar data, as texts.
    void ReadCalendarYearRange(QString &firstYear, QString &lastYear) const;

    // A success when the index read is sound: every entry line readable
    // and at least one year for the lists. Else the first damaged line of
    // the section, or that the index lists no years.
    CalendarResult<void> IndexSound() const;

    // The years that the year lists of the tabs offer: from the year after
    // the first to the year before the last of the calendar data, never
    // empty. A damaged index gives IndexSound's error.
    CalendarResult<QStringList> YearListItems() const;

    // The name of the calendar file that covers the year (the last matching
    // entry wins), or the empty text. A damaged entry line gives its
    // CalendarError.
    CalendarResult<QString> FindCalendarFileForYear(int year) const;

    // Finds and loads a calendar file (the name as given, the current
    // directory, the system folder), asking for the data disk while it is
    // missing. Returns the path loaded, or the empty text when the user gave
    // up (the lines kept from before stay). The same path is not read twice.
    // A file that is not a regular file, is too large, or does not hold
    // every day of the years the index gives it gives its CalendarError
    // (the lines kept from before stay).
    CalendarResult<QString> LoadCalendarFile(const QString &name, const LoadInteraction &ui);

    // The day line at that index of the loaded file; a damaged line (a line
    // past the end reads as an empty one) gives a CalendarError naming the
    // file and the line.
    CalendarResult<CalendarDay> ReadCalendarDayAt(qsizetype index) const;

    // Index of the day's line in listboxcalendar, or -1. Year is four
    // digits, month and day two digits each.
    qsizetype FindCalendarDay(const QString &year, const QString &month, const QString &day) const;
    // The same for a date of the Christian calendar.
    qsizetype FindCalendarDay(const QDate &date) const;

    // How many times a calendar file was actually read (tests, diagnostics).
    int filesRead() const { return m_filesRead; }

private:
    // [first entry, end) of the index section, or an empty range.
    std::pair<qsizetype, qsizetype> sectionEntries() const;

    // The section's entries read once (a damaged one keeps its error).
    struct IndexEntry
    {
        int first = 0;
        int last = 0;
        QString name;
        std::optional<CalendarError> error;
    };
    const std::vector<IndexEntry> &indexEntries() const;

    // A success when the lines of the calendar file `name` begin on 1
    // January of the first year the index gives the file and end on 31
    // December of its last; else the error naming the day found. A name the
    // index does not list is not checked.
    CalendarResult<void> checkYearsHeld(const QString &name, const QString &path,
                                                const CalendarLines &lines) const;

    int m_filesRead = 0;
    std::optional<CalendarError> m_indexError;
    mutable std::vector<IndexEntry> m_entries;
    mutable QStringList m_entriesOf;
    mutable bool m_entriesRead = false;
    QString m_loadedName;
    QString m_loadedPath;
    // Every file read, by path (copies of lines share their bytes).
    std::map<QString, CalendarLines> m_kept;
};

} // namespace calendar
