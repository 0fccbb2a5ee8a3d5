#pragma once
// The program reads its data files as Thai code page Windows-874 text with
// CRLF line ends. Every generator writes through this one encoder, so a
// character that the code page cannot hold stops the build instead of
// turning into a question mark in the program's folder.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace tools {

class EncodingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Joins the lines with CRLF (the last line ends with CRLF too) and encodes
// them in Windows-874. Throws EncodingError for a character outside the code
// page, naming the line.
QByteArray encodeWindows874Lines(const QStringList &lines);

// Splits a text at LF, CRLF or lone CR and encodes it as above. A trailing
// line end does not make an extra empty line.
QByteArray encodeWindows874Text(const QString &text);

// Strict UTF-8 decoding of a source file's bytes (an optional byte order
// mark is dropped). Throws EncodingError for malformed bytes.
QString decodeUtf8Strict(const QByteArray &bytes);

// Writes the bytes to the path through a temporary file, so that an
// interrupted build never leaves half a file behind. Throws on failure.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tools
