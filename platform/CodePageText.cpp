#include "CodePageText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {
constexpr char kCodePage[] = "windows-874";
}

// Opening the converter costs far more than converting a line, so each
// thread keeps one of each. The code page has one byte per character and no
// shift states; the state is reset before each use all the same.
QString decodeThai(QByteArrayView bytes)
{
    thread_local QStringDecoder decoder(kCodePage);
    Q_ASSERT(decoder.isValid());
    decoder.resetState();
    return decoder.decode(bytes);
}

QByteArray encodeThai(QStringView text)
{
    thread_local QStringEncoder encoder(kCodePage);
    Q_ASSERT(encoder.isValid());
    encoder.resetState();
    return encoder.encode(text);
}

namespace {

// Lines of a byte array or a text: CRLF and LF end a line.
template<typename Str, typename Ch>
QList<Str> splitLinesOf(const Str &text, Ch lf, Ch cr)
{
    QList<Str> lines;
    lines.reserve(text.size() / 40 + 1);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        const qsizetype end = text.indexOf(lf, start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype lineEnd = end;
        if (lineEnd > start && text.at(lineEnd - 1) == cr)
            --lineEnd;
        lines.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

QList<QByteArray> splitLineBytes(const QByteArray &bytes)
{
    return splitLinesOf(bytes, '\n', '\r');
}

QStringList decodeLines(const QByteArray &bytes)
{
    // Decoding the whole file once and splitting the text is the fast path;
    // CR and LF are the same characters in both forms.
    return splitLinesOf(decodeThai(bytes), QLatin1Char('\n'), QLatin1Char('\r'));
}

std::optional<QByteArray> readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QStringList> readTextLines(const QString &path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeLines(*bytes);
}

WriteResult writeTextLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeThai(line);
        bytes += "\r\n";
    }
    return writeFileSafely(path, bytes);
}

} // namespace platform
