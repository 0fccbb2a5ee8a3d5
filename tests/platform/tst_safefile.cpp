/*
 * Checks that a file is either replaced completely or left as it was, by making single steps of a
 * write fail, by killing a writer in the middle and by looking at what remains in the folder. Most
 * tests put an old file in place, call writeFileSafely, StagedWrite or IniFile on it, and then
 * compare both the content and the list of entries, since a forgotten temporary file counts as a
 * failure as well. They share one folder, which is cleared before each run of a test. Failures
 * come from a process-wide hook that is asked at each step of a write, so it must be taken out
 * again before a write is expected to succeed.
 */
#include <QtTest>

#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using platform::WriteStep;

namespace {

// An unreadable file gives no bytes, so a comparison with the old content fails when the file has
// vanished.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes straight into the file, without the writer under test, so that the starting state does
// not depend on it. It returns nothing because QVERIFY needs a plain return.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Fails the given step (and chunk) of every write while it lives.
struct FaultAt
{
    FaultAt(WriteStep step, int count)
    {
        // The hook answers true to make a step fail. For writes the count is the chunk's index
        // from 0; the tests give 0 for the other steps.
        platform::setWriteFault([step, count](WriteStep s, int c) { return s == step && c == count; });
    }
    // Runs on an early return from a failed check too, so the fault does not reach the next test.
    // It installs an empty function and not an earlier one, so keep only one such object alive at
    // a time.
    ~FaultAt() { platform::setWriteFault({}); }
};

// Three chunks of new bytes.
QByteArray largeBytes()
{
    // Two full chunks and 100 bytes more, so the chunks have the indexes 0, 1 and 2. The different
    // last byte shows whether the end really arrived.
    QByteArray bytes(platform::kWriteChunk * 2 + 100, 'n');
    bytes.back() = 'z';
    return bytes;
}

} // namespace

// The folder is a member and outlives the single tests; what a test finds in it at the start
// depends on init().
class TestSafeFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Hidden entries are listed because the temporary files begin with a dot, which hides them on
    // Unix. The list comes sorted by name, so the tests can compare it with a list in fixed order.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

