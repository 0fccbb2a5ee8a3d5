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
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace calendar {

class CalendarLines
{
public:
    CalendarLines() = default;
    // Lines given as texts (tests, small data), encoded once.
    CalendarLines(const QStringList &lines);
    CalendarLines(std::initializer_list<QString> lines);

    // The lines of a file's bytes: CRLF and LF end a line; a last line
    // without an end counts; an empty file has no lines.
    static CalendarLines fromBytes(QByteArray bytes);

    qsizetype size() const { return qsizetype(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }

    // The line's bytes, without its end.
    QByteArrayView bytesAt(qsizetype i) const
    {
        const Span &s = m_lines[size_t(i)];
        return QByteArrayView(m_bytes.constData() + s.start, s.length);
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
        const Span &s = m_lines[size_t(i)];
        const qsizetype n = qMin(count, s.length);
        return n == text.size() && std::memcmp(m_bytes.constData() + s.start, text.data(), size_t(n)) == 0;
    }

    // The line's text; value() gives the empty text past the end.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }

    // The first `count` characters of the line (all of a shorter one).
    QString leftText(qsizetype i, qsizetype count) const;

    QStringList toStringList() const;

    // A day line's stem and branch (columns 22–23 and 24–25) when they are
    // two digits each, a stem 01–10 and a branch 01–12, and whether the line
    // is blank; worked out for every line at the first call and kept, so
    // that a search reads each day it examines with two array look-ups. A
    // line whose columns are anything else has no codes here; CalendarData
    // reads it the slow, exact way (and names what is wrong with it).
    struct DayCodes
    {
        qint8 stem = -1;   // -1: no stem and branch of the ranges
        qint8 branch = -1;
        bool blank = false;
    };
    const DayCodes &dayCodes(qsizetype i) const
    {
        if (!m_indexed)
            buildDayIndex();
        return m_codes[size_t(i)];
    }

    // The first line whose first ten bytes (all of a shorter line) are the
    // key, or -1; through an index of the lines built at the first call.
    qsizetype firstLineWithKey(QByteArrayView key) const;

private:
    void buildDayIndex() const;

    struct Span
    {
        qsizetype start;
        qsizetype length;
    };
    QByteArray m_bytes;
    std::vector<Span> m_lines;
    mutable std::vector<DayCodes> m_codes;
    mutable QHash<QByteArray, qsizetype> m_firstByKey;
    mutable bool m_indexed = false;
};

// Decodes a line's bytes: ASCII as it is (the day columns), anything else
// through the code page.
QString decodeLine(QByteArrayView bytes);

} // namespace calendar
