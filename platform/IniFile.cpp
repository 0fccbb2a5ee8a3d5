#include "IniFile.h"

#include "CodePageText.h"
#include "SystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// One line of the file with its own line end, so that lines we do not
// touch are written back exactly as they were.
struct RawLine
{
    QByteArray content;
    QByteArray ending;
};

QList<RawLine> splitKeepingEnds(const QByteArray &bytes)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            lines.append({bytes.mid(start), QByteArray()});
            break;
        }
        qsizetype end = lf;
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.append({bytes.mid(start, end - start), bytes.mid(end, lf + 1 - end)});
        start = lf + 1;
    }
    return lines;
}

// "[name]" → name; anything else → no section header.
bool sectionName(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

// "key=value" → key, value (both trimmed).
bool keyValue(const QString &line, QString *key, QString *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file's bytes; nothing when it exists but cannot be read whole (a
// folder, no permission, a read error), and empty when it does not exist.
std::optional<QByteArray> readAll(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    if (info.isDir())
        return std::nullopt;
    return readFileBytes(path);
}

// Makes the folder and every missing folder above it; the cause when one
// of them cannot be made (a read-only parent, a file in the way).
std::optional<QString> makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return std::nullopt;
#ifdef Q_OS_UNIX
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) {
        if (auto cause = makeFolder(parent))
            return cause;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
        const int error = errno;
        // Made by another process meanwhile is as good as made here.
        if (error != EEXIST || !QFileInfo(folder).isDir())
            return u"Cannot create the folder %1: %2"_s.arg(QDir::toNativeSeparators(folder), qt_error_string(error));
    }
    return std::nullopt;
#else
    // Each missing folder from the top, so that the cause is the system's
    // for the folder that could not be made (a file in the way, no right).
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) {
        if (auto cause = makeFolder(parent))
            return cause;
    }
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir()) {
        const QString cause = QFileInfo(folder).exists() ? u"A file of that name is in the way"_s
                                                         : u"The folder cannot be made here"_s;
        return u"Cannot create the folder %1: %2"_s.arg(QDir::toNativeSeparators(folder), cause);
    }
    return std::nullopt;
#endif
}

// Why nothing can be written in the folder, when the system says so (no
// permission, a read-only file system); nothing otherwise.
std::optional<QString> folderNotWritable(const QString &folder)
{
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return u"The folder %1 cannot be written to: %2"_s.arg(QDir::toNativeSeparators(folder), qt_error_string(errno));
#else
    Q_UNUSED(folder);
#endif
    return std::nullopt;
}

bool holdsLineBreak(const QString &name)
{
    return name.contains(u'\n') || name.contains(u'\r');
}

} // namespace

namespace ini {

QString readValue(const QByteArray &bytes, const QString &section, const QString &key)
{
    bool inSection = false;
    for (const QByteArray &raw : splitLineBytes(bytes)) {
        const QString line = decodeThai(raw);
        QString name;
        if (sectionName(line, &name)) {
            // The first section of that name is the one that counts.
            if (inSection)
                break;
            inSection = same(name, section);
            continue;
        }
        QString k, v;
        if (inSection && keyValue(line, &k, &v) && same(k, key))
            return v;
    }
    return QString();
}

std::optional<QByteArray> withValue(const QByteArray &bytes, const QString &section,
                                    const QString &key, const QString &value)
{
    if (holdsLineBreak(section) || holdsLineBreak(key))
        return std::nullopt;
    // A line break inside a value would split it into lines of its own and
    // could forge other keys; it is written as a blank instead.
    auto oneLine = [](QString t) {
        return t.replace(u'\r', u' ').replace(u'\n', u' ');
    };
    const QByteArray newLine = encodeThai(QString(key + u'=' + oneLine(value)));
    QList<RawLine> lines = splitKeepingEnds(bytes);

    qsizetype sectionAt = -1;   // index of the section's header line
    qsizetype lastEntry = -1;   // last non-blank line inside the section
    qsizetype keyAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = decodeThai(lines[i].content);
        QString name;
        if (sectionName(line, &name)) {
            if (sectionAt >= 0)
                break;
            if (same(name, section)) {
                sectionAt = i;
                lastEntry = i;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (!line.trimmed().isEmpty())
            lastEntry = i;
        QString k, v;
        if (keyValue(line, &k, &v) && same(k, key)) {
            keyAt = i;
            break;
        }
    }

    const QByteArray crlf("\r\n");
    // A last line without an end gets one before anything follows it.
    auto endLine = [&](qsizetype i) {
        if (lines[i].ending.isEmpty())
            lines[i].ending = crlf;
    };
    if (keyAt >= 0) {
        lines[keyAt].content = newLine;
    } else if (sectionAt >= 0) {
        endLine(lastEntry);
        lines.insert(lastEntry + 1, {newLine, crlf});
    } else {
        if (!lines.isEmpty())
            endLine(lines.size() - 1);
        lines.append({encodeThai(QString(u'[' + section + u']')), crlf});
        lines.append({newLine, crlf});
    }

    QByteArray out;
    for (const RawLine &l : std::as_const(lines)) {
        out += l.content;
        out += l.ending;
    }
    return out;
}

} // namespace ini

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniFile IniFile::inSystemFolder(const QString &name)
{
    return IniFile(systemFilePath(name));
}

bool IniFile::exists() const
{
    const QFileInfo info(m_path);
    return info.exists() && !info.isDir();
}

QString IniFile::readString(const QString &section, const QString &key) const
{
    return ini::readValue(readAll(m_path).value_or(QByteArray()), section, key);
}

WriteResult IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    return writeStrings({{section, key, value}});
}

WriteResult IniFile::writeStrings(const QList<Entry> &entries) const
{
    for (const Entry &entry : entries) {
        if (holdsLineBreak(entry.section) || holdsLineBreak(entry.key))
            return WriteResult::failure(u"A section or key name holds a line break"_s);
    }
    // No settings folder (no home folder): nothing is written anywhere
    // else in its place.
    if (m_path.isEmpty())
        return WriteResult::failure(noSystemFolderCause());
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const auto cause = makeFolder(folder))
        return WriteResult::failure(*cause);
    // Another process (a second copy of the program, the updater) may write
    // the same file: from the read to the rename it waits, so that neither
    // write is built on a file the other is replacing.
    const FileLock lock(m_path);
    if (!lock.locked())
        return WriteResult::failure(folderNotWritable(folder).value_or(lock.error()));
    // A file that exists but cannot be read is never replaced: its other
    // keys would be lost.
    const std::optional<QByteArray> old = readAll(m_path);
    if (!old)
        return WriteResult::failure(u"Cannot read the file"_s);
    QByteArray updated = *old;
    for (const Entry &entry : entries) {
        if (entry.onlyWhenMissing && !ini::readValue(updated, entry.section, entry.key).isEmpty())
            continue;
        const std::optional<QByteArray> next = ini::withValue(updated, entry.section, entry.key, entry.value);
        if (!next)
            return WriteResult::failure(u"A section or key name holds a line break"_s);
        updated = *next;
    }
    // Nothing to change: the file stays untouched.
    if (updated == *old && QFileInfo::exists(m_path))
        return WriteResult();
    return writeFileSafely(m_path, updated);
}

} // namespace platform
