/*
 * Finds the calendar file for a year, loads it and reads single days from it by fixed columns.
 * ReadCalendarIndex has to run first: it fills MemoHoroscopeINI, from which indexEntries parses
 * the entries that IndexSound, YearListItems, FindCalendarFileForYear and checkYearsHeld share.
 * LoadCalendarFile then puts a checked file into listboxcalendar, and FindCalendarDay gives the
 * line index that ReadCalendarDayAt turns into a CalendarDay. Damage travels back as a
 * CalendarError in the result, while an empty text means that no file was found or loaded.
 */
#include "CalendarData.h"

#include "CalendarError.h"
#include "platform/CodePageText.h"
#include "platform/SystemFolder.h"
#include "zodiac/Conversion.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace calendar {

namespace {

bool startsWithMarker(const QString &line, QLatin1StringView marker)
{
    // left() gives the whole line when it is shorter than the marker, so a short line just fails
    // to match. Text after the marker is ignored.
    return QStringView(line).left(marker.size()).compare(marker, Qt::CaseInsensitive) == 0;
}

constexpr QLatin1StringView kSectionMarker("[DATA CALENDAR]");
constexpr QLatin1StringView kEndMarker("[END OF DATA]");

// Columns counted from 1, as in the file formats.
QString columns(const QString &line, qsizetype first, qsizetype last)
{
    // Turns 1-based inclusive columns into a 0-based start and a length: 9 to 12 becomes mid(8,
    // 4). A line that ends earlier gives fewer characters, which yearFault relies on.
    return line.mid(first - 1, last - first + 1);
}

bool isDigit(QChar c)
{
    // ASCII digits only: QChar::isDigit also accepts Thai digits, which the subtraction of '0' in
    // codeFault would misread.
    return c >= u'0' && c <= u'9';
}

// What is wrong with the year in columns first … first + 3 of an index
// entry line, if anything: not four digits, or cut short.
std::optional<std::pair<CalendarFault, QString>> yearFault(const QString &line, qsizetype first)
{
    const QString year = columns(line, first, first + 3);
    // A wrong character is reported before a short text: "25 x" is not four digits, while "25" at
    // the end of the line is cut short.
    for (QChar c : year) {
        if (!isDigit(c))
            return std::pair{CalendarFault::IndexYearNotFourDigits, year};
    }
    if (year.size() < 4)
        return std::pair{CalendarFault::IndexLineCutShort, year};
    return std::nullopt;
}

// What is wrong with a two-digit code in columns first … first + 1 of a
// day line whose length was checked, if anything.
std::optional<std::pair<CalendarFault, QString>> codeFault(QStringView line, qsizetype first, int highest,
                                                           CalendarFault notTwoDigits, CalendarFault outOfRange)
{
    const QString code = line.mid(first - 1, 2).toString();
    // Both characters are tested before any arithmetic, since toInt would take "+1" as 1. With a
    // highest of 12, "07" gives 0 * 10 + 7 = 7 and passes, and "13" is out of range.
    if (code.size() != 2 || !isDigit(code[0]) || !isDigit(code[1]))
        return std::pair{notTwoDigits, code};
    const int value = (code[0].unicode() - u'0') * 10 + (code[1].unicode() - u'0');
    if (value < 1 || value > highest)
        return std::pair{outOfRange, code};
    return std::nullopt;
}

// What is wrong with a day line, if anything.
std::optional<std::pair<CalendarFault, QString>> dayFault(QStringView line)
{
    // Checked first, so that both codes below have their two columns.
    if (line.size() < 25)
        return std::pair{CalendarFault::DayLineCutShort, QString()};
    if (auto fault = codeFault(line, 22, 10, CalendarFault::StemNotTwoDigits, CalendarFault::StemOutOfRange))
        return fault;
    return codeFault(line, 24, 12, CalendarFault::BranchNotTwoDigits, CalendarFault::BranchOutOfRange);
}

// The file's name alone, for a message.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

QString CalendarData::indexFileName()
{
    return u"HOROSCOPE.INI"_s;
}

QString CalendarData::dataDiskMessage(const QString &name)
{
    return u"กรุณาใส่แผ่นข้อมูล "_s + name;
}

namespace {

CalendarResult<CalendarDay> readDay(const QString &line, const QString &file, qsizetype lineNumber)
{
    // The toInt calls below need no check of their own because dayFault has shown both codes to be
    // digits in range. The date columns are taken as they stand.
    if (const auto fault = dayFault(line))
        return CalendarResult<CalendarDay>::failure(CalendarError(fault->first, file, lineNumber, fault->second));
    CalendarDay d;
    d.year = columns(line, 1, 4);
    d.month = columns(line, 6, 7);
    d.day = columns(line, 9, 10);
    d.stem = columns(line, 22, 23).toInt();
    d.branch = columns(line, 24, 25).toInt();
    return d;
}

} // namespace

CalendarResult<CalendarDay> ReadCalendarDay(const QString &line)
{
    return readDay(line, QString(), 0);
}

bool CalendarData::ReadCalendarIndex()
{
    MemoHoroscopeINI.clear();
    m_indexError.reset();
    const QString path = platform::searchDataFile(indexFileName());
    if (path.isEmpty())
        return false;
    const auto read = platform::readWholeFile(path, platform::kDataFileLimit);
    if (const auto *why = std::get_if<platform::ReadFailure>(&read)) {
        // Still true, because the index was found; the stored error is what the later calls
        // report.
        m_indexError = CalendarError(CalendarFault::IndexUnreadable, QDir::toNativeSeparators(path), *why);
        return true;
    }
    MemoHoroscopeINI = platform::decodeLines(std::get<QByteArray>(read));
    return true;
}

CalendarError CalendarData::indexNotFound()
{
    QStringList folders;
    for (const QString &folder : platform::dataFileFolders(indexFileName()))
        folders << QDir::toNativeSeparators(folder);
    return CalendarError(CalendarFault::IndexNotFound, indexFileName(), 0, folders.join(u'\n'));
}

std::pair<qsizetype, qsizetype> CalendarData::sectionEntries() const
{
    const QStringList &lines = MemoHoroscopeINI;
    qsizetype marker = -1;
    // Searched from the end, so the last section marker counts when there are several. With the
    // section marker at index 4 and the end marker at 7 the result is {5, 7}; an end marker at 5
    // gives the empty range {5, 5}.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (startsWithMarker(lines[i], kSectionMarker)) {
            marker = i;
            break;
        }
    }
    if (marker < 0)
        return {0, 0};
    qsizetype end = marker + 1;
    while (end < lines.size() && !startsWithMarker(lines[end], kEndMarker))
        ++end;
    return {marker + 1, end};
}

