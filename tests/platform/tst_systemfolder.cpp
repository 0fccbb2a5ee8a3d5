#include <QtTest>

#include "platform/SystemFolder.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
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
        QTest::newRow("current directory first, any case") << u"HOROSCOPE.INI"_s << u"cwd/Horoscope.INI"_s;
        QTest::newRow("relative path as given") << u"data/CAL1.TXT"_s << u"cwd/data/cal1.txt"_s;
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
        const QString expected = found.isEmpty() ? QString() : QDir(m_root.path()).filePath(found);
        QCOMPARE(platform::searchDataFile(name), expected);
    }

    void absolutePath()
    {
        const QString abs = QDir(m_root.path()).filePath(u"elsewhere/ABS.txt"_s);
        QCOMPARE(platform::searchDataFile(abs), QDir(m_root.path()).filePath(u"elsewhere/abs.txt"_s));
    }

    void pathInFolderKeepsTheFilesOwnCase()
    {
        const QString system = QDir(m_root.path()).filePath(u"system"_s);
        QCOMPARE(platform::systemFilePath(u"horoscope.ini"_s), system + u"/HOROSCOPE.INI"_s);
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
        write("other");
        QVERIFY(platform::fileStamp(path) != first);
        QVERIFY(QFile::link(path, root.filePath(u"elsewhere/link.bin"_s)));
        QCOMPARE(platform::fileStamp(root.filePath(u"elsewhere/link.bin"_s)), platform::fileStamp(path));
        QVERIFY(!platform::fileStamp(root.filePath(u"elsewhere"_s)));
        QVERIFY(!platform::fileStamp(root.filePath(u"elsewhere/missing.bin"_s)));
        QVERIFY(!platform::fileStamp(QString()));
    }

    void defaultSystemFolderIsTheFamilysOwn()
    {
        platform::setSystemFolder(QString());
        QVERIFY(platform::systemFolder().endsWith(u"/TOVANE"_s));
        platform::setSystemFolder(QDir(m_root.path()).filePath(u"system"_s));
    }
};

QTEST_GUILESS_MAIN(TestSystemFolder)
#include "tst_systemfolder.moc"