private slots:
    // QtTest calls this before each test function and again before each row of its data, so the
    // rows do not see each other's files.
    void init()
    {
        for (const QString &name : entries()) {
            // Removing fails for a folder, which then goes with everything in it. A link is
            // removed itself and its target stays.
            if (!QFile::remove(path(name)))
                QDir(path(name)).removeRecursively();
        }
    }

    void replacesTheWholeFile()
    {
        // The old content is longer than the new, so a write into the file without cutting it
        // would leave a visible tail.
        put(path(u"page.pdf"_s), "an older and longer content");
        QVERIFY(platform::writeFileSafely(path(u"page.pdf"_s), "new"));
        QCOMPARE(contents(path(u"page.pdf"_s)), QByteArray("new"));
        QVERIFY(platform::writeFileSafely(path(u"fresh.txt"_s), largeBytes()));
        QCOMPARE(contents(path(u"fresh.txt"_s)), largeBytes());
        // No temporary file may be left after success either; the list holds the two targets and
        // nothing else.
        QCOMPARE(entries(), (QStringList{u"fresh.txt"_s, u"page.pdf"_s}));
    }

    // A failure at any step leaves the old file byte for byte and no
    // temporary file behind, and says why.
    void aFailureAtAnyStepKeepsTheOldFile_data()
    {
        // The step travels as an int and is cast back in the test, so the enum needs no
        // registration with Qt's type system.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::newRow("open") << int(WriteStep::Open) << 0;
        QTest::newRow("first write") << int(WriteStep::Write) << 0;
        // Index 2 is the last of the three chunks, so most of the new content has been written
        // when the fault strikes.
        QTest::newRow("last write") << int(WriteStep::Write) << 2;
        QTest::newRow("sync") << int(WriteStep::Sync) << 0;
        QTest::newRow("close") << int(WriteStep::Close) << 0;
        QTest::newRow("rename") << int(WriteStep::Rename) << 0;
    }

    void aFailureAtAnyStepKeepsTheOldFile()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        const QByteArray old("[Application]\r\nRun=True\r\n");
        put(path(u"settings.ini"_s), old);
        // Set after the old file is in place and active to the end of the function. The checks
        // below only read, so the fault does not touch them.
        const FaultAt fault(WriteStep(step), count);
        const platform::WriteResult result = platform::writeFileSafely(path(u"settings.ini"_s), largeBytes());
        QVERIFY(!result);
        QVERIFY(!result.error().isEmpty());
        QCOMPARE(contents(path(u"settings.ini"_s)), old);
        QCOMPARE(entries(), QStringList{u"settings.ini"_s});
    }

    // A staged write changes nothing until its commit: its bytes wait in
    // the locked temporary file beside the target; one dropped without a
    // commit leaves its target byte for byte and no temporary file.
    void aStagedWriteChangesNothingUntilItsCommit()
    {
        put(path(u"keep.ics"_s), "OLD");
        put(path(u"page.pdf"_s), "old page");
        {
            // Three cases side by side: an existing file that is not committed, one that is, and a
            // target that does not exist yet.
            platform::StagedWrite ics = platform::StagedWrite::stage(path(u"keep.ics"_s), "new calendar");
            platform::StagedWrite pdf = platform::StagedWrite::stage(path(u"page.pdf"_s), largeBytes());
            platform::StagedWrite fresh = platform::StagedWrite::stage(path(u"fresh.txt"_s), "fresh");
            QVERIFY(ics.ok() && pdf.ok() && fresh.ok());
            // A regular file is written by way of a temporary one; a direct write would have
            // changed the target already.
            QVERIFY(!pdf.writesDirectly());
            QCOMPARE(contents(path(u"keep.ics"_s)), QByteArray("OLD"));
            QCOMPARE(contents(path(u"page.pdf"_s)), QByteArray("old page"));
            QVERIFY(!QFile::exists(path(u"fresh.txt"_s)));
            // The temporary name is a dot, the target's name, ".partial-" and six more characters.
            // All three must exist at once, one for each staged write.
            QCOMPARE(entries().filter(QRegularExpression(u"^\\.(keep\\.ics|page\\.pdf|fresh\\.txt)\\.partial-......$"_s)).size(), 3);
            QVERIFY(pdf.commit());
            QCOMPARE(contents(path(u"page.pdf"_s)), largeBytes());
            // The first commit has used up the staged bytes, so a second one reports failure; the
            // target keeps its new content.
            QVERIFY(!pdf.commit());
        }
        // The block has ended, so the objects are gone. The two uncommitted ones took their
        // temporary files with them, and fresh.txt was never made.
        QCOMPARE(contents(path(u"keep.ics"_s)), QByteArray("OLD"));
        QCOMPARE(entries(), (QStringList{u"keep.ics"_s, u"page.pdf"_s}));
    }

    // A fault before the rename is a failed stage, a fault of the rename a
    // failed commit; either way the old file stays.
    void aStagedWriteFailsAtItsOwnStep_data()
    {
        // The second column says whether stage() itself succeeds. It does so only for the rename,
        // because writing and syncing are done by then and the rename is left to commit().
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("staged");
        QTest::newRow("write") << int(WriteStep::Write) << false;
        QTest::newRow("sync") << int(WriteStep::Sync) << false;
        QTest::newRow("rename") << int(WriteStep::Rename) << true;
    }

    void aStagedWriteFailsAtItsOwnStep()
    {
        QFETCH(int, step);
        QFETCH(bool, staged);
        put(path(u"keep.ics"_s), "OLD");
        const FaultAt fault(WriteStep(step), 0);
        platform::StagedWrite write = platform::StagedWrite::stage(path(u"keep.ics"_s), "new");
        QCOMPARE(write.ok(), staged);
        // Called in every row: after a failed stage the commit must fail as well and still give a
        // cause, not report success for a file that was not written.
        const platform::WriteResult committed = write.commit();
        QVERIFY(!committed);
        QVERIFY(!committed.error().isEmpty());
        QCOMPARE(contents(path(u"keep.ics"_s)), QByteArray("OLD"));
        QCOMPARE(entries(), QStringList{u"keep.ics"_s});
    }

    // Every spelling of one file gives one written file; another file
    // another.
    void theWrittenFileOfEverySpelling()
    {
        // The folder has to exist, because the system follows "sub/.." only through a real folder.
        QVERIFY(QDir(m_dir.path()).mkdir(u"sub"_s));
        put(path(u"x.pdf"_s), "x");
        // The result for the plain path is the measure; the other spellings are compared with it
        // and not with a fixed text, since the temporary folder may itself lie behind a link.
        const QString x = platform::writtenFile(path(u"x.pdf"_s));
        QVERIFY(!x.isEmpty());
        QCOMPARE(platform::writtenFile(m_dir.path() + u"/./x.pdf"_s), x);
        QCOMPARE(platform::writtenFile(m_dir.path() + u"/sub/../x.pdf"_s), x);
        QCOMPARE(platform::writtenFile(m_dir.path() + u"//x.pdf"_s), x);
        // Neither of these two files exists, yet each must get a name of its own, or two different
        // targets could pass for one.
        QVERIFY(platform::writtenFile(path(u"sub/x.pdf"_s)) != x);
        QVERIFY(platform::writtenFile(path(u"y.pdf"_s)) != x);
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(path(u"x.pdf"_s), path(u"link.pdf"_s)));
        QCOMPARE(platform::writtenFile(path(u"link.pdf"_s)), x);
        // The link leads from the subfolder back to its parent, so sub/back/x.pdf is x.pdf again.
        // Links in the folder part count as well as one at the end.
        QVERIFY(QFile::link(m_dir.path(), path(u"sub/back"_s)));
        QCOMPARE(platform::writtenFile(path(u"sub/back/x.pdf"_s)), x);
        // A link to a file not made yet names that file.
        QVERIFY(QFile::link(path(u"later.ics"_s), path(u"dangling.ics"_s)));
        QCOMPARE(platform::writtenFile(path(u"dangling.ics"_s)), platform::writtenFile(path(u"later.ics"_s)));
