#include "CalendarLines.h"

#include "platform/CodePageText.h"

#include <cstring>

namespace calendar {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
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
    lines.m_bytes = std::move(bytes);
    const char *data = lines.m_bytes.constData();
    const qsizetype n = lines.m_bytes.size();
    lines.m_lines.reserve(size_t(n / 40 + 1));
    qsizetype start = 0;
    while (start < n) {
        const void *lf = std::memchr(data + start, '\n', size_t(n - start));
        const qsizetype end = lf ? static_cast<const char *>(lf) - data : n;
        qsizetype lineEnd = end;
        if (lf && lineEnd > start && data[lineEnd - 1] == '\r')
            --lineEnd;
        lines.m_lines.push_back({start, lineEnd - start});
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

QStringList CalendarLines::toStringList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list << at(i);
    return list;
}

} // namespace calendar
