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

void CalendarLines::buildDayIndex() const
{
    if (m_indexed)
        return;
    m_codes.assign(m_lines.size(), DayCodes());
    m_firstByKey.reserve(qsizetype(m_lines.size()));
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const QByteArrayView line = bytesAt(qsizetype(i));
        DayCodes &codes = m_codes[i];
        codes.blank = line.trimmed().isEmpty();
        if (line.size() >= 25 && digit(line[21]) && digit(line[22]) && digit(line[23]) && digit(line[24])) {
            const int stem = (line[21] - '0') * 10 + (line[22] - '0');
            const int branch = (line[23] - '0') * 10 + (line[24] - '0');
            if (stem >= 1 && stem <= 10 && branch >= 1 && branch <= 12) {
                codes.stem = qint8(stem);
                codes.branch = qint8(branch);
            }
        }
        const QByteArray key = line.first(qMin<qsizetype>(10, line.size())).toByteArray();
        if (!m_firstByKey.contains(key))
            m_firstByKey.insert(key, qsizetype(i));
    }
    m_indexed = true;
}

qsizetype CalendarLines::firstLineWithKey(QByteArrayView key) const
{
    buildDayIndex();
    return m_firstByKey.value(key.toByteArray(), -1);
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
