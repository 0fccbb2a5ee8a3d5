/*
 * Checks reading and writing of settings files by comparing whole files byte for byte before and
 * after each call. Most tests put fixed bytes into a temporary folder, let an IniFile work on that
 * path and then look at the file, at the value read back or at the cause of a failure. One test
 * runs two helper processes against a single file to see that neither loses the other's keys.
 * Tests that change something process-wide, such as the current folder or the system folder, have
 * to put it back themselves, since the later slots run in the same process.
 */
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/IniFile.h"
#include "platform/SystemFolder.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using platform::IniFile;

namespace {

// Gives no bytes both for an empty file and for one that cannot be opened, so a comparison with
// expected content also fails when the file is not there.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because QVERIFY leaves a failing function with a plain return. The file is
// closed, and so flushed, when the function ends.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// One temporary folder serves all slots of the class and goes with the object; the tests that list
// a folder's entries make one of their own.
class TestIniFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fixture(const QByteArray &bytes)
    {
        // The counter lives as long as the process, so each call gets a new name (f1.ini, f2.ini
        // and so on) and no row meets a file that an earlier one wrote.
        static int n = 0;
        const QString path = m_dir.filePath(u"f%1.ini"_s.arg(++n));
        writeBytes(path, bytes);
        return path;
    }

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Shared by the first rows: two sections, CRLF endings and blanks around one key's equals
        // sign and value.
        const QByteArray basic("[Options]\r\nLandscape=True\r\nCenterOnPage = False \r\n[DIR]\r\nCurrent=C:\\TOVANE\r\n");
        QTest::newRow("plain") << basic << u"Options"_s << u"Landscape"_s << u"True"_s;
        QTest::newRow("blanks trimmed") << basic << u"Options"_s << u"CenterOnPage"_s << u"False"_s;
        // Section and key names are compared without regard to case, but the value comes back as
        // it is written in the file.
        QTest::newRow("section case") << basic << u"options"_s << u"Landscape"_s << u"True"_s;
        QTest::newRow("key case") << basic << u"DIR"_s << u"current"_s << u"C:\\TOVANE"_s;
        // A key counts only within its own section. The expected null string equals an empty one
        // in Qt, so these rows do not tell an absent key from an empty value.
        QTest::newRow("key in another section") << basic << u"DIR"_s << u"Landscape"_s << QString();
        QTest::newRow("missing section") << basic << u"Application"_s << u"Run"_s << QString();
        QTest::newRow("missing key") << basic << u"DIR"_s << u"CDDrive"_s << QString();
        // Lines before the first section header belong to no section and are not found under any
        // name asked for here.
        QTest::newRow("no sections at all") << QByteArray("Run=True\nCurrent=x\n") << u"Application"_s
                                            << u"Run"_s << QString();
        QTest::newRow("lf endings") << QByteArray("[A]\nk=v\n") << u"A"_s << u"k"_s << u"v"_s;
        QTest::newRow("thai value") << QByteArray("[A]\nk=\xa1\xa2\n") << u"A"_s << u"k"_s << u"กข"_s;
        // A line with unassigned bytes must not stop the reader before the good line that follows
        // it.
        QTest::newRow("bytes outside the code page")
            << QByteArray("[A]\nbad=\xdb\xff\nk=v\n") << u"A"_s << u"k"_s << u"v"_s;
        // The key looked for stands behind a line of 200000 characters, so a reader with a fixed
        // line length would cut that line and could miss the key.
        QTest::newRow("very long line")
            << (QByteArray("[A]\nlong=") + QByteArray(200000, 'x') + QByteArray("\nk=v\n"))
            << u"A"_s << u"k"_s << u"v"_s;
        QTest::newRow("empty file") << QByteArray() << u"A"_s << u"k"_s << QString();
    }

    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(IniFile(fixture(file)).readString(section, key), value);
    }

    void missingFileReadsEmpty()
    {
        const IniFile ini(m_dir.filePath(u"none.ini"_s));
        // Making an IniFile and reading from it must not need the file; an absent one reads like
        // an empty one.
        QVERIFY(!ini.exists());
        QCOMPARE(ini.readString(u"DIR"_s, u"Current"_s), QString());
    }

    // A write rewrites the key's own line only; every other byte stays.
    void writes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << QByteArray() << u"Application"_s << u"Run"_s << u"True"_s
                                  << QByteArray("[Application]\r\nRun=True\r\n");
        // The changed line takes the caller's spelling and loses its blanks, "run = False"
        // becoming "Run=True". The section header keeps its own spelling, the line its LF ending
        // and the comment its unassigned byte.
        QTest::newRow("replace, other lines kept")
            << QByteArray("; note \xdb\n[application]\nrun = False\nOther=1\n")
            << u"Application"_s << u"Run"_s << u"True"_s
            << QByteArray("; note \xdb\n[application]\nRun=True\nOther=1\n");
        // The new key goes right behind x=1 and before the blank line, so the gap between the
        // sections stays where it was.
        QTest::newRow("new key after the section's last entry")
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << u"a"_s << u"k"_s << u"v"_s
            << QByteArray("[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\ny=2\r\n");
        // The last line gets a break first, or the header would be glued to "x=1". New lines end
        // in CRLF even though this file uses LF.
        QTest::newRow("new section at the end, unterminated last line")
            << QByteArray("[A]\nx=1") << u"DIR"_s << u"Current"_s << u"/opt/z"_s
            << QByteArray("[A]\nx=1\r\n[DIR]\r\nCurrent=/opt/z\r\n");
        QTest::newRow("thai value")
            << QByteArray() << u"A"_s << u"k"_s << u"กข"_s << QByteArray("[A]\r\nk=\xa1\xa2\r\n");
        // Written as it is, the value would open a section and set Run in it; with its breaks
        // turned into blanks it stays one line.
        QTest::newRow("line break in the value cannot forge keys")
            << QByteArray("[DIR]\r\n") << u"DIR"_s << u"Current"_s << u"/a\n[Application]\nRun=x"_s
            << QByteArray("[DIR]\r\nCurrent=/a [Application] Run=x\r\n");
    }

    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        // No bytes before means no file and, for the first such row, no folder either, so the
        // write has to make "sub" as well. The row's name goes into the file name with its blanks
        // replaced: "new file" gives sub/newnew_file.ini.
        const QString path = before.isEmpty() ? m_dir.filePath(u"sub/new%1.ini"_s.arg(QLatin1StringView(QTest::currentDataTag())).replace(u' ', u'_'))
                                              : fixture(before);
        const IniFile ini(path);
        QVERIFY(ini.writeString(section, key, value));
        QCOMPARE(readBytes(path), after);
        // Reading back gives the value that was stored, which differs from the one passed in
        // wherever a line break became a blank.
        QCOMPARE(ini.readString(section, key), value.replace(u'\n', u' '));
    }

    // Several keys go in one write, all or none; a write that changes
    // nothing leaves the file untouched (a read-only one included).
    void severalKeysInOneWrite()
    {
        const QString path = fixture("[Application]\r\nRun=False\r\n");
        const IniFile ini(path);
        // One entry replaces a line and the other adds a whole section; both must arrive by the
        // same call.
        QVERIFY(ini.writeStrings({{u"Application"_s, u"Run"_s, u"True"_s}, {u"DIR"_s, u"Current"_s, u"C:\\Z"_s}}));
        QCOMPARE(readBytes(path), QByteArray("[Application]\r\nRun=True\r\n[DIR]\r\nCurrent=C:\\Z\r\n"));

        const QByteArray before = readBytes(path);
        QVERIFY(!ini.writeStrings({{u"DIR"_s, u"Current"_s, u"D:\\"_s}, {u"Bad\nSection"_s, u"Key"_s, u"x"_s}}));
        QCOMPARE(readBytes(path), before);

        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        // The key already has this value, so success is expected although the file may not be
        // written.
        QVERIFY(ini.writeStrings({{u"Application"_s, u"Run"_s, u"True"_s}}));
        QCOMPARE(readBytes(path), before);
        // The right to write comes back at the end, because Windows does not delete read-only
        // files when the temporary folder is cleared.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    // A system folder that cannot be made (a file stands in its place):
    // the write reports failure and damages nothing.
    void unwritableFolderFailsQuietly()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(u"TOVANE"_s);
        // A plain file under the folder's name makes creating the folder impossible for every
        // user, root included, without touching any permissions.
        writeBytes(blocker, "not a folder");
        const IniFile ini(blocker + u"/TovaneAuspice.ini"_s);
        const platform::WriteResult written = ini.writeString(u"Application"_s, u"Run"_s, u"True"_s);
        QVERIFY(!written);
        // The cause is the folder that could not be made, in the system's
        // words, not a missing lock file.
        QVERIFY2(written.error().startsWith(u"Cannot create the folder %1: "_s.arg(QDir::toNativeSeparators(blocker))),
                 qPrintable(written.error()));
        // Going on after the failed folder would only bring up a later error about a path that
        // does not exist, which would hide the real cause.
        QVERIFY2(!written.error().contains(u"No such file"_s), qPrintable(written.error()));
        QCOMPARE(ini.readString(u"Application"_s, u"Run"_s), QString());
        QCOMPARE(readBytes(blocker), QByteArray("not a folder"));
    }