#endif
    }

    void aSettingsWriteThatFailsKeepsEveryKey()
    {
        const QByteArray old("[Options]\r\nLandscape=True\r\n[DIR]\r\nCurrent=/opt/zuvuruv\r\n");
        put(path(u"TovaneAuspice.ini"_s), old);
        const platform::IniFile ini(path(u"TovaneAuspice.ini"_s));
        {
            // Fails the first chunk. The block keeps the fault to this one write, so that the next
            // write through the same object can succeed.
            const FaultAt fault(WriteStep::Write, 0);
            QVERIFY(!ini.writeString(u"Application"_s, u"Run"_s, u"True"_s));
        }
        QCOMPARE(contents(path(u"TovaneAuspice.ini"_s)), old);
        QCOMPARE(entries(), QStringList{u"TovaneAuspice.ini"_s});
        QVERIFY(ini.writeString(u"Application"_s, u"Run"_s, u"True"_s));
        // A key of the old content is read after the successful write, to show that the new key
        // was added to the old ones and did not take their place.
        QCOMPARE(ini.readString(u"DIR"_s, u"Current"_s), u"/opt/zuvuruv"_s);
    }

    // No call can forge another section or key by a name.
    void namesWithLineBreaksAreRefused()
    {
        const platform::IniFile ini(path(u"a.ini"_s));
        QVERIFY(ini.writeString(u"Options"_s, u"Landscape"_s, u"True"_s));
        const QByteArray before = contents(path(u"a.ini"_s));
        // Put between brackets as it is, this name would close its own header and open a second
        // one, so that the key would land in DIR.
        QVERIFY(!ini.writeString(u"Options]\r\n[DIR"_s, u"Current"_s, u"x"_s));
        // The break would split the entry, and its second half would read as a key named Current.
        QVERIFY(!ini.writeString(u"Options"_s, u"K\nCurrent"_s, u"x"_s));
        QCOMPARE(contents(path(u"a.ini"_s)), before);
        // A value's line break becomes a blank, as before.
        QVERIFY(ini.writeString(u"Options"_s, u"Landscape"_s, u"a\r\n[DIR]"_s));
        // CR and LF each become one blank, which makes two between the a and the bracket. What
        // looks like a header stays part of the value.
        QCOMPARE(ini.readString(u"Options"_s, u"Landscape"_s), u"a  [DIR]"_s);
        QCOMPARE(ini.readString(u"DIR"_s, u"Options"_s), QString());
    }

    void aSettingsFileThatIsAFolderIsNeverReplaced()
    {
        // The folder is not empty, so the last check can tell whether its content survived as well
        // as the folder itself.
        QVERIFY(QDir(m_dir.path()).mkpath(u"TovaneAuspice.ini/inside"_s));
        const platform::IniFile ini(path(u"TovaneAuspice.ini"_s));
        QCOMPARE(ini.readString(u"Application"_s, u"Run"_s), QString());
        QVERIFY(!ini.writeString(u"Application"_s, u"Run"_s, u"True"_s));
        QVERIFY(QFileInfo(path(u"TovaneAuspice.ini/inside"_s)).isDir());
    }