void CalendarData::ReadCalendarYearRange(QString &firstYear, QString &lastYear) const
{
    const auto [begin, end] = sectionEntries();
    if (begin >= end) {
        firstYear.clear();
        lastYear.clear();
        return;
    }
    // Blank lines in the section are no entries.
    qsizetype first = begin;
    qsizetype last = end - 1;
    while (first < last && MemoHoroscopeINI[first].trimmed().isEmpty())
        ++first;
    while (last > first && MemoHoroscopeINI[last].trimmed().isEmpty())
        --last;
    firstYear = columns(MemoHoroscopeINI[first], 1, 4);
    lastYear = columns(MemoHoroscopeINI[last], 9, 12);
}

CalendarResult<QStringList> CalendarData::YearListItems() const
{
    // A sound index has an entry and ends at least two years apart, so front() and back() exist
    // and the list is not empty: 2467 to 2469 offers 2468 alone.
    if (const auto sound = IndexSound(); !sound)
        return CalendarResult<QStringList>::failureOf(sound);
    const std::vector<IndexEntry> &entries = indexEntries();
    QStringList years;
    for (int y = entries.front().first + 1; y <= entries.back().last - 1; ++y)
        years << zodiac::IntToStr(y);
    return years;
}

const std::vector<CalendarData::IndexEntry> &CalendarData::indexEntries() const
{
    // Read again only when the index's lines are other lines (an assignment
    // to MemoHoroscopeINI gives them other data).
    if (m_entriesOf.constData() == MemoHoroscopeINI.constData() && m_entriesOf.size() == MemoHoroscopeINI.size()
        && m_entriesRead)
        return m_entries;
    m_entries.clear();
    const auto [begin, end] = sectionEntries();
    for (qsizetype i = begin; i < end; ++i) {
        const QString &line = MemoHoroscopeINI[i];
        if (line.trimmed().isEmpty())
            continue;
        IndexEntry entry;
        auto fault = yearFault(line, 1);
        if (!fault)
            fault = yearFault(line, 9);
        if (!fault && line.mid(15).trimmed().isEmpty())
            fault = std::pair{CalendarFault::IndexNamesNoFile, QString()};
        // A damaged line is stored with its error and no years instead of stopping the loop, so
        // each caller decides what to do with it. i counts from the top of the file, so i + 1 is
        // the line number there.
        if (fault) {
            entry.error = CalendarError(fault->first, indexFileName(), i + 1, fault->second);
        } else {
            entry.first = columns(line, 1, 4).toInt();
            entry.last = columns(line, 9, 12).toInt();
            entry.name = line.mid(15);
        }
        m_entries.push_back(entry);
    }
    // Holding this copy keeps the old lines' memory alive, so new lines cannot turn up at the same
    // address, and a change made in place detaches MemoHoroscopeINI from it. The address test
    // above depends on both.
    m_entriesOf = MemoHoroscopeINI;
    m_entriesRead = true;
    return m_entries;
}

