/*
 * Cuts a calendar file's bytes into lines and reads the day columns out of them. fromBytes finds
 * the line ends in one pass and keeps each line as an offset and a length into the shared bytes;
 * lines given as texts are encoded and go the same way. The first question about a day's codes or
 * a key runs buildDayIndex, which leaves its result in the shared data, where the copies find it
 * too.
 */
#include "CalendarLines.h"

#include "platform/CodePageText.h"

#include <cstring>

namespace calendar {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        // Where char is signed, a byte from 0x80 up is negative and would pass for ASCII without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString decodeLine(QByteArrayView bytes)
{
    return isAscii(bytes) ? QString::fromLatin1(bytes) : platform::decodeThai(bytes);
}

// An empty Data is made at once, so that size() and isEmpty() can read d without a null check.
CalendarLines::CalendarLines()
    : d(std::make_shared<Data>())
{
}

CalendarLines::CalendarLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += platform::encodeThai(line);
        bytes += '\n';
    }
    *this = fromBytes(std::move(bytes));
}

CalendarLines::CalendarLines(std::initializer_list<QString> lines)
    : CalendarLines(QStringList(lines))
{
}

CalendarLines CalendarLines::fromBytes(QByteArray bytes)
{
    CalendarLines lines;
    Data &d = *lines.d;
    d.bytes = std::move(bytes);
    const char *data = d.bytes.constData();
    const qsizetype n = d.bytes.size();
    d.lines.reserve(size_t(n / 40 + 1));
    qsizetype start = 0;
    while (start < n) {
        const void *lf = std::memchr(data + start, '\n', size_t(n - start));
        // "ab\r\ncd" gives the spans {0, 2} and {4, 2}: the first line feed is at 3, the carriage
        // return before it is dropped, and the rest runs to n = 6.
        const qsizetype end = lf ? static_cast<const char *>(lf) - data : n;
        qsizetype lineEnd = end;
        // A carriage return is cut off just before a line feed; one at the very end of the bytes
        // stays in its line.
        if (lf && lineEnd > start && data[lineEnd - 1] == '\r')
            --lineEnd;
        d.lines.push_back({start, lineEnd - start});
        start = end + 1;
    }
    return lines;
}

QString CalendarLines::at(qsizetype i) const
{
    return decodeLine(bytesAt(i));
}

QString CalendarLines::leftText(qsizetype i, qsizetype count) const
{
    return decodeLine(leftBytes(i, count));
}

void CalendarLines::buildDayIndex() const
{
    if (d->indexed)
        return;
    d->codes.assign(d->lines.size(), DayCodes());
    d->firstByKey.reserve(qsizetype(d->lines.size()));
    for (size_t i = 0; i < d->lines.size(); ++i) {
        const QByteArrayView line = bytesAt(qsizetype(i));
        DayCodes &codes = d->codes[i];
        codes.blank = line.trimmed().isEmpty();
        // Plain digits at columns from, from + 1, … (counted from 0), or -1.
        const auto number = [&line](qsizetype from, qsizetype count) {
            if (line.size() < from + count)
                return -1;
            int n = 0;
            for (qsizetype k = from; k < from + count; ++k) {
                if (line[k] < '0' || line[k] > '9')
                    return -1;
                n = n * 10 + (line[k] - '0');
            }
            return n;
        };
        const auto inRange = [](int n, int last) { return qint8(n >= 1 && n <= last ? n : -1); };
        const int stem = number(21, 2), branch = number(23, 2);
        // Stem and branch are kept together or not at all: stem 05 beside branch 13 leaves both at
        // -1.
        if (stem >= 1 && stem <= 10 && branch >= 1 && branch <= 12) {
            codes.stem = qint8(stem);
            codes.branch = qint8(branch);
        }
        codes.yearBranch = inRange(number(15, 2), 12);
        codes.monthBranch = inRange(number(19, 2), 12);
        const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
        // QDate counts Christian years, so 2569 is tested as 2026; "2569 02 30" is no date and
        // leaves year, month and day at -1.
        if (year >= 0 && month >= 0 && day >= 0 && QDate(year - 543, month, day).isValid()) {
            codes.year = qint16(year);
            codes.month = qint8(month);
            codes.day = qint8(day);
        }
        const QByteArray key = line.first(qMin<qsizetype>(10, line.size())).toByteArray();
        // insert() would replace an earlier entry, so the test keeps the first of several lines
        // with the same key.
        if (!d->firstByKey.contains(key))
            d->firstByKey.insert(key, qsizetype(i));
    }
    d->indexed = true;
}

qsizetype CalendarLines::firstLineWithKey(QByteArrayView key) const
{
    buildDayIndex();
    return d->firstByKey.value(key.toByteArray(), -1);
}

QByteArray CalendarLines::dayKey(int buddhistYear, int month, int day)
{
    const char key[10] = {char('0' + buddhistYear / 1000 % 10), char('0' + buddhistYear / 100 % 10),
                          char('0' + buddhistYear / 10 % 10), char('0' + buddhistYear % 10), ' ',
                          char('0' + month / 10 % 10), char('0' + month % 10), ' ',
                          char('0' + day / 10 % 10), char('0' + day % 10)};
    return QByteArray(key, 10);
}

QStringList CalendarLines::toStringList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list << at(i);
    return list;
}

} // namespace calendar