#ifdef Q_OS_UNIX
    void aLinkIsWrittenThrough()
    {
        put(path(u"real.ini"_s), "old");
        QVERIFY(QFile::link(path(u"real.ini"_s), path(u"link.ini"_s)));
        QVERIFY(platform::writeFileSafely(path(u"link.ini"_s), "new"));
        // Renaming a temporary file onto the link's own name would put a plain file in the link's
        // place; the writer has to find the target first and replace that.
        QVERIFY(QFileInfo(path(u"link.ini"_s)).isSymLink());
        QCOMPARE(contents(path(u"real.ini"_s)), QByteArray("new"));
        // A link to a file that is not there yet makes that file.
        QVERIFY(QFile::link(path(u"later.pdf"_s), path(u"dangling.pdf"_s)));
        // The link's target does not exist, so the write has to make later.pdf and leave the link
        // pointing to it.
        QVERIFY(platform::writeFileSafely(path(u"dangling.pdf"_s), "pdf"));
        QVERIFY(QFileInfo(path(u"dangling.pdf"_s)).isSymLink());
        QCOMPARE(contents(path(u"later.pdf"_s)), QByteArray("pdf"));
    }

    void aReplacedFileKeepsItsPermissions()
    {
        put(path(u"script.bat"_s), "old");
        // A mode that differs from what a new file usually gets, so that it can only have come
        // from the old file.
        QVERIFY(::chmod(QFile::encodeName(path(u"script.bat"_s)).constData(), 0750) == 0);
        QVERIFY(platform::writeFileSafely(path(u"script.bat"_s), "new"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(path(u"script.bat"_s)).constData(), &st) == 0);
        // The mask drops the bits for the kind of file and keeps the permissions with the special
        // bits.
        QCOMPARE(int(st.st_mode & 07777), 0750);
    }

    void aDeviceIsWrittenNotReplaced()
    {
        // A rename would put a regular file in the device's place if the user has the right to do
        // so, as root has. Devices therefore get the bytes directly.
        QVERIFY(platform::writeFileSafely(u"/dev/null"_s, largeBytes()));
        QVERIFY(QFileInfo(u"/dev/null"_s).exists());
        struct stat st;
        QVERIFY(::stat("/dev/null", &st) == 0);
        // Existing is not enough, since a replaced device would exist too; it must still be a
        // character device.
        QVERIFY(S_ISCHR(st.st_mode));
        QVERIFY(QFile::link(u"/dev/null"_s, path(u"null-link"_s)));
        QVERIFY(platform::writeFileSafely(path(u"null-link"_s), "x"));
        QVERIFY(QFileInfo(path(u"null-link"_s)).isSymLink());
    }

    void aPipeIsWrittenNotReplaced()
    {
        const QByteArray fifo = QFile::encodeName(path(u"pipe"_s));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        // A non-blocking open for reading succeeds without a writer. It has to come first, because
        // a writer that opens a pipe nobody reads would wait or fail.
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QVERIFY(platform::writeFileSafely(path(u"pipe"_s), "through the pipe"));
        // Filled with zeros, so the 16 bytes read are followed by a zero and the buffer can be
        // compared as a string below.
        char buffer[64] = {};
        QCOMPARE(::read(reader, buffer, sizeof buffer), ssize_t(16));
        ::close(reader);
        QCOMPARE(QByteArray(buffer), QByteArray("through the pipe"));
        struct stat st;
        QVERIFY(::stat(fifo.constData(), &st) == 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    // A writer killed mid-write leaves its temporary file; while it ran,
    // another write to the same target left that file alone, and the next
    // write after its death removes it.
    void aKilledWriterLeavesNothingAfterTheNextWrite_data()
    {
        // The word is passed on to the helper: "write" stops it before its second chunk, "rename"
        // when all bytes are written but the target is still the old file.
        QTest::addColumn<QString>("heldAt");
        QTest::newRow("mid-write") << u"write"_s;
        QTest::newRow("before the rename") << u"rename"_s;
    }

    void aKilledWriterLeavesNothingAfterTheNextWrite()
    {
        QFETCH(QString, heldAt);
        const QString target = path(u"Zuvuruv"_s);
        put(target, "the installed program");
        // Lists only the temporary files of this target; the six dots in the pattern stand for the
        // changing part of the name.
        const auto temporaries = [this] {
            return entries().filter(QRegularExpression(u"^\\.Zuvuruv\\.partial-......$"_s));
        };

        QProcess writer;
        writer.start(QStringLiteral(SAFEFILE_HELPER), {u"hold"_s, target, heldAt});
        // The helper prints its line from inside the fault hook, so once it arrives the writer is
        // known to stand in the middle of its write.
        QVERIFY(writer.waitForReadyRead(30000));
        QCOMPARE(writer.readLine(), QByteArray("holding\n"));
        QCOMPARE(temporaries().size(), 1);

        QVERIFY(platform::writeFileSafely(target, "written while the other writer runs"));
        // Still one: the second writer's own temporary file became the target, and the one held by
        // the running process was left alone.
        QCOMPARE(temporaries().size(), 1);

        // The process ends without running any cleanup of its own, so its temporary file stays,
        // but the system gives up the locks it held.
        writer.kill();
        // The end has to be awaited, or the next write could still find the file in use.
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(contents(target), QByteArray("written while the other writer runs"));
        QCOMPARE(temporaries().size(), 1);

        QVERIFY(platform::writeFileSafely(target, "the new program"));
        QCOMPARE(contents(target), QByteArray("the new program"));
        // The last write has cleared the dead writer's file as well, so only the target is left.
        QVERIFY2(entries() == QStringList{u"Zuvuruv"_s}, qPrintable(entries().join(u' ')));
    }

#ifdef Q_OS_WIN
    // A temporary file a running writer holds open stays; one a killed
    // writer left goes with the next write. A file another program holds
    // open without sharing is not replaced, and the cause says so.
    void windowsTemporariesAndFilesInUse()
    {
        const auto native = [](const QString &p) { return QDir::toNativeSeparators(p).toStdWString(); };
        const QString target = path(u"Zuvuruv.exe"_s);
        put(target, "the installed program");
        // Both names fit the pattern of a temporary file; what tells them apart is whether someone
        // has the file open.
        put(path(u".Zuvuruv.exe.partial-stale0"_s), "left by a killed writer");
        put(path(u".Zuvuruv.exe.partial-held00"_s), "a running writer's");
        // Sharing for reading and deleting but not for writing: another process that asks for
        // write access is turned away while this handle is open.
        HANDLE held = ::CreateFileW(native(path(u".Zuvuruv.exe.partial-held00"_s)).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        QVERIFY(platform::writeFileSafely(target, "new"));
        ::CloseHandle(held);
        QCOMPARE(entries(), (QStringList{u".Zuvuruv.exe.partial-held00"_s, u"Zuvuruv.exe"_s}));
        QCOMPARE(contents(target), QByteArray("new"));
        // Removed by hand, because the listing at the end expects the program file alone.
        QVERIFY(QFile::remove(path(u".Zuvuruv.exe.partial-held00"_s)));

        // Without FILE_SHARE_DELETE the system refuses to replace the file while this handle is
        // open, though others may read it.
        HANDLE open = ::CreateFileW(native(target).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                    nullptr);
        QVERIFY(open != INVALID_HANDLE_VALUE);
        // The result is kept and the handle closed before the checks, so that a failing one does
        // not leave the file open for the tests that follow.
        const platform::WriteResult result = platform::writeFileSafely(target, "newer");
        ::CloseHandle(open);
        QVERIFY(!result);
        QCOMPARE(result.error(), platform::fileInUseCause());
        QCOMPARE(contents(target), QByteArray("new"));
        QCOMPARE(entries(), QStringList{u"Zuvuruv.exe"_s});
    }
#endif

    // Only the writer's own temporary files of that target are removed.
    void otherFilesBesideTheTargetStay()
    {
        // Each name misses the pattern in one point: another target, three characters at the end
        // instead of six, no leading dot, no "partial-". The last is an ordinary file that the
        // link below points to.
        const QStringList others{u".Other.partial-abcdef"_s, u".Zuvuruv.partial-abc"_s, u"Zuvuruv.partial-abcdef"_s,
                                 u".Zuvuruv.abcdef"_s, u"kept"_s};
        for (const QString &name : others)
            put(path(name), "not ours");
        // The name fits the pattern, but it is a link and not a file the writer made, so it has to
        // stay.
        QVERIFY(QFile::link(path(u"kept"_s), path(u".Zuvuruv.partial-link00"_s)));
        put(path(u".Zuvuruv.partial-stale0"_s), "left by a killed writer");
        QVERIFY(platform::writeFileSafely(path(u"Zuvuruv"_s), "new"));
        QStringList expected = others;
        expected << u".Zuvuruv.partial-link00"_s << u"Zuvuruv"_s;
        // Both lists are sorted the same way, since a folder listing may order names by other
        // rules than QStringList does.
        expected.sort();
        QStringList found = entries();
        found.sort();
        QCOMPARE(found, expected);
        // The link's target must be unchanged too, in case the cleanup followed the link.
        QCOMPARE(contents(path(u"kept"_s)), QByteArray("not ours"));
    }

    void aFolderIsRefused()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder.pdf"_s));
        // A folder can be neither written nor replaced by a file; the caller gets a failure and
        // the folder remains.
        const platform::WriteResult result = platform::writeFileSafely(path(u"folder.pdf"_s), "x");
        QVERIFY(!result);
        QVERIFY(QFileInfo(path(u"folder.pdf"_s)).isDir());
    }

    // Without the right to write a file or its folder (a user, not the
    // administrator), nothing changes.
    void aReadOnlyFileOrFolderIsRefused()
    {
        if (::geteuid() == 0)
            QSKIP("the administrator may write every file");
        put(path(u"locked.ini"_s), "old");
        // The folder is still writable, and for a rename POSIX asks only for that. The writer
        // therefore has to respect the file's own permissions by itself.
        QVERIFY(::chmod(QFile::encodeName(path(u"locked.ini"_s)).constData(), 0444) == 0);
        QVERIFY(!platform::writeFileSafely(path(u"locked.ini"_s), "new"));
        QCOMPARE(contents(path(u"locked.ini"_s)), QByteArray("old"));
        // Now the file cannot even be read. A settings write that took it for empty would put one
        // key in the place of all the old content.
        QVERIFY(::chmod(QFile::encodeName(path(u"locked.ini"_s)).constData(), 0000) == 0);
        QVERIFY(!platform::IniFile(path(u"locked.ini"_s)).writeString(u"A"_s, u"B"_s, u"C"_s));
        // Made readable again, or the comparison below would get no bytes.
        QVERIFY(::chmod(QFile::encodeName(path(u"locked.ini"_s)).constData(), 0644) == 0);
        QCOMPARE(contents(path(u"locked.ini"_s)), QByteArray("old"));
    }
#endif
};

// Unlike the guiless variant, QTEST_MAIN creates the GUI or widgets application when the test is
// built with those modules.
QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
