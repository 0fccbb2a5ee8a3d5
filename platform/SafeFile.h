#pragma once
// The one way the program writes a file: settings, PDF pages, the update
// script, the data the build generates.
//
// The new bytes go to a temporary file beside the target; every write, the
// sync to disk and the close are checked and the written size compared
// before the temporary file is renamed over the target in one step. On any
// failure the temporary file is removed and the target stays byte for byte
// as it was; the caller gets the cause.
//
// The temporary file is named "." + the target's name + ".partial-" and six
// random characters, and the writer holds an advisory lock on it for as long
// as it lives. A writer that was killed or lost its power mid-write leaves
// such a file unlocked; the next write to the same target removes every one
// of them that no running writer holds.
//
// On Windows the writer holds its temporary file open, shared for reading
// and deleting only, instead of locking it (a stale one is one that nobody
// holds open), and MoveFileExW (replace existing, write through) puts it in
// place. A running program, or a file another program holds open without
// sharing, cannot be replaced there: the write then fails with
// fileInUseCause() and the file stays as it was.
//
// What the path names decides the rest:
//   - a symbolic link is written through: its target is replaced, the link
//     stays;
//   - a character device or a pipe (/dev/null, a pipe to another program) is
//     written directly, never replaced by a file;
//   - a folder, a block device or a socket is refused;
//   - an existing file that may not be written (read-only) is refused, and a
//     replaced file keeps its permissions.

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// The outcome of a write: true when it succeeded, else the cause in the
// system's words ("No space left on device").
using WriteResult = Result<void>;

// What a write of a program file needs beyond the ordinary.
struct WriteOptions
{
    // A new file may be run (an existing file keeps its own permissions).
    bool executable = false;
    // The temporary file is read back and compared with the bytes before it
    // takes the target's place.
    bool verify = false;
    // Told the bytes written so far after each chunk of a large write (a
    // window can show how far it has come).
    std::function<void(qint64 written, qint64 total)> progress;
};

WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteOptions options = {});

// The same write in two steps, for outputs that must succeed or fail
// together: stage() takes every step but the last (the bytes written to the
// temporary file, synced, closed, size compared, the file locked), and
// commit() renames it over the target. A staged write that is destroyed
// without commit() removes its temporary file, so the target stays byte for
// byte as it was. A device or a pipe, which has no old content to keep, is
// opened at stage() and written at commit(). writeFileSafely is stage()
// then commit().
class StagedWrite
{
public:
    static StagedWrite stage(const QString &path, const QByteArray &bytes, WriteOptions options = {});

    StagedWrite(StagedWrite &&other) noexcept;
    StagedWrite &operator=(StagedWrite &&other) noexcept;
    ~StagedWrite();

    // How the staging went: true when the bytes wait for commit().
    const WriteResult &result() const { return m_result; }
    bool ok() const { return m_result.ok(); }
    // True when commit() writes a device or a pipe rather than renaming a
    // file: such a write can still fail on its own at commit().
    bool writesDirectly() const;

    // Puts the staged bytes in place, once; a write that failed to stage
    // gives its cause again.
    WriteResult commit();

private:
    StagedWrite();
    struct Staged;
    // The staged bytes for commit(), once: nothing, with the cause, for a
    // write that failed to stage or was committed already.
    std::unique_ptr<Staged> takeForCommit(WriteResult &refused);
    // A staged write that failed with the cause.
    static StagedWrite refusedWith(const QString &cause);
    std::unique_ptr<Staged> d;
    WriteResult m_result;
};

// The file a write to the path replaces: links followed (also a link to a
// file that is not there yet), the folder's own links resolved and the
// path cleaned; two paths that give the same text name one file. Empty when
// the links go round.
QString writtenFile(const QString &path);

// For tests: the steps of a write at which a fault can be injected. Write
// counts the chunks of one write from 0.
enum class WriteStep { Open, Write, Sync, Close, Rename };
using WriteFault = std::function<bool(WriteStep step, int count)>;

// While set, a step for which the function returns true fails as if the
// system had refused it (no space left for a write, an I/O error
// otherwise). An empty function removes it.
void setWriteFault(WriteFault fault);

// The size of the chunks that one write is made of.
constexpr qsizetype kWriteChunk = 64 * 1024;

// The cause a write or a lock gives when another program holds the file
// (on Windows also a running program that a write would replace).
QString fileInUseCause();

// The name a temporary file of that target begins with (".name.partial-").
QString temporaryPrefix(const QString &targetName);

// An advisory lock for a read, change and write of a file that another
// process must not interleave (two copies of the program writing one
// settings file). It is taken on a lock file of its own beside the file
// ("." + name + ".lock", links followed): a lock on the file itself would be
// lost when the write renames a new file over it. The lock ends with the
// object, which removes the lock file, or with the process however it ends
// (a lock file left by a killed process is taken over by the next one).
// On Windows (LockFileEx) the lock file goes when its last holder closes it.
class FileLock
{
public:
    // Waits for the lock while another process holds it, up to a few
    // seconds. On a file system without locks the object holds none and
    // says so as locked(); only a lock file that cannot be made is a
    // failure.
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool locked() const { return m_error.isEmpty(); }
    // Why the lock could not be taken.
    const QString &error() const { return m_error; }

    static QString lockFileName(const QString &fileName);

private:
    QString m_error;
    QString m_lockPath;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace platform
