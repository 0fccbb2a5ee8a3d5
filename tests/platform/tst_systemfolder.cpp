/*
 * Exercises the platform functions that find data files, name files in the system folder, stamp a
 * file's state and derive the default system folder from the environment. initTestCase() builds a
 * small tree in a temporary folder, makes one part the current directory and another the system
 * folder, and the searches then run against that tree. Both settings belong to the whole process,
 * so a test that changes the system folder sets the tree's one again for the tests that follow,
 * and cleanupTestCase() undoes both.
 */
#include <QtTest>

#include "platform/SystemFolder.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
// Creates an empty file; its folder must already exist, since open() makes none. QVERIFY returns
// from the function it stands in, which is why this helper returns void.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

// The data-file search: the name as given, the current directory, the
// system folder; names match without regard to letter case.
class TestSystemFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_oldCwd;

private slots:
    void initTestCase()
    {
        QDir root(m_root.path());
        QVERIFY(root.mkpath(u"cwd/data"_s));
        QVERIFY(root.mkpath(u"system"_s));
        QVERIFY(root.mkpath(u"elsewhere"_s));
        touch(root.filePath(u"cwd/Horoscope.INI"_s));
        touch(root.filePath(u"cwd/data/cal1.txt"_s));
        touch(root.filePath(u"system/HOROSCOPE.INI"_s));
        touch(root.filePath(u"system/only-in-system.txt"_s));
        touch(root.filePath(u"system/cal1.txt"_s));
        touch(root.filePath(u"elsewhere/abs.txt"_s));
        QVERIFY(root.mkpath(u"cwd/folder.txt"_s)); // a folder is never a data file
        // Saved before the switch, as cleanupTestCase() must leave the temporary folder before
        // m_root's destructor removes it.
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(root.filePath(u"cwd"_s));
        platform::setSystemFolder(root.filePath(u"system"_s));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_oldCwd);
        platform::setSystemFolder(QString());
    }

    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // relative to the temporary root
        // The system folder holds this exact spelling, yet the copy in cwd wins: the order of the
        // folders counts for more than an exact match of case.
        QTest::newRow("current directory first, any case") << u"HOROSCOPE.INI"_s << u"cwd/Horoscope.INI"_s;
        QTest::newRow("relative path as given") << u"data/CAL1.TXT"_s << u"cwd/data/cal1.txt"_s;
        // The folder part is dropped for the system folder: nodir/cal1.txt is found as
        // system/cal1.txt.
        QTest::newRow("missing sub-folder falls back to the system folder")
            << u"nodir/cal1.txt"_s << u"system/cal1.txt"_s;
        QTest::newRow("system folder last") << u"Only-In-System.TXT"_s << u"system/only-in-system.txt"_s;
        QTest::newRow("nowhere") << u"missing.txt"_s << QString();
        QTest::newRow("empty name") << QString() << QString();
        QTest::newRow("a folder is not a file") << u"folder.txt"_s << QString();
    }

    void search()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        // An empty found means no result. It is kept apart because filePath() with an empty name
        // gives the root folder itself, not an empty string.
        const QString expected = found.isEmpty() ? QString() : QDir(m_root.path()).filePath(found);
        QCOMPARE(platform::searchDataFile(name), expected);
    }

    void absolutePath()
    {
        // elsewhere is neither the current directory nor the system folder, so only the path as
        // given can lead there; the case of its last part is still corrected from ABS.txt to
        // abs.txt.
        const QString abs = QDir(m_root.path()).filePath(u"elsewhere/ABS.txt"_s);
        QCOMPARE(platform::searchDataFile(abs), QDir(m_root.path()).filePath(u"elsewhere/abs.txt"_s));
    }

    void pathInFolderKeepsTheFilesOwnCase()
    {
        const QString system = QDir(m_root.path()).filePath(u"system"_s);
        QCOMPARE(platform::systemFilePath(u"horoscope.ini"_s), system + u"/HOROSCOPE.INI"_s);
        // No such file exists, so the name comes back as asked, joined to the folder; a file still
        // to be created thus gets a path.
        QCOMPARE(platform::systemFilePath(u"New.ini"_s), system + u"/New.ini"_s);
    }

    // The stamp tells a rewritten file from the one seen before, even one
    // of the same length; a link has its file's stamp; a folder or nothing
    // has none.
    void fileStampFollowsTheFile()
    {
        const QDir root(m_root.path());
        const QString path = root.filePath(u"elsewhere/stamped.bin"_s);
        const auto write = [&](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        write("first");
        const auto first = platform::fileStamp(path);
        QVERIFY(first);
        QCOMPARE(first->size, 5);
        QCOMPARE(platform::fileStamp(path), first);
        QThread::msleep(20); // past the file system's clock tick
        // "first" and "other" are both 5 bytes long, so the size alone cannot tell them apart and
        // the stamps must differ in something else.
        write("other");
        QVERIFY(platform::fileStamp(path) != first);
#ifdef Q_OS_UNIX
        // Through a symbolic link (Windows makes shortcuts instead).
        QVERIFY(QFile::link(path, root.filePath(u"elsewhere/link.bin"_s)));
        QCOMPARE(platform::fileStamp(root.filePath(u"elsewhere/link.bin"_s)), platform::fileStamp(path));
#endif
        QVERIFY(!platform::fileStamp(root.filePath(u"elsewhere"_s)));
        QVERIFY(!platform::fileStamp(root.filePath(u"elsewhere/missing.bin"_s)));
        QVERIFY(!platform::fileStamp(QString()));
    }

#ifndef Q_OS_WIN
    void defaultSystemFolderIsTheFamilysOwn()
    {
        platform::setSystemFolder(QString());
        QVERIFY(platform::systemFolder().endsWith(u"/TOVANE"_s));
        platform::setSystemFolder(QDir(m_root.path()).filePath(u"system"_s));
    }
#endif

#ifdef Q_OS_UNIX
    // The configuration folder comes from XDG_CONFIG_HOME, then HOME, then
    // the user database; an unset, relative or root HOME never gives
    // "//.config" or a folder relative to the current directory.
    void systemFolderFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("xdg"); // "-": unset
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("folder"); // "*": the user database's home
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/config") << QByteArray("/h") << u"/x/config/TOVANE"_s;
        QTest::newRow("a relative XDG_CONFIG_HOME is none") << QByteArray("rel") << QByteArray("/h")
                                                            << u"/h/.config/TOVANE"_s;
        QTest::newRow("HOME") << QByteArray("-") << QByteArray("/h/") << u"/h/.config/TOVANE"_s;
        QTest::newRow("HOME unset") << QByteArray("-") << QByteArray("-") << u"*"_s;
        QTest::newRow("HOME empty") << QByteArray("") << QByteArray("") << u"*"_s;
        QTest::newRow("HOME is the root") << QByteArray("-") << QByteArray("/") << u"*"_s;
        QTest::newRow("a relative HOME") << QByteArray("-") << QByteArray("home") << u"*"_s;
    }

    void systemFolderFromTheEnvironment()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, folder);
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        // qgetenv() gives an empty array both for an unset and for an empty variable, so whether
        // it was set is kept separately.
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        const bool hadHome = qEnvironmentVariableIsSet("HOME");
        const auto set = [](const char *name, const QByteArray &value) {
            if (value == "-")
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("XDG_CONFIG_HOME", xdg);
        set("HOME", home);
        // Reset after the environment is changed, so that the default is worked out from the row's
        // values. Both results are read before the variables are put back, and compared only
        // afterwards, because a failing QCOMPARE returns at once and would leave the changed
        // environment to later tests.
        platform::setSystemFolder(QString());
        const QString found = platform::systemFolder();
        const QString file = platform::systemFilePath(u"TovaneAuspice.ini"_s);
        set("XDG_CONFIG_HOME", hadXdg ? oldXdg : QByteArray("-"));
        set("HOME", hadHome ? oldHome : QByteArray("-"));
        platform::setSystemFolder(QDir(m_root.path()).filePath(u"system"_s));

        if (folder != u"*"_s) {
            QCOMPARE(found, folder);
            QCOMPARE(file, folder + u"/TovaneAuspice.ini"_s);
            return;
        }
        // The user database's home, or no folder at all: never the root's
        // ".config", never relative.
        if (found.isEmpty()) {
            // Without a system folder there is no path either, rather than a bare file name that
            // would land in the current directory.
            QCOMPARE(file, QString());
            return;
        }
        QVERIFY2(QDir::isAbsolutePath(found) && !found.startsWith(u"//"_s) && found != u"/.config/TOVANE"_s,
                 qPrintable(found));
        QVERIFY2(found.endsWith(u"/.config/TOVANE"_s), qPrintable(found));
    }
#endif
};

QTEST_GUILESS_MAIN(TestSystemFolder)
#include "tst_systemfolder.moc"
