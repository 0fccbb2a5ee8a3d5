#include <QtTest>

#include "tests/LinkedCopy.h"

#include "tests/WithoutFonts.h"
#include "cli/Cli.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The real data the build puts into the program's folder.
const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

struct Result
{
    int status = -1;
    QString out;
    QString err;
};

Result runCli(const QStringList &args, const QString &programFolder, const QString &workingFolder)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    cli::Environment env{programFolder, workingFolder, QDate(2024, 3, 5)};
    r.status = cli::run(args, env, out, err);
    return r;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's folder as built, linked file by file, but for one file
// written in its place.
struct ProgramFolder
{
    QTemporaryDir dir;

    ProgramFolder(const QString &replaced, const QByteArray &bytes)
    {
        const QDir built(kProgramFolder);
        for (const QString &name : built.entryList(QDir::Files)) {
            if (name != replaced)
                QVERIFY(testsupport::linkOrCopy(built.filePath(name), dir.filePath(name)));
        }
        QFile file(dir.filePath(replaced));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QString path() const { return dir.path(); }
};

const QStringList kCoinFromDecember2569{u"coin"_s,  u"--stem"_s,  u"1"_s,  u"--branch"_s, u"1"_s,
                                        u"--year"_s, u"2569"_s,   u"--month"_s, u"12"_s,   u"--day"_s,
                                        u"01"_s};

} // namespace

// Damaged data met by the command: a calendar file cut short, a picture cut
// short, no font for the report's Thai text. Each ends the command with
// status 1 and one line that names what is wrong, and writes nothing.
class TestCliDataFaults : public QObject
{
    Q_OBJECT

private slots:
    // Calendar2.TXT cut at a line end after 4 December 2569: the search
    // does not take it for the end of the data and write one time of six.
    void aCalendarFileCutShortIsDamagedData()
    {
        QByteArray calendar = contents(kProgramFolder + u"/Calendar2.TXT"_s);
        const qsizetype day = calendar.indexOf("\r\n2569 12 05 ");
        QVERIFY(day > 0);
        calendar.truncate(day + 2);
        ProgramFolder folder(u"Calendar2.TXT"_s, calendar);
        QTemporaryDir out;
        const Result r =
            runCli(QStringList(kCoinFromDecember2569) << u"--ics"_s << u"c.ics"_s << u"--pdf"_s << u"c.pdf"_s,
                   folder.path(), out.path());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: แฟ้มปฏิทิน \"Calendar2.TXT\" ถูกตัดสั้น: วันสุดท้ายในแฟ้มคือ"
                                  " 4 ธันวาคม 2569"_s),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(u"(the calendar file Calendar2.TXT is cut short: its last day is 4 December 2569 B.E."_s),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The coin's branch picture cut at many lengths: every cut is refused
    // and named, nothing is written; the whole file makes the envelope.
    void aPictureCutShortIsRefused_data()
    {
        QTest::addColumn<qsizetype>("length"); // -1: the whole file, -2: all but its last byte
        QTest::newRow("100 bytes") << qsizetype(100);
        QTest::newRow("1,000 bytes") << qsizetype(1000);
        QTest::newRow("half") << qsizetype(55542 / 2);
        QTest::newRow("all but 1,000 bytes") << qsizetype(55542 - 1000);
        QTest::newRow("all but the last byte") << qsizetype(-2);
        QTest::newRow("whole") << qsizetype(-1);
    }

    void aPictureCutShortIsRefused()
    {
        QFETCH(qsizetype, length);
        QByteArray picture = contents(kProgramFolder + u"/BS1.bmp"_s);
        QVERIFY(picture.size() > 1000);
        if (length == -2)
            picture.chop(1);
        else if (length >= 0)
            picture.truncate(length);
        ProgramFolder folder(u"BS1.bmp"_s, picture);
        QTemporaryDir out;
        const Result r = runCli(QStringList(kCoinFromDecember2569) << u"--pdf"_s << u"envelope.pdf"_s, folder.path(),
                                out.path());
        if (length == -1) {
            QVERIFY2(r.status == 0, qPrintable(r.err));
            QVERIFY(contents(out.filePath(u"envelope.pdf"_s)).startsWith("%PDF-"));
            return;
        }
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: ไฟล์ภาพ \"BS1.bmp\" เสียหาย ใช้ไม่ได้ (The picture file \"BS1.bmp\""
                                  " is damaged: "_s),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(!QFileInfo::exists(out.filePath(u"envelope.pdf"_s)));
    }

    // Without any font (an empty font configuration) the report's Thai
    // text would print as boxes: the program says which font package to
    // install and writes nothing.
    void withoutAThaiFontNothingIsWritten()
    {
#ifdef Q_OS_WIN
        QSKIP("fonts are hidden from a child process through fontconfig's environment, which Windows has not");
#endif
        QTemporaryDir dir;
        QProcess cli;
        cli.setProcessEnvironment(testenv::withoutFonts(dir.path()));
        cli.setWorkingDirectory(dir.path());
        cli.start(kProgramFolder + u"/zuvuruv-cli"_s, QStringList(kCoinFromDecember2569) << u"--pdf"_s << u"c.pdf"_s);
        QVERIFY(cli.waitForFinished(60000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY2(err.contains(u"zuvuruv-cli: ไม่มีแบบอักษรภาษาไทยสำหรับพิมพ์รายงาน"_s), qPrintable(err));
        QVERIFY2(err.contains(u"install the font package fonts-thai-tlwg"_s), qPrintable(err));
        QVERIFY(!QFileInfo::exists(dir.filePath(u"c.pdf"_s)));
    }
};

QTEST_MAIN(TestCliDataFaults)
#include "tst_cli_datafaults.moc"
