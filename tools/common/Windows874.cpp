/*
 * Turns text into Windows-874 bytes with CRLF line ends, decodes UTF-8 sources and writes bytes to
 * disk. A whole text is first cut into lines and then goes through the same line encoder as a list
 * of lines. Failures come out as exceptions, so a caller gets either the complete bytes or none.
 */
#include "Windows874.h"

#include "platform/SafeFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace tools {

QByteArray encodeWindows874Lines(const QStringList &lines)
{
    QStringEncoder encoder("windows-874");
    if (!encoder.isValid())
        throw EncodingError("the code page windows-874 is not available (Qt built without ICU?)");

    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.contains(u'\n') || line.contains(u'\r'))
            throw EncodingError("line " + std::to_string(i + 1) + " holds a line break");
        const QByteArray bytes = encoder.encode(line);
        // Checked after each line, while the number and text of the failing line are still at
        // hand.
        if (encoder.hasError())
            throw EncodingError("line " + std::to_string(i + 1) + " holds a character outside Windows-874: "
                                + line.toStdString());
        out += bytes;
        out += "\r\n";
    }
    return out;
}

QByteArray encodeWindows874Text(const QString &text)
{
    QString normalised = text;
    // CRLF goes first; replacing lone CR first would turn one CRLF into two line ends.
    normalised.replace(u"\r\n"_s, u"\n"_s);
    normalised.replace(u'\r', u'\n');
    if (normalised.endsWith(u'\n'))
        normalised.chop(1);
    // Splitting an empty text gives one empty line, which would be written as a bare CRLF.
    if (normalised.isEmpty())
        return {};
    return encodeWindows874Lines(normalised.split(u'\n'));
}

QString decodeUtf8Strict(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw EncodingError("the source is not valid UTF-8");
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (const platform::WriteResult written = platform::writeFileSafely(path, bytes); !written)
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + written.error().toStdString());
}

} // namespace tools