CalendarResult<void> CalendarData::IndexSound() const
{
    using Sound = CalendarResult<void>;
    // Asked first because an unreadable index keeps no lines and would otherwise be reported as
    // listing no years.
    if (m_indexError)
        return Sound::failure(*m_indexError);
    const std::vector<IndexEntry> &entries = indexEntries();
    for (const IndexEntry &entry : entries) {
        if (entry.error)
            return Sound::failure(*entry.error);
    }
    // The lists offer the years between the first and the last.
    if (entries.empty() || entries.back().last - entries.front().first < 2)
        return Sound::failure(CalendarError(CalendarFault::IndexListsNoYears, indexFileName(), 0));
    return Sound();
}

CalendarResult<QString> CalendarData::FindCalendarFileForYear(int year) const
{
    using Found = CalendarResult<QString>;
    if (m_indexError)
        return Found::failure(*m_indexError);
    QString name;
    // The loop runs to the end, so a later entry overrides an earlier one: with 2467–2500 and
    // 2500–2530, the year 2500 gets the second file. A damaged entry stops the search, even after
    // a match.
    for (const IndexEntry &entry : indexEntries()) {
        if (entry.error)
            return Found::failure(*entry.error);
        if (entry.first <= year && year <= entry.last)
            name = entry.name;
    }
    return name;
}

CalendarResult<QString> CalendarData::LoadCalendarFile(const QString &name, const LoadInteraction &ui)
{
    using Loaded = CalendarResult<QString>;
    // The file in memory is not looked for on the disk again: the program's
    // folders do not change while it runs.
    if (!m_loadedName.isEmpty() && name == m_loadedName && m_loadedPath == LabelCurrentDataCalendar)
        return m_loadedPath;
    QString path = platform::searchDataFile(name);
    while (path.isEmpty()) {
        // Without a callback to ask, a missing file counts as given up. The empty text is a
        // success value, not a failure.
        if (!ui.askForDataDisk || !ui.askForDataDisk(dataDiskMessage(name)))
            return QString();
        path = platform::searchDataFile(name);
    }
    if (path == LabelCurrentDataCalendar)
        return path;
    // Only files that passed checkYearsHeld are kept, so a kept one is used without another check.
    if (const auto kept = m_kept.find(path); kept != m_kept.end()) {
        // A file read before is taken from memory again.
        listboxcalendar = kept->second;
        LabelCurrentDataCalendar = path;
        m_loadedName = name;
        m_loadedPath = path;
        return path;
    }

    if (ui.beginBusy)
        ui.beginBusy();
    auto read = platform::readWholeFile(path, platform::kDataFileLimit);
    // Ended before the result is looked at, so the failure returns below cannot leave the busy
    // state on.
    if (ui.endBusy)
        ui.endBusy();
    auto *bytes = std::get_if<QByteArray>(&read);
    if (!bytes) {
        // No calendar file at all (/dev/zero, a folder, a file of gigabytes)
        // is damaged data; one found but not readable now keeps what was
        // loaded before.
        const auto &why = std::get<platform::ReadFailure>(read);
        if (why.kind == platform::ReadFailure::Kind::NotAFile || why.kind == platform::ReadFailure::Kind::TooLarge)
            return Loaded::failure(CalendarError(CalendarFault::FileUnreadable, QDir::toNativeSeparators(path), why));
        return QString();
    }
    ++m_filesRead;
    CalendarLines lines = CalendarLines::fromBytes(std::move(*bytes));
    // Checked before the current lines, path and name change, so a damaged file leaves them as
    // they were.
    if (const auto held = checkYearsHeld(name, path, lines); !held)
        return Loaded::failureOf(held);
    // The copy has to be stored before the next line moves the lines away.
    m_kept[path] = lines;
    listboxcalendar = std::move(lines);
    LabelCurrentDataCalendar = path;
    m_loadedName = name;
    m_loadedPath = path;
    return path;
}

