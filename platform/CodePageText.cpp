#include "CodePageText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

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

namespace {

// A bound as a reader says it: "32 MB", or in bytes when it is no whole
// number of megabytes.
QString bound(qint64 limit, const QString &bytesWord)
{
    constexpr qint64 mb = 1024 * 1024;
    if (limit >= mb && limit % mb == 0)
        return QString::number(limit / mb) + u" MB"_s;
    return QString::number(limit) + u' ' + bytesWord;
}

ReadFailure failure(ReadFailure::Kind kind, qint64 limit, QString cause = QString())
{
    return ReadFailure{kind, std::move(cause), limit};
}

} // namespace

std::pair<QString, QString> ReadFailure::texts() const
{
    switch (kind) {
    case Kind::NotAFile:
        return {u"ไม่ใช่แฟ้มข้อมูลธรรมดา (เป็นโฟลเดอร์ อุปกรณ์ หรือท่อส่งข้อมูล)"_s,
                u"it is not a regular file (a folder, a device or a pipe)"_s};
    case Kind::TooLarge:
        return {u"มีขนาดเกิน %1 ซึ่งใหญ่เกินกว่าแฟ้มชนิดนี้จะเป็นได้"_s.arg(bound(limit, u"ไบต์"_s)),
                u"it is larger than %1, more than such a file can be"_s.arg(bound(limit, u"bytes"_s))};
    case Kind::CannotOpen:
        return {u"เปิดแฟ้มไม่ได้: %1"_s.arg(cause), u"it cannot be opened: %1"_s.arg(cause)};
    case Kind::CannotRead:
        return {u"อ่านแฟ้มไม่ได้: %1"_s.arg(cause), u"it cannot be read: %1"_s.arg(cause)};
    }
    return {};
}

QString ReadFailure::thai() const
{
    return texts().first;
}

QString ReadFailure::english() const
{
    return texts().second;
}

std::variant<QByteArray, ReadFailure> readWholeFile(const QString &path, qint64 limit)
{
    using Kind = ReadFailure::Kind;
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe without a writer would block here) and
    // looked at through the open file, so the file checked is the file read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return failure(Kind::CannotOpen, limit, qt_error_string(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return failure(Kind::CannotRead, limit, qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return failure(Kind::NotAFile, limit);
    if (st.st_size > limit)
        return failure(Kind::TooLarge, limit);
    // The size may change while the file is read (a file being written, a
    // file of /proc that says 0): it is read to its end, never past the
    // bound.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size) + 1);
    // Read through a buffer of a size the compiler knows, so that the
    // fortified read checks every count against it.
    char chunk[64 * 1024];
    for (;;) {
        const size_t want = size_t(qMin<qint64>(qint64(sizeof chunk), limit + 1 - bytes.size()));
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure(Kind::CannotRead, limit, qt_error_string(errno));
        }
        if (got == 0)
            break;
        bytes.append(chunk, qsizetype(got));
        if (bytes.size() > limit)
            return failure(Kind::TooLarge, limit);
    }
    return bytes;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failure(Kind::NotAFile, limit);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Kind::CannotOpen, limit, file.errorString());
    if (file.isSequential())
        return failure(Kind::NotAFile, limit);
    if (file.size() > limit)
        return failure(Kind::TooLarge, limit);
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(Kind::CannotRead, limit, file.errorString());
    if (bytes.size() > limit)
        return failure(Kind::TooLarge, limit);
    return bytes;
#endif
}

std::optional<QByteArray> readFileBytes(const QString &path, qint64 limit)
{
    auto read = readWholeFile(path, limit);
    if (auto *bytes = std::get_if<QByteArray>(&read))
        return std::move(*bytes);
    return std::nullopt;
}

std::optional<QStringList> readTextLines(const QString &path, qint64 limit)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, limit);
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
