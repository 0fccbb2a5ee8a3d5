#pragma once
// The lines of a calendar file as they were read: the file's bytes kept
// once, with where each line lies in them. A line's text is decoded only
// when it is asked for, so loading a file of 49,000 days costs one read and
// one pass over its bytes.
//
// The text of a line is the Windows-874 decoding of its bytes, one
// character per byte, so a line's first n characters are the decoding of
// its first n bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace calendar {

class CalendarLines
{
public:
    CalendarLines();
    // Lines given as texts (tests, small data), encoded once.
    CalendarLines(const QStringList &lines);
    CalendarLines(std::initializer_list<QString> lines);

    // The lines of a file's bytes: CRLF and LF end a line; a last line
    // without an end counts; an empty file has no lines.
    static CalendarLines fromBytes(QByteArray bytes);

    // Copies share the bytes and the day index: handing a file's lines
    // on costs nothing, and the index is built once for all of them.

    qsizetype size() const { return qsizetype(d->lines.size()); }
    bool isEmpty() const { return d->lines.empty(); }

    // The line's bytes, without its end.
    QByteArrayView bytesAt(qsizetype i) const
    {
        const Span &s = d->lines[size_t(i)];
        return QByteArrayView(d->bytes.constData() + s.start, s.length);
    }

    // The first `count` bytes of the line (all of a shorter one).
    QByteArrayView leftBytes(qsizetype i, qsizetype count) const
    {
        const QByteArrayView line = bytesAt(i);
        return line.first(qMin(count, line.size()));
    }

    // True when the line's first `count` bytes (all of a shorter line) are
    // exactly `text`.
    bool leftEquals(qsizetype i, qsizetype count, QByteArrayView text) const
    {
        const Span &s = d->lines[size_t(i)];
        const qsizetype n = qMin(count, s.length);
        return n == text.size() && std::memcmp(d->bytes.constData() + s.start, text.data(), size_t(n)) == 0;
    }

    // The line's text; value() gives the empty text past the end.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }

    // The first `count` characters of the line (all of a shorter one).
    QString leftText(qsizetype i, qsizetype count) const;

    QStringList toStringList() const;

    // A day line read by its columns: the date (columns 1–4, 6–7, 9–10),
    // the year's branch (16–17), the month's branch (20–21), the day's stem
    // (22–23) and branch (24–25), each when it is plain digits of its range,
    // and whether the line is blank. Worked out for every line at the first
    // call and kept, so that a search reads each day it examines with two
    // array look-ups; this is the one place a day line's columns are read
    // for speed. A column that is anything else reads as -1 here (and the
    // date as invalid); CalendarData reads such a line the slow, exact way
    // and names what is wrong with it.
    struct DayCodes
    {
        qint16 year = -1;  // Buddhist year
        qint8 month = -1;
        qint8 day = -1;
        qint8 stem = -1;   // -1: no stem and branch of the ranges
        qint8 branch = -1;
        qint8 yearBranch = -1;
        qint8 monthBranch = -1;
        bool blank = false;

        // The line's date in the Christian calendar; invalid when its date
        // columns are not plain digits of a date.
        QDate date() const { return year < 0 ? QDate() : QDate(year - 543, month, day); }
        bool isDay(int buddhistYear, int m, int dd) const { return year == buddhistYear && month == m && day == dd; }
    };
    const DayCodes &dayCodes(qsizetype i) const
    {
        if (!d->indexed)
            buildDayIndex();
        return d->codes[size_t(i)];
    }

    // The first line whose first ten bytes (all of a shorter line) are the
    // key, or -1; through an index of the lines built at the first call.
    qsizetype firstLineWithKey(QByteArrayView key) const;

    // The ten bytes that begin a day's line: "2569 12 04".
    static QByteArray dayKey(int buddhistYear, int month, int day);

private:
    void buildDayIndex() const;

    struct Span
    {
        qsizetype start;
        qsizetype length;
    };
    struct Data
    {
        QByteArray bytes;
        std::vector<Span> lines;
        // The day index, built at the first call that needs it.
        std::vector<DayCodes> codes;
        QHash<QByteArray, qsizetype> firstByKey;
        bool indexed = false;
    };
    std::shared_ptr<Data> d;
};

// Decodes a line's bytes: ASCII as it is (the day columns), anything else
// through the code page.
QString decodeLine(QByteArrayView bytes);

} // namespace calendar
