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
#include <utility>
#include <variant>

namespace platform {

// Bounds on the files the program reads whole into memory. A file over its
// bound is no file of that kind (a calendar file named wrongly, a disk
// image, a device that never ends) and is refused before it is read, so a
// wrong file costs neither the memory nor the time of reading it.
//   - data: the calendar index, the calendar files and the settings files;
//     the largest calendar file (sixty years of days) is about 0.6 MB;
//   - pictures: the largest (the logo) is about 1.9 MB;
//   - documents: the Extra tab's texts are a few kB;
//   - programs: the updater's new program, about 30 MB with its debugging
//     information.
constexpr qint64 kDataFileLimit = 32 * 1024 * 1024;
constexpr qint64 kPictureFileLimit = 32 * 1024 * 1024;
constexpr qint64 kDocumentFileLimit = 1024 * 1024;
constexpr qint64 kProgramFileLimit = 1024 * 1024 * 1024;

// Why a file could not be read whole.
struct ReadFailure
{
    enum class Kind {
        CannotOpen, // no such file, no permission (cause: the system's words)
        NotAFile,   // a folder, a device, a pipe, a socket
        TooLarge,   // longer than the reader's bound
        CannotRead, // a read error (cause: the system's words)
    };
    Kind kind = Kind::CannotOpen;
    QString cause;
    qint64 limit = 0;

    // What is wrong, for a message about the file (no file name in it).
    QString thai() const;
    QString english() const;
    // Both, written side by side: Thai first.
    std::pair<QString, QString> texts() const;
};

// All bytes of a regular file of at most `limit` bytes, or why not. A file
// that is no regular file is never opened for reading in a way that could
// wait (a pipe without a writer) or never end (/dev/zero).
std::variant<QByteArray, ReadFailure> readWholeFile(const QString &path, qint64 limit);

QString decodeThai(QByteArrayView bytes);

// Characters that Windows-874 cannot hold become "?".
QByteArray encodeThai(QStringView text);

// Splits file bytes into lines: CRLF and LF end a line; a last line without
// an end counts, an empty file has no lines.
QList<QByteArray> splitLineBytes(const QByteArray &bytes);

QStringList decodeLines(const QByteArray &bytes);

// All bytes of a file, or nothing when it cannot be read (readWholeFile
// tells why).
std::optional<QByteArray> readFileBytes(const QString &path, qint64 limit = kDataFileLimit);

// All lines of a file, or nothing when it cannot be read.
std::optional<QStringList> readTextLines(const QString &path, qint64 limit = kDataFileLimit);

// Writes the lines with CRLF ends through the safe writer (the old file
// stays intact when the write fails).
WriteResult writeTextLines(const QString &path, const QStringList &lines);

} // namespace platform
