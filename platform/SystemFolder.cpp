#include "SystemFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <string>

#include <qt_windows.h>
#include <knownfolders.h>
#include <shlobj.h>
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

// The path of an existing file with its name as the folder spells it. A
// file system that matches names without regard to case (Windows) finds
// "horoscope.ini" as "HOROSCOPE.INI": the name shown and compared is the
// file's own.
QString spelledAsOnDisk(const QString &path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.fileName().contains(u'*') || info.fileName().contains(u'?'))
        return path;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return path;
    ::FindClose(search);
    return info.path() + u'/' + QString::fromWCharArray(found.cFileName);
#else
    return path;
#endif
}

// An existing file in the folder whose name matches without regard to case.
QString findIgnoringCase(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QDir dir(folder.isEmpty() ? u"."_s : folder);
    const QString exact = dir.filePath(name);
    if (isRegularFile(exact))
        return spelledAsOnDisk(exact);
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

namespace {

#ifdef Q_OS_UNIX
// An environment variable that names an absolute folder, or nothing.
QString absoluteFolderFrom(const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// The user's home folder from the user database, when it is an existing
// absolute folder other than the root.
QString homeFromUserDatabase()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? qsizetype(size) : 16384, '\0');
    struct passwd entry {};
    struct passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found
        || !found->pw_dir)
        return QString();
    const QString home = QFile::decodeName(found->pw_dir);
    if (!QDir::isAbsolutePath(home) || QDir::cleanPath(home) == u"/"_s || !QFileInfo(home).isDir())
        return QString();
    return QDir::cleanPath(home);
}

// $XDG_CONFIG_HOME, else $HOME/.config, else the home folder of the user
// database's /.config; empty when none is known.
QString configurationFolder()
{
    if (const QString xdg = absoluteFolderFrom("XDG_CONFIG_HOME"); !xdg.isEmpty())
        return xdg;
    QString home = absoluteFolderFrom("HOME");
    if (home.isEmpty() || home == u"/"_s)
        home = homeFromUserDatabase();
    return home.isEmpty() ? QString() : home + u"/.config"_s;
}
#endif

#ifdef Q_OS_WIN
// The Windows folder as the system gives it (C:/Windows), whatever the
// environment says.
QString windowsFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = ::GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return QString();
    return QDir::cleanPath(QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(length))));
}

// A user's folder: the environment variable the user sees it by (%APPDATA%,
// %LOCALAPPDATA%) when it names an absolute folder, else the shell's known
// folder.
QString userFolder(const char *variable, REFKNOWNFOLDERID id)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(QDir::fromNativeSeparators(value)))
        return QDir::cleanPath(QDir::fromNativeSeparators(value));
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)) && path)
        folder = QDir::cleanPath(QDir::fromNativeSeparators(QString::fromWCharArray(path)));
    ::CoTaskMemFree(path);
    return folder;
}
#endif

} // namespace

QString systemFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
#ifdef Q_OS_WIN
    return windowsFolder();
#elif defined(Q_OS_UNIX)
    const QString config = configurationFolder();
    return config.isEmpty() ? QString() : config + u"/TOVANE"_s;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/TOVANE"_s;
#endif
}

QString settingsFolder()
{
#ifdef Q_OS_WIN
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    const QString roaming = userFolder("APPDATA", FOLDERID_RoamingAppData);
    return roaming.isEmpty() ? QString() : roaming + u"/TOVANE"_s;
#else
    return systemFolder();
#endif
}

QString settingsFilePath(const QString &name)
{
    const QString folder = settingsFolder();
    return folder.isEmpty() ? QString() : pathInFolder(folder, name);
}

QString virtualStoreCopy(const QString &path)
{
#ifdef Q_OS_WIN
    // C:/Windows/tovane.ini was redirected to
    // %LOCALAPPDATA%/VirtualStore/Windows/tovane.ini: the path without its drive.
    const QString absolute = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (absolute.size() < 3 || absolute.at(1) != u':' || absolute.at(2) != u'/')
        return QString();
    const QString local = userFolder("LOCALAPPDATA", FOLDERID_LocalAppData);
    if (local.isEmpty())
        return QString();
    const QString copy = local + u"/VirtualStore"_s + absolute.mid(2);
    const QFileInfo info(copy);
    return pathInFolder(info.absolutePath(), info.fileName());
#else
    Q_UNUSED(path);
    return QString();
#endif
}

QString noSystemFolderCause()
{
#ifdef Q_OS_WIN
    return u"No folder for the settings: Windows names no application-data folder (APPDATA) for this user"_s;
#else
    return u"No folder for the settings: neither XDG_CONFIG_HOME nor HOME names a folder, and the user has no"
           " home folder"_s;
#endif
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
    const QString folder = systemFolder();
    return folder.isEmpty() ? QString() : pathInFolder(folder, name);
}

QString findProgramFile(const QString &name)
{
    static FolderIndex index;
    const QString exact = QDir::current().filePath(name);
    // The name as given is the common case and costs one look.
    if (!name.isEmpty() && isRegularFile(exact))
        return spelledAsOnDisk(exact);
    // The index has looked at the file it gives.
    return index.find(QDir::currentPath(), name);
}

QStringList dataFileFolders(const QString &name)
{
    // The name as given (its folder part as written), then the current
    // directory, then the system folder.
    QStringList folders;
    for (const QString &folder : {QFileInfo(name).absolutePath(), QDir::currentPath(), systemFolder()}) {
        const QString absolute = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
        if (!absolute.isEmpty() && !folders.contains(absolute))
            folders << absolute;
    }
    return folders;
}

QString searchDataFile(const QString &name)
{
    if (name.isEmpty())
        return QString();
    // The file name in any case, in each folder.
    const QString fileName = QFileInfo(name).fileName();
    for (const QString &folder : dataFileFolders(name)) {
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
