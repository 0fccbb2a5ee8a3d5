#include "CalendarData.h"

#include "platform/CodePageText.h"
#include "platform/SystemFolder.h"
#include "zodiac/Conversion.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace calendar {

namespace {

bool startsWithMarker(const QString &line, QLatin1StringView marker)
{
    return QStringView(line).left(marker.size()).compare(marker, Qt::CaseInsensitive) == 0;
}

constexpr QLatin1StringView kSectionMarker("[DATA CALENDAR]");
constexpr QLatin1StringView kEndMarker("[END OF DATA]");

// Columns counted from 1, as in the file formats.
QString columns(const QString &line, qsizetype first, qsizetype last)
{
    return line.mid(first - 1, last - first + 1);
}

// Runs a reading of one line of a file; a conversion error names the file
// and the line under the toolkit's message.
template<typename F>
auto atLine(const QString &file, qsizetype index, F read)
{
    try {
        return read();
    } catch (const zodiac::ConversionError &e) {
        throw zodiac::ConversionError(e.message() + u"\nแฟ้ม \""_s + file + u"\" บรรทัดที่ "_s
                                      + QString::number(index + 1));
    }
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

CalendarDay ReadCalendarDay(const QString &line)
{
    CalendarDay d;
    d.year = columns(line, 1, 4);
    d.month = columns(line, 6, 7);
    d.day = columns(line, 9, 10);
    d.stem = zodiac::StrToInt(columns(line, 22, 23));
    d.branch = zodiac::StrToInt(columns(line, 24, 25));
    return d;
}

bool CalendarData::ReadCalendarIndex()
{
    MemoHoroscopeINI.clear();
    const QString path = platform::searchDataFile(indexFileName());
    if (path.isEmpty())
        return false;
    const auto lines = platform::readTextLines(path);
    if (!lines)
        return false;
    MemoHoroscopeINI = *lines;
    return true;
}

std::pair<qsizetype, qsizetype> CalendarData::sectionEntries() const
{
    const QStringList &lines = MemoHoroscopeINI;
    qsizetype marker = -1;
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

QStringList CalendarData::YearListItems() const
{
    QString first, last;
    ReadCalendarYearRange(first, last);
    const int from = zodiac::StrToInt(first) + 1;
    const int to = zodiac::StrToInt(last) - 1;
    QStringList years;
    for (int y = from; y <= to; ++y)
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
        try {
            atLine(indexFileName(), i, [&] {
                entry.first = zodiac::StrToInt(columns(line, 1, 4));
                entry.last = zodiac::StrToInt(columns(line, 9, 12));
                return 0;
            });
            entry.name = line.mid(15);
        } catch (const zodiac::ConversionError &e) {
            entry.error = e.message();
        }
        m_entries.push_back(entry);
    }
    m_entriesOf = MemoHoroscopeINI;
    m_entriesRead = true;
    return m_entries;
}

QString CalendarData::FindCalendarFileForYear(int year) const
{
    QString name;
    for (const IndexEntry &entry : indexEntries()) {
        if (!entry.error.isEmpty())
            throw zodiac::ConversionError(entry.error);
        if (entry.first <= year && year <= entry.last)
            name = entry.name;
    }
    return name;
}

QString CalendarData::LoadCalendarFile(const QString &name, const LoadInteraction &ui)
{
    // The file in memory is not looked for on the disk again: the program's
    // folders do not change while it runs.
    if (!m_loadedName.isEmpty() && name == m_loadedName && m_loadedPath == LabelCurrentDataCalendar)
        return m_loadedPath;
    QString path = platform::searchDataFile(name);
    while (path.isEmpty()) {
        if (!ui.askForDataDisk || !ui.askForDataDisk(dataDiskMessage(name)))
            return QString();
        path = platform::searchDataFile(name);
    }
    if (path == LabelCurrentDataCalendar)
        return path;

    if (ui.beginBusy)
        ui.beginBusy();
    auto bytes = platform::readFileBytes(path);
    if (ui.endBusy)
        ui.endBusy();
    if (!bytes) {
        // Found but unreadable: keep what was loaded before.
        return QString();
    }
    ++m_filesRead;
    listboxcalendar = CalendarLines::fromBytes(std::move(*bytes));
    LabelCurrentDataCalendar = path;
    m_loadedName = name;
    m_loadedPath = path;
    return path;
}

CalendarDay CalendarData::ReadCalendarDayAt(qsizetype index) const
{
    try {
        return ReadCalendarDay(index >= 0 && index < listboxcalendar.size() ? listboxcalendar.leftText(index, 25)
                                                                            : QString());
    } catch (const zodiac::ConversionError &) {
        return atLine(fileNameOf(QDir::fromNativeSeparators(LabelCurrentDataCalendar)), index, [&] {
            return ReadCalendarDay(listboxcalendar.value(index).left(25));
        });
    }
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