#ifdef Q_OS_UNIX
    // A settings folder that may not be written, or whose parent may not:
    // the cause names the folder and says permission is denied. (Root may
    // write anywhere, so only another user can see it.)
    void readOnlyFolderGivesItsTrueCause_data()
    {
        QTest::addColumn<QString>("settings"); // relative to the read-only folder
        QTest::addColumn<QString>("cause");    // the folder named, relative to it
        // The %1 is filled with the read-only folder. In the first row the settings file would go
        // straight into it, in the second a new folder would have to be made there first.
        QTest::newRow("the settings folder is read-only") << u"TovaneAuspice.ini"_s << u"The folder %1 cannot be written to"_s;
        QTest::newRow("its parent is read-only") << u"TOVANE/TovaneAuspice.ini"_s << u"Cannot create the folder %1/TOVANE"_s;
    }

    void readOnlyFolderGivesItsTrueCause()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QFETCH(QString, settings);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"config"_s);
        QVERIFY(QDir().mkpath(folder));
        // Read and execute without write: the folder can be entered and listed, but nothing can be
        // made in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const platform::WriteResult written = IniFile(folder + u'/' + settings).writeString(u"A"_s, u"B"_s, u"C"_s);
        // Comes before the checks, because a failing QVERIFY returns at once and would leave a
        // folder that the cleanup cannot change.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QVERIFY2(written.error().startsWith(cause.arg(QDir::toNativeSeparators(folder))), qPrintable(written.error()));
        QVERIFY2(written.error().endsWith(u"Permission denied"_s), qPrintable(written.error()));
    }
