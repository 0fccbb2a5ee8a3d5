#include "SafeFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <QRandomGenerator>

#include <string>

#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace platform {

namespace {

WriteFault &fault()
{
    static WriteFault current;
    return current;
}

bool injected(WriteStep step, int count = 0)
{
    return fault() && fault()(step, count);
}

// The file a path finally names: symbolic links followed (also a link to a
// file that does not exist yet). Gives up on a loop.
QString resolveLinks(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return QString();
}

// How long a lock is waited for. A settings write holds it for a few
// milliseconds; a holder that keeps it longer has hung.
constexpr int kLockWaitMs = 10000;

} // namespace

void setWriteFault(WriteFault f)
{
    fault() = std::move(f);
}

QString fileInUseCause()
{
    return u"The file is in use by another program"_s;
}

QString temporaryPrefix(const QString &targetName)
{
    return u"."_s + targetName + u".partial-"_s;
}

WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    StagedWrite staged = StagedWrite::stage(path, bytes, std::move(options));
    return staged.commit();
}

QString writtenFile(const QString &path)
{
    const QString file = resolveLinks(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (file.isEmpty())
        return QString();
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
}

QString FileLock::lockFileName(const QString &fileName)
{
    return u"."_s + fileName + u".lock"_s;
}

namespace {

// The lock file beside the file a path names, its links resolved; empty
// when the links go round.
QString lockFilePath(const QString &path)
{
    const QString file = resolveLinks(path);
    if (file.isEmpty())
        return QString();
    const QFileInfo info(file);
    return info.absolutePath() + u'/' + FileLock::lockFileName(info.fileName());
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all bytes to a descriptor in chunks, each checked.
bool writeAll(int fd, const QByteArray &bytes, int *error,
              const std::function<void(qint64, qint64)> &progress = {})
{
    qsizetype done = 0;
    int chunk = 0;
    while (done < bytes.size()) {
        const qsizetype size = qMin(kWriteChunk, bytes.size() - done);
        if (injected(WriteStep::Write, chunk)) {
            *error = ENOSPC;
            return false;
        }
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        done += n;
        ++chunk;
        if (progress)
            progress(done, bytes.size());
    }
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The errors of a file system that keeps no locks: there the writers go on
// without them.
bool noLocksHere(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Removes the temporary files that earlier writes to the target left behind
// and that no running writer holds. A file is removed only while this
// process holds its lock and only when the name still names that file, so a
// writer that has just made its file and not yet locked it finds it gone and
// makes another.
void removeStaleTemporaries(const QString &folder, const QString &targetName)
{
    const QByteArray prefix = QFile::encodeName(temporaryPrefix(targetName));
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (length != size_t(prefix.size()) + 6 || std::memcmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0)
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Makes the temporary file and locks it for the writer's life: the
// descriptor to write through and, in *holder, one that keeps the lock
// until after the rename. -1 with the cause in *error on failure.
int makeLockedTemporary(QByteArray &name, const QByteArray &templateName, int *holder, int *error)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = templateName;
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            *error = errno;
            return -1;
        }
        int locked = 0;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat held, named;
        const bool inPlace = (locked == 0 || noLocksHere(errno)) && ::fstat(fd, &held) == 0
                             && ::lstat(name.constData(), &named) == 0 && sameFile(held, named);
        if (inPlace) {
            *holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (*holder >= 0)
                return fd;
            *error = errno;
            ::unlink(name.constData());
            ::close(fd);
            return -1;
        }
        // Another write took it for a stale one and removed it; make another.
        ::close(fd);
    }
    *error = EAGAIN;
    return -1;
}

// Writes a device or a pipe through its open descriptor, then closes it.
WriteResult writeDirectly(int fd, const QByteArray &bytes)
{
    int error = 0;
    const bool written = writeAll(fd, bytes, &error);
    if (::close(fd) != 0 && written)
        error = errno;
    return written && error == 0 ? WriteResult() : WriteResult::failure(systemError(error));
}

} // namespace

struct StagedWrite::Staged
{
    QByteArray target;    // the file the rename replaces
    QByteArray temporary; // the staged file beside it
    QString folder;
    int holder = -1;      // keeps the temporary file's lock until it is gone or renamed
    int device = -1;      // a device or pipe, opened for the write at commit()
    QByteArray bytes;     // what the device gets

    ~Staged()
    {
        if (holder >= 0) {
            ::unlink(temporary.constData());
            ::close(holder);
        }
        if (device >= 0)
            ::close(device);
    }
};

StagedWrite StagedWrite::stage(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    StagedWrite staged;
    const auto failure = &StagedWrite::refusedWith;
    const QString target = resolveLinks(path);
    if (target.isEmpty())
        return failure(u"Too many levels of symbolic links"_s);
    const QByteArray targetName = QFile::encodeName(target);

    mode_t mode = 0;
    struct stat st;
    if (::stat(targetName.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return failure(systemError(EISDIR));
        if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
            // A device or a pipe is written as it is, never replaced.
            if (injected(WriteStep::Open))
                return failure(systemError(EIO));
            const int fd = ::open(targetName.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0)
                return failure(systemError(errno));
            staged.d = std::make_unique<Staged>();
            staged.d->device = fd;
            staged.d->bytes = bytes;
            return staged;
        }
        if (!S_ISREG(st.st_mode))
            return failure(u"Not a regular file"_s);
        if (::access(targetName.constData(), W_OK) != 0)
            return failure(systemError(errno));
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return failure(systemError(errno));
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = (options.executable ? 0777 : 0666) & ~mask;
    }

    const QFileInfo info(target);
    removeStaleTemporaries(info.absolutePath(), info.fileName());
    if (injected(WriteStep::Open))
        return failure(systemError(EIO));
    auto file = std::make_unique<Staged>();
    file->target = targetName;
    file->folder = info.absolutePath();
    int error = 0;
    const int fd = makeLockedTemporary(
        file->temporary,
        QFile::encodeName(info.absolutePath() + u'/' + temporaryPrefix(info.fileName()) + u"XXXXXX"_s),
        &file->holder, &error);
    if (fd < 0) {
        file->holder = -1;
        return failure(systemError(error));
    }

    // On failure the staged file goes (its lock let go only after it is
    // gone).
    bool open = true;
    const auto fail = [&](int cause) {
        if (open)
            ::close(fd);
        file.reset();
        return failure(systemError(cause));
    };
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    if (!writeAll(fd, bytes, &error, options.progress))
        return fail(error);
    if (injected(WriteStep::Sync))
        return fail(EIO);
    if (::fsync(fd) != 0)
        return fail(errno);
    struct stat written;
    if (::fstat(fd, &written) != 0)
        return fail(errno);
    if (written.st_size != bytes.size())
        return fail(EIO);
    if (options.verify) {
        // Read back through a descriptor of its own, as a later reader would.
        const int check = ::open(file->temporary.constData(), O_RDONLY | O_CLOEXEC);
        if (check < 0)
            return fail(errno);
        QByteArray back(bytes.size(), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < back.size()) {
            const ssize_t n = ::read(check, back.data() + got, size_t(back.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        ::close(check);
        if (got != bytes.size() || back != bytes)
            return fail(EIO);
    }
    open = false;
    if (injected(WriteStep::Close)) {
        ::close(fd);
        return fail(EIO);
    }
    if (::close(fd) != 0)
        return fail(errno);
    staged.d = std::move(file);
    return staged;
}

bool StagedWrite::writesDirectly() const
{
    return d && d->device >= 0;
}

WriteResult StagedWrite::commit()
{
    WriteResult refused;
    const std::unique_ptr<Staged> staged = takeForCommit(refused);
    if (!staged)
        return refused;
    if (staged->device >= 0) {
        const int fd = std::exchange(staged->device, -1);
        return writeDirectly(fd, staged->bytes);
    }
    if (injected(WriteStep::Rename))
        return WriteResult::failure(systemError(EIO));
    if (::rename(staged->temporary.constData(), staged->target.constData()) != 0)
        return WriteResult::failure(systemError(errno));
    // The new name itself reaches the disk with its folder.
    const int folder = ::open(QFile::encodeName(staged->folder).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    // Renamed: nothing left to remove, and the lock goes with the holder.
    ::close(std::exchange(staged->holder, -1));
    return WriteResult();
}

FileLock::FileLock(const QString &path)
{
    m_lockPath = lockFilePath(path);
    if (m_lockPath.isEmpty()) {
        m_error = u"Too many levels of symbolic links"_s;
        return;
    }
    const QByteArray name = QFile::encodeName(m_lockPath);
    const QDeadlineTimer deadline(kLockWaitMs);
    // The holder removes the lock file when it is done, while it still holds
    // the lock. So a lock is good only while the name still names the locked
    // file; a process that waited on a removed one opens the name again.
    for (;;) {
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno == EACCES)
            m_fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0) {
            m_error = systemError(errno);
            return;
        }
        int error = 0;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
            if (error == EINTR)
                continue;
            if (error != EWOULDBLOCK || deadline.hasExpired())
                break;
            QThread::msleep(2);
            error = 0;
        }
        if (error != 0 && noLocksHere(error))
            return;
        if (error != 0) {
            m_error = error == EWOULDBLOCK ? fileInUseCause() : systemError(error);
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        struct stat held, named;
        if (::fstat(m_fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && sameFile(held, named))
            return;
        ::close(m_fd);
        m_fd = -1;
        if (deadline.hasExpired()) {
            m_error = fileInUseCause();
            return;
        }
    }
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_lockPath).constData());
    ::close(m_fd);
}

#elif defined(Q_OS_WIN)

namespace {

QString systemError(DWORD error)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_USER_MAPPED_FILE)
        return fileInUseCause();
    wchar_t *text = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<LPWSTR>(&text),
                     0, nullptr);
    QString message = text ? QString::fromWCharArray(text).trimmed() : QString();
    ::LocalFree(text);
    if (message.endsWith(u'.'))
        message.chop(1);
    return message.isEmpty() ? u"Windows error %1"_s.arg(error) : message;
}

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Whether a file exists and another program keeps it from being written:
// a running program, a file another program holds open without sharing.
bool inUse(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return false;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

// Removes the temporary files that earlier writes to the target left
// behind. A running writer holds its file open without letting others
// write it, so only a file that no one holds can be opened to be deleted.
void removeStaleTemporaries(const QString &folder, const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(native(folder + u'/' + prefix + u'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        HANDLE stale = ::CreateFileW(native(folder + u'/' + name).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (stale != INVALID_HANDLE_VALUE)
            ::CloseHandle(stale);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace

// The temporary file is held open from its making to the rename, shared for
// reading and deleting only: no other writer can take it for a stale one,
// and the rename (MoveFileExW) needs no second open of it.
struct StagedWrite::Staged
{
    std::wstring target;
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;

    ~Staged()
    {
        if (handle != INVALID_HANDLE_VALUE) {
            ::DeleteFileW(temporary.c_str());
            ::CloseHandle(handle);
        }
    }
};

StagedWrite StagedWrite::stage(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    StagedWrite staged;
    const auto failure = &StagedWrite::refusedWith;
    const QString target = resolveLinks(path);
    if (target.isEmpty())
        return failure(u"Too many levels of symbolic links"_s);
    const QFileInfo info(target);
    auto file = std::make_unique<Staged>();
    file->target = native(target);
    const DWORD attributes = ::GetFileAttributesW(file->target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return failure(u"Is a directory"_s);
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return failure(systemError(ERROR_ACCESS_DENIED));
    } else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND) {
        return failure(systemError(error));
    }

    removeStaleTemporaries(info.absolutePath(), info.fileName());
    if (injected(WriteStep::Open))
        return failure(systemError(ERROR_GEN_FAILURE));
    static constexpr char16_t kLetters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 16 && file->handle == INVALID_HANDLE_VALUE; ++attempt) {
        QString name = info.absolutePath() + u'/' + temporaryPrefix(info.fileName());
        for (int i = 0; i < 6; ++i)
            name += QChar(kLetters[QRandomGenerator::global()->bounded(62)]);
        file->temporary = native(name);
        file->handle = ::CreateFileW(file->temporary.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file->handle == INVALID_HANDLE_VALUE) {
            error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                break;
        }
    }
    if (file->handle == INVALID_HANDLE_VALUE)
        return failure(systemError(error));

    // On failure the staged file goes with the Staged object.
    const auto fail = [&](DWORD cause) {
        file.reset();
        return failure(systemError(cause));
    };
    qsizetype done = 0;
    for (int chunk = 0; done < bytes.size(); ++chunk) {
        if (injected(WriteStep::Write, chunk))
            return fail(ERROR_DISK_FULL);
        const DWORD size = DWORD(qMin(kWriteChunk, bytes.size() - done));
        DWORD written = 0;
        if (!::WriteFile(file->handle, bytes.constData() + done, size, &written, nullptr))
            return fail(::GetLastError());
        if (written == 0)
            return fail(ERROR_WRITE_FAULT);
        done += written;
        if (options.progress)
            options.progress(done, bytes.size());
    }
    if (injected(WriteStep::Sync))
        return fail(ERROR_GEN_FAILURE);
    if (!::FlushFileBuffers(file->handle))
        return fail(::GetLastError());
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file->handle, &size))
        return fail(::GetLastError());
    if (size.QuadPart != bytes.size())
        return fail(ERROR_WRITE_FAULT);
    if (options.verify) {
        // Read back through a handle of its own, as a later reader would.
        HANDLE check = ::CreateFileW(file->temporary.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (check == INVALID_HANDLE_VALUE)
            return fail(::GetLastError());
        QByteArray back(bytes.size(), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < back.size()) {
            DWORD n = 0;
            const DWORD want = DWORD(qMin(kWriteChunk, back.size() - got));
            if (!::ReadFile(check, back.data() + got, want, &n, nullptr) || n == 0)
                break;
            got += n;
        }
        ::CloseHandle(check);
        if (got != bytes.size() || back != bytes)
            return fail(ERROR_WRITE_FAULT);
    }
    if (injected(WriteStep::Close))
        return fail(ERROR_GEN_FAILURE);
    staged.d = std::move(file);
    return staged;
}

WriteResult StagedWrite::commit()
{
    WriteResult refused;
    const std::unique_ptr<Staged> staged = takeForCommit(refused);
    if (!staged)
        return refused;
    if (injected(WriteStep::Rename))
        return WriteResult::failure(systemError(ERROR_GEN_FAILURE));
    // One step, through to the disk; a running program or a file held open
    // elsewhere is not replaced, and stays as it was.
    if (!::MoveFileExW(staged->temporary.c_str(), staged->target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        return WriteResult::failure(error == ERROR_ACCESS_DENIED && inUse(staged->target) ? fileInUseCause()
                                                                                         : systemError(error));
    }
    // Renamed: nothing left to remove.
    ::CloseHandle(std::exchange(staged->handle, INVALID_HANDLE_VALUE));
    return WriteResult();
}


FileLock::FileLock(const QString &path)
{
    const QString lockPath = lockFilePath(path);
    if (lockPath.isEmpty()) {
        m_error = u"Too many levels of symbolic links"_s;
        return;
    }
    const std::wstring name = QDir::toNativeSeparators(lockPath).toStdWString();
    const QDeadlineTimer deadline(kLockWaitMs);
    // Every holder opens the lock file to be deleted when the last handle
    // to it closes, so none is left behind. While it is being deleted it
    // cannot be opened (access denied): a lock file that is still listed is
    // waited for; one that is not is a folder that may not be written.
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (;;) {
        handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = ::GetLastError();
        WIN32_FIND_DATAW found;
        HANDLE listed = error == ERROR_ACCESS_DENIED ? ::FindFirstFileW(name.c_str(), &found) : INVALID_HANDLE_VALUE;
        if (listed != INVALID_HANDLE_VALUE)
            ::FindClose(listed);
        if (listed == INVALID_HANDLE_VALUE || deadline.hasExpired()) {
            m_error = systemError(error);
            return;
        }
        QThread::msleep(2);
    }
    for (;;) {
        OVERLAPPED whole = {};
        if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
            m_handle = handle;
            return;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION || deadline.hasExpired()) {
            m_error = error == ERROR_LOCK_VIOLATION ? fileInUseCause() : systemError(error);
            ::CloseHandle(handle);
            return;
        }
        QThread::msleep(2);
    }
}

FileLock::~FileLock()
{
    // Closing the handle ends its lock, and the last one removes the file.
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
}

#else

// Elsewhere Qt's save file gives the same guarantee for regular files: it
// writes a temporary file and renames it at its commit.
struct StagedWrite::Staged
{
    std::unique_ptr<QSaveFile> file;
    QString target;
    QByteArray bytes; // read back against the file when verify is asked for
    bool verify = false;
    bool makeExecutable = false;
};

StagedWrite StagedWrite::stage(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    StagedWrite staged;
    const auto failure = &StagedWrite::refusedWith;
    const QString target = resolveLinks(path);
    if (target.isEmpty())
        return failure(u"Too many levels of symbolic links"_s);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return failure(u"Not a regular file"_s);
    if (info.exists() && !info.isWritable())
        return failure(u"Permission denied"_s);
    auto file = std::make_unique<QSaveFile>(target);
    if (injected(WriteStep::Open) || !file->open(QIODevice::WriteOnly))
        return failure(file->errorString());
    for (qsizetype done = 0, chunk = 0; done < bytes.size(); done += kWriteChunk, ++chunk) {
        const QByteArray part = bytes.mid(done, kWriteChunk);
        if (injected(WriteStep::Write, int(chunk)) || file->write(part) != part.size()) {
            file->cancelWriting();
            return failure(file->errorString());
        }
    }
    if (injected(WriteStep::Sync) || injected(WriteStep::Close)) {
        file->cancelWriting();
        return failure(u"I/O error"_s);
    }
    staged.d = std::make_unique<Staged>();
    staged.d->file = std::move(file);
    staged.d->target = target;
    staged.d->verify = options.verify;
    if (options.verify)
        staged.d->bytes = bytes;
    staged.d->makeExecutable = options.executable && !info.exists();
    return staged;
}

WriteResult StagedWrite::commit()
{
    WriteResult refused;
    const std::unique_ptr<Staged> staged = takeForCommit(refused);
    if (!staged)
        return refused;
    if (injected(WriteStep::Rename)) {
        staged->file->cancelWriting();
        return WriteResult::failure(u"I/O error"_s);
    }
    if (!staged->file->commit())
        return WriteResult::failure(staged->file->errorString());
    if (staged->verify) {
        QFile back(staged->target);
        if (!back.open(QIODevice::ReadOnly) || back.readAll() != staged->bytes)
            return WriteResult::failure(u"The written file differs from what was written"_s);
    }
    if (staged->makeExecutable)
        QFile::setPermissions(staged->target,
                              QFile::permissions(staged->target) | QFile::ExeOwner | QFile::ExeUser);
    return WriteResult();
}


// Without a lock of the system's the object holds none.
FileLock::FileLock(const QString &) {}
FileLock::~FileLock() = default;

#endif

#ifndef Q_OS_UNIX
// Only the Unix writer opens devices and pipes.
bool StagedWrite::writesDirectly() const
{
    return false;
}
#endif

StagedWrite StagedWrite::refusedWith(const QString &cause)
{
    StagedWrite refused;
    refused.m_result = WriteResult::failure(cause);
    return refused;
}

std::unique_ptr<StagedWrite::Staged> StagedWrite::takeForCommit(WriteResult &refused)
{
    if (!m_result) {
        refused = m_result;
        return nullptr;
    }
    if (!d) {
        refused = WriteResult::failure(u"Already written"_s);
        return nullptr;
    }
    m_result = WriteResult::failure(u"Already written"_s);
    return std::move(d);
}

// Where each system's Staged is complete.
StagedWrite::StagedWrite() = default;
StagedWrite::StagedWrite(StagedWrite &&other) noexcept = default;
StagedWrite &StagedWrite::operator=(StagedWrite &&other) noexcept = default;
StagedWrite::~StagedWrite() = default;

} // namespace platform

