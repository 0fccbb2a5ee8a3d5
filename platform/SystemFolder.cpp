#include "SystemFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QString &overriddenFolder()
{
    static QString folder;
    return folder;
}

bool isRegularFile(const QString &path)
{
    return fileStamp(path).has_value();
}

// An existing file in the folder whose name matches without regard to case.
QString findIgnoringCase(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QDir dir(folder.isEmpty() ? u"."_s : folder);
    const QString exact = dir.filePath(name);
    if (isRegularFile(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

// The files of one folder by their names folded to one letter case, built
// once and built again when a name is not found (or no longer there), so
// that finding many pictures lists the folder once.
class FolderIndex
{
public:
    QString find(const QString &folder, const QString &name)
    {
        if (name.isEmpty())
            return QString();
        const QMutexLocker lock(&m_mutex);
        if (folder != m_folder)
            rebuild(folder);
        QString path = m_files.value(name.toCaseFolded());
        if (path.isEmpty() || !isRegularFile(path)) {
            rebuild(folder);
            path = m_files.value(name.toCaseFolded());
        }
        return path;
    }

private:
    void rebuild(const QString &folder)
    {
        m_folder = folder;
        m_files.clear();
        const QDir dir(folder);
        for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            // An exact name wins over another spelling of it.
            const QString key = entry.toCaseFolded();
            if (!m_files.contains(key) || entry == key)
                m_files.insert(key, dir.filePath(entry));
        }
    }

    QMutex m_mutex;
    QString m_folder;
    QHash<QString, QString> m_files;
};

} // namespace

std::optional<FileStamp> fileStamp(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return std::nullopt;
    return FileStamp{qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, qint64(st.st_size)};
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return FileStamp{info.lastModified().toMSecsSinceEpoch() * 1'000'000, info.size()};
#endif
}

QString systemFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
#ifdef Q_OS_WIN
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        return QDir::fromNativeSeparators(windir);
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + u"/TOVANE"_s;
}

void setSystemFolder(const QString &path)
{
    overriddenFolder() = path;
}

QString pathInFolder(const QString &folder, const QString &name)
{
    const QString found = findIgnoringCase(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

QString systemFilePath(const QString &name)
{
    return pathInFolder(systemFolder(), name);
}

QString findProgramFile(const QString &name)
{
    static FolderIndex index;
    const QString exact = QDir::current().filePath(name);
    // The name as given is the common case and costs one look.
    if (!name.isEmpty() && isRegularFile(exact))
        return exact;
    // The index has looked at the file it gives.
    return index.find(QDir::currentPath(), name);
}

QString searchDataFile(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QFileInfo given(name);
    const QString fileName = given.fileName();
    // The name as given (its folder part as written, its file name in any
    // case), then the current directory, then the system folder.
    for (const QString &folder : {given.path(), QDir::currentPath(), systemFolder()}) {
        if (const QString found = findIgnoringCase(folder, fileName); !found.isEmpty())
            return QFileInfo(found).absoluteFilePath();
    }
    return QString();
}

bool enterProgramFolder()
{
    return QDir::setCurrent(QCoreApplication::applicationDirPath());
}

} // namespace platform