#endif

    // Without a system folder nothing is written anywhere, and the cause
    // says there is none.
    void noSystemFolderWritesNothing()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // An empty path could be taken as relative to the current folder. With an empty folder as
        // the current one, a stray file would show in the listing below.
        QDir::setCurrent(dir.path());
        const platform::WriteResult written = IniFile(QString()).writeString(u"A"_s, u"B"_s, u"C"_s);
        // Restored before the first check that can return early, so that the later tests do not
        // run inside a deleted folder.
        QDir::setCurrent(previous);
        QVERIFY(!written);
        QCOMPARE(written.error(), platform::noSystemFolderCause());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Two processes writing one settings file at the same time, each its
    // own keys, one write per key: every key of both is in the file, and no
    // lock or temporary file is left beside it. A lock file that a killed
    // process left behind holds nobody up.
    void twoWritersKeepEachOthersKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"TovaneAuspice.ini"_s);
        writeBytes(path, "[Options]\r\nLandscape=True\r\n");
        // The lock file is there but no process holds it, so its mere existence must not count as
        // a lock. The listing at the end expects it to be gone too.
        writeBytes(dir.filePath(u".TovaneAuspice.ini.lock"_s), QByteArray());
        constexpr int kKeys = 150;
        QProcess a, b;
        // Both processes start before either is waited for, so their writes overlap. Each write
        // reads the whole file and puts it back, so without a lock one process would overwrite
        // keys the other had just added.
        a.start(QStringLiteral(SAFEFILE_HELPER), {u"settings"_s, path, u"A"_s, QString::number(kKeys)});
        b.start(QStringLiteral(SAFEFILE_HELPER), {u"settings"_s, path, u"B"_s, QString::number(kKeys)});
        for (QProcess *p : {&a, &b}) {
            // Up to two minutes for each process, as every key is a complete write of its own.
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, p->readAllStandardError().constData());
        }
        const IniFile ini(path);
        // Collects all lost keys instead of stopping at the first one, so that a failure shows how
        // many are gone and from which writer.
        QStringList missing;
        for (const QString &name : {u"A"_s, u"B"_s}) {
            for (int i = 0; i < kKeys; ++i) {
                // Follows the helper's rule: key number 4 of writer A is A4 in Section1, as 4 % 3
                // is 1, with the value 4.
                if (ini.readString(u"Section%1"_s.arg(i % 3), name + QString::number(i)) != QString::number(i))
                    missing << name + QString::number(i);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        QCOMPARE(ini.readString(u"Options"_s, u"Landscape"_s), u"True"_s);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"TovaneAuspice.ini"_s});
    }

    void systemFolderNameIgnoresCase()
    {
        QTemporaryDir dir;
        // The system folder is a setting of the whole process, so it is cleared again at the end
        // of this test.
        platform::setSystemFolder(dir.path());
        writeBytes(dir.filePath(u"tovaneauspice.ini"_s), "[DIR]\r\nCurrent=/x\r\n");
        const IniFile ini = IniFile::inSystemFolder(u"TovaneAuspice.ini"_s);
        QCOMPARE(ini.readString(u"DIR"_s, u"Current"_s), u"/x"_s);
        QVERIFY(ini.writeString(u"Application"_s, u"Run"_s, u"True"_s));
        // The write must go to the file found under the other spelling. On a file system that
        // tells case apart, a second file would otherwise stand beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"tovaneauspice.ini"_s});
        platform::setSystemFolder(QString());
    }
};

// A QCoreApplication is enough here: the tests use files and processes but no windows.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
