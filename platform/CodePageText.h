#pragma once
// Text files in the Thai code page Windows-874, the form of every text file
// the program reads and writes (settings, calendar index and data, documents).
//
// Decoding goes through Qt's ICU-backed converter. Every byte becomes exactly
// one character, so a byte that Windows-874 leaves unassigned never shifts
// the columns of the text after it. Lines end with CRLF or LF on reading and
// with CRLF on writing.

#include "SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

QString decodeThai(QByteArrayView bytes);

// Characters that Windows-874 cannot hold become "?".
QByteArray encodeThai(QStringView text);

// Splits file bytes into lines: CRLF and LF end a line; a last line without
// an end counts, an empty file has no lines.
QList<QByteArray> splitLineBytes(const QByteArray &bytes);

QStringList decodeLines(const QByteArray &bytes);

// All bytes of a file, or nothing when it cannot be read.
std::optional<QByteArray> readFileBytes(const QString &path);

// All lines of a file, or nothing when it cannot be read.
std::optional<QStringList> readTextLines(const QString &path);

// Writes the lines with CRLF ends through the safe writer (the old file
// stays intact when the write fails).
WriteResult writeTextLines(const QString &path, const QStringList &lines);

} // namespace platform
