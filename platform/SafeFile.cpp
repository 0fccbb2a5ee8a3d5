#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

} // namespace

void setWriteFault(WriteFault f)
{
    fault() = std::move(f);
}

#ifdef Q_OS_UNIX

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all bytes to a descriptor in chunks, each checked.
bool writeAll(int fd, const QByteArray &bytes, int *error)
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
    }
    return true;
}

// A device or a pipe is written as it is, never replaced.
WriteResult writeDirectly(const QString &path, const QByteArray &bytes)
{
    if (injected(WriteStep::Open))
        return WriteResult::failure(systemError(EIO));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return WriteResult::failure(systemError(errno));
    int error = 0;
    const bool written = writeAll(fd, bytes, &error);
    if (::close(fd) != 0 && written)
        error = errno;
    return written && error == 0 ? WriteResult() : WriteResult::failure(systemError(error));
}

} // namespace

WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    const QString target = resolveLinks(path);
    if (target.isEmpty())
        return WriteResult::failure(u"Too many levels of symbolic links"_s);
    const QByteArray targetName = QFile::encodeName(target);

    mode_t mode = 0;
    struct stat st;
    if (::stat(targetName.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return WriteResult::failure(systemError(EISDIR));
        if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
            return writeDirectly(target, bytes);
        if (!S_ISREG(st.st_mode))
            return WriteResult::failure(u"Not a regular file"_s);
        if (::access(targetName.constData(), W_OK) != 0)
            return WriteResult::failure(systemError(errno));
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return WriteResult::failure(systemError(errno));
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = (options.executable ? 0777 : 0666) & ~mask;
    }

    const QFileInfo info(target);
    QByteArray temporary =
        QFile::encodeName(info.absolutePath() + u"/."_s + info.fileName() + u".XXXXXX"_s);
    if (injected(WriteStep::Open))
        return WriteResult::failure(systemError(EIO));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteResult::failure(systemError(errno));

    int error = 0;
    bool open = true;
    const auto fail = [&](int cause) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        return WriteResult::failure(systemError(cause));
    };
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    if (!writeAll(fd, bytes, &error))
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
        const int check = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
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
    if (injected(WriteStep::Rename))
        return fail(EIO);
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return fail(errno);

    // The new name itself reaches the disk with its folder.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return WriteResult();
}

#else

// Elsewhere Qt's save file gives the same guarantee for regular files.
WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    const QString target = resolveLinks(path);
    if (target.isEmpty())
        return WriteResult::failure(u"Too many levels of symbolic links"_s);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return WriteResult::failure(u"Not a regular file"_s);
    if (info.exists() && !info.isWritable())
        return WriteResult::failure(u"Permission denied"_s);
    QSaveFile file(target);
    if (injected(WriteStep::Open) || !file.open(QIODevice::WriteOnly))
        return WriteResult::failure(file.errorString());
    for (qsizetype done = 0, chunk = 0; done < bytes.size(); done += kWriteChunk, ++chunk) {
        const QByteArray part = bytes.mid(done, kWriteChunk);
        if (injected(WriteStep::Write, int(chunk)) || file.write(part) != part.size()) {
            file.cancelWriting();
            return WriteResult::failure(file.errorString());
        }
    }
    if (injected(WriteStep::Sync) || injected(WriteStep::Close) || injected(WriteStep::Rename)) {
        file.cancelWriting();
        return WriteResult::failure(u"I/O error"_s);
    }
    if (!file.commit())
        return WriteResult::failure(file.errorString());
    if (options.verify) {
        QFile back(target);
        if (!back.open(QIODevice::ReadOnly) || back.readAll() != bytes)
            return WriteResult::failure(u"The written file differs from what was written"_s);
    }
    if (options.executable && !info.exists())
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner | QFile::ExeUser);
    return WriteResult();
}

#endif

} // namespace platform
