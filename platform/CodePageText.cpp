#include "CodePageText.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// The code page as the system libraries give it (ICU's "windows-874"), in
// the program itself so that every build reads and writes the same bytes,
// also where Qt has no converter for it (Qt for Windows without ICU).
// Besides ASCII and the Thai block it holds a few punctuation marks; the
// bytes Windows leaves unassigned decode to the C1 controls of the same
// value (0x81 ... 0x9F) or to private-use characters (0xDB ... 0xDE,
// 0xFC ... 0xFF), and encode back to the same byte, so that no byte is lost
// on a round trip.
constexpr char16_t kHighHalf[128] = {
    // 0x80
    0x20AC, 0x0081, 0x0082, 0x0083, 0x0084, 0x2026, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    // 0xA0: a no-break space, then the Thai block from U+0E01
    0x00A0, 0x0E01, 0x0E02, 0x0E03, 0x0E04, 0x0E05, 0x0E06, 0x0E07,
    0x0E08, 0x0E09, 0x0E0A, 0x0E0B, 0x0E0C, 0x0E0D, 0x0E0E, 0x0E0F,
    0x0E10, 0x0E11, 0x0E12, 0x0E13, 0x0E14, 0x0E15, 0x0E16, 0x0E17,
    0x0E18, 0x0E19, 0x0E1A, 0x0E1B, 0x0E1C, 0x0E1D, 0x0E1E, 0x0E1F,
    0x0E20, 0x0E21, 0x0E22, 0x0E23, 0x0E24, 0x0E25, 0x0E26, 0x0E27,
    0x0E28, 0x0E29, 0x0E2A, 0x0E2B, 0x0E2C, 0x0E2D, 0x0E2E, 0x0E2F,
    0x0E30, 0x0E31, 0x0E32, 0x0E33, 0x0E34, 0x0E35, 0x0E36, 0x0E37,
    0x0E38, 0x0E39, 0x0E3A, 0xF8C1, 0xF8C2, 0xF8C3, 0xF8C4, 0x0E3F,
    0x0E40, 0x0E41, 0x0E42, 0x0E43, 0x0E44, 0x0E45, 0x0E46, 0x0E47,
    0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E4D, 0x0E4E, 0x0E4F,
    0x0E50, 0x0E51, 0x0E52, 0x0E53, 0x0E54, 0x0E55, 0x0E56, 0x0E57,
    0x0E58, 0x0E59, 0x0E5A, 0x0E5B, 0xF8C5, 0xF8C6, 0xF8C7, 0xF8C8,
};

// Characters that are invisible by definition (Unicode's default
// ignorable code points: soft hyphen, zero-width joiners, direction marks,
// variation selectors, the byte order mark, ...): where the code page has
// no byte for one, it is left out rather than written as '?', as the
// system's converter does.
bool ignorable(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
           || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
           || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3)
           || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The byte of a character, or '?' for one the code page cannot hold.
char encodeCharacter(char16_t c)
{
    if (c < 0x80)
        return char(c);
    if (c >= 0x0E01 && c <= 0x0E3A)
        return char(0xA1 + (c - 0x0E01));
    if (c >= 0x0E3F && c <= 0x0E5B)
        return char(0xDF + (c - 0x0E3F));
    // The rest: few, found in the table.
    for (int i = 0; i < 128; ++i) {
        if (kHighHalf[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

QString decodeThai(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = b < 0x80 ? char16_t(b) : kHighHalf[b - 0x80];
    }
    return text;
}

QByteArray encodeThai(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!QChar::isSurrogate(c)) {
            const char byte = encodeCharacter(c);
            if (byte != '?' || c == u'?' || !ignorable(c))
                bytes += byte;
            continue;
        }
        // A character outside the first plane is one '?', not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t full = QChar::surrogateToUcs4(c, text[++i].unicode());
            if (!ignorable(full))
                bytes += '?';
            continue;
        }
        bytes += '?';
    }
    return bytes;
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