namespace {

// Columns 1–10 of a day line are a date: "2569 12 04" (the header and a
// line cut inside its date are not).
bool holdsDate(QByteArrayView line)
{
    // The length comes first because the tests below index up to position 9. Only the shape
    // counts: "2569 99 99" passes.
    if (line.size() < 10 || line[4] != ' ' || line[7] != ' ')
        return false;
    for (int k : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (line[k] < '0' || line[k] > '9')
            return false;
    }
    return true;
}

} // namespace

// Works out the span of years over the entries for this file, then compares the file's first and
// last dated lines with the two ends of that span. The lines between them are not looked at.
CalendarResult<void> CalendarData::checkYearsHeld(const QString &name, const QString &path,
                                                  const CalendarLines &lines) const
{
    using Held = CalendarResult<void>;
    // The years of every sound entry that names the file.
    int first = 0;
    int last = 0;
    for (const IndexEntry &entry : indexEntries()) {
        if (entry.error || entry.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // 0 stands for no entry yet. Entries 2467–2480 and 2475–2500 give first = 2467 and last =
        // 2500.
        first = first == 0 ? entry.first : qMin(first, entry.first);
        last = qMax(last, entry.last);
    }
    if (first == 0)
        return Held();
    const QByteArray firstKey = CalendarLines::dayKey(first, 1, 1);
    const QByteArray lastKey = CalendarLines::dayKey(last, 12, 31);
    const QString file = fileNameOf(QDir::fromNativeSeparators(path));
    const auto columns = [&lines](qsizetype i) { return QString::fromLatin1(lines.leftBytes(i, 10)); };

    qsizetype firstDay = 0;
    while (firstDay < lines.size() && !holdsDate(lines.bytesAt(firstDay)))
        ++firstDay;
    if (firstDay == lines.size())
        return Held::failure(CalendarError(CalendarFault::FileEndsEarly, file, 0, QString(), QString::fromLatin1(lastKey)));
    if (lines.leftBytes(firstDay, 10) != QByteArrayView(firstKey))
        return Held::failure(CalendarError(CalendarFault::FileStartsLate, file, firstDay + 1, columns(firstDay),
                                           QString::fromLatin1(firstKey)));
    qsizetype lastDay = lines.size() - 1;
    // Needs no lower bound: firstDay holds a date, so the loop stops there at the latest.
    while (!holdsDate(lines.bytesAt(lastDay)))
        --lastDay;
    if (lines.leftBytes(lastDay, 10) != QByteArrayView(lastKey))
        return Held::failure(CalendarError(CalendarFault::FileEndsEarly, file, lastDay + 1, columns(lastDay),
                                           QString::fromLatin1(lastKey)));
    return Held();
}

CalendarResult<CalendarDay> CalendarData::ReadCalendarDayAt(qsizetype index) const
{
    // An index out of range becomes an empty line, which readDay reports as cut short. 25 columns
    // are all that readDay uses.
    return readDay(index >= 0 && index < listboxcalendar.size() ? listboxcalendar.leftText(index, 25) : QString(),
                   fileNameOf(QDir::fromNativeSeparators(LabelCurrentDataCalendar)), index + 1);
}

qsizetype CalendarData::FindCalendarDay(const QDate &date) const
{
    if (!date.isValid())
        return -1;
    // The files count Buddhist years, 543 ahead: 2026 is looked up as 2569.
    return listboxcalendar.firstLineWithKey(CalendarLines::dayKey(date.year() + 543, date.month(), date.day()));
}

qsizetype CalendarData::FindCalendarDay(const QString &year, const QString &month,
                                        const QString &day) const
{
    const QString key = year + u' ' + month + u' ' + day;
    // The day columns are ASCII: compared as bytes, no line is decoded.
    // Another key can only match a line through the code page.
    bool asciiKey = true;
    for (QChar c : key)
        asciiKey = asciiKey && c.unicode() < 0x80;
    if (asciiKey) {
        return listboxcalendar.firstLineWithKey(key.toLatin1());
    }
    for (qsizetype i = 0; i < listboxcalendar.size(); ++i) {
        if (listboxcalendar.leftText(i, 10) == key)
            return i;
    }
    return -1;
}

} // namespace calendar
