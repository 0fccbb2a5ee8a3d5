/*
 * Tests the command line of zuvuruv-cli: which calls it refuses, what it prints as JSON and which
 * PDF and calendar files it leaves behind. runCli() calls cli::run in the test's own process, with
 * both text streams collected in a Result, while two tests start the built program to see its real
 * streams. The status carries the main distinction: 0 for success, 2 for a call refused for its
 * arguments, 1 for a call that failed on its data or its output files. Argument lists come from
 * small builders that with() and without() alter one option at a time. Tests that write work in
 * temporary folders of their own, so the built program folder is only read.
 */
#include <QtTest>

#include "tests/LinkedCopy.h"

#include "auspice/AuspiceState.h"
#include "coin/CoinState.h"
#include "cli/Cli.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct Result
{
    // Stays -1 until cli::run has returned, a value that none of the expected statuses 0, 1 and 2
    // can be mistaken for.
    int status = -1;
    QString out;
    QString err;
    // Text that is not a JSON object gives an empty object here, and a name that is absent reads
    // as an empty string. An expected empty value therefore matches an absent name too; the
    // comparisons of fields.size() cover that gap for the fields.
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

// The real data the build puts into the program's folder.
const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// Runs one command in this process. The working folder is handed over as a value, so the process's
// own current folder stays unchanged, and the date is fixed at 5 March 2024 so that no result
// hangs on the day of the test run.
Result runCli(const QStringList &args, const QString &programFolder = kProgramFolder,
              const QString &workingFolder = QDir::tempPath(), QIODevice *standardOutput = nullptr)
{
    // Declared before the two streams because they write straight into its strings and must be
    // destroyed first.
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    cli::Environment env{programFolder, workingFolder, QDate(2024, 3, 5)};
    // A channel apart from the text stream out: a PDF or calendar sent to standard output arrives
    // here as raw bytes, while the JSON, help and version texts arrive in Result::out. Null unless
    // a test passes a buffer.
    env.standardOutput = standardOutput;
    r.status = cli::run(args, env, out, err);
    return r;
}

// A file that cannot be opened and a file of zero bytes both give an empty array, so callers
// compare with text that is not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. A failing check in here is recorded against the running test
// but returns only from this helper, not from the test that called it.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in a folder, hidden ones (a temporary file left behind) too.
QStringList entries(const QString &folder)
{
    // The dot entries are left out so that an empty folder compares equal to an empty list. Only
    // the folder's own level is read, so a test that cares about a subfolder asks for it
    // separately.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Fixes the order, so that two snapshots can be compared as plain lists.
    names.sort();
    return names;
}

// A valid auspice call except that it asks for no output, which alone makes it a refused one;
// callers append --json or --pdf. After the command word, options and values strictly alternate,
// and with() and without() rely on that.
QStringList baseArgs()
{
    return {u"auspice"_s,   u"--back"_s,    u"45"_s,   u"--prominent"_s, u"45"_s,
            u"--perform"_s, u"45"_s,        u"--person1"_s, u"01"_s,     u"--person2"_s,
            u"none"_s,      u"--year"_s,    u"2567"_s, u"--date"_s,      u"2024-03-05"_s};
}

// Works on its own copy of the list. An option already present keeps its place and gets the new
// value: "--year" "2567" becomes "--year" "2600". An absent one is appended with its value, as
// with --groom-father in the marriage rows. A present option must have a value after it.
QStringList with(QStringList args, const QString &option, const QString &value)
{
    const qsizetype i = args.indexOf(option);
    if (i >= 0)
        args[i + 1] = value;
    else
        args << option << value;
    return args;
}

// Removes the option together with its value, two entries, so that the rest still alternates. The
// option must be in the list.
QStringList without(QStringList args, const QString &option)
{
    const qsizetype i = args.indexOf(option);
    args.remove(i, 2);
    return args;
}

// One call of each command that takes --pdf and --ics together.
QStringList coinArgs()
{
    // Stem 1 and branch 1 from 1 January 2548, with no output option yet. The tests with a
    // calendar index of their own spell out the same year 2548, which their entries are built
    // around.
    return {u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s, u"2548"_s,
            u"--month"_s, u"01"_s, u"--day"_s, u"01"_s};
}

QStringList auspiceWithDates()
{
    // The ranges are written in Gregorian years although --year is 2567; the two lie 543 apart,
    // 2567 − 543 = 2024. The single --date of baseArgs() stays in the call beside the range.
    return QStringList(baseArgs()) << u"--dates"_s << u"2024-03-01:2024-04-30"_s;
}

QStringList marriageWithDates()
{
    return {u"marriage"_s, u"--groom"_s, u"2510"_s, u"--bride"_s, u"2513"_s, u"--dates"_s,
            u"2024-01-01:2024-12-31"_s};
}

// A refused call: status 2, one line on the error stream that names the
// option and shows no control character, nothing on the output.
void verifyRefused(const Result &r, const QString &option)
{
    QCOMPARE(r.status, 2);
    // The colon right after the option makes this an exact match of the name: a message about a
    // longer option that merely begins the same way does not pass.
    QVERIFY2(r.err.startsWith(u"zuvuruv-cli: "_s + option + u": "_s), qPrintable(r.err));
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY(r.out.isEmpty());
    // Only the last character is left out of the loop. As the text holds exactly one line break,
    // and a line break anywhere earlier would be met here as a control character, the two checks
    // together show that the message ends with it. The text cannot be empty at this point, which
    // chopped(1) needs.
    for (QChar c : r.err.chopped(1))
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(r.err));
}

} // namespace

// Qt Test calls each private slot as a test. A slot named X_data() is not a test itself but fills
// the table for X(), which then runs once per row and reads the columns by name with QFETCH, so
// column names and types must agree in both. The tests share no members, so each can be run alone.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Each row spoils one thing in an otherwise accepted call, so the option named in the message
    // can only be the spoiled one. The second column is the text expected between the program's
    // name and the colon; when two options are at odds it is both, joined by a slash.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("option");
        const QStringList json = baseArgs() << u"--json"_s;
        QTest::newRow("year outside the list") << with(json, u"--year"_s, u"2600"_s) << u"--year"_s;
        // A blank in front is not trimmed away: values are taken exactly as they were typed.
        QTest::newRow("year with a blank") << with(json, u"--year"_s, u" 2567"_s) << u"--year"_s;
        // Equal in number to the accepted 45 but spelled differently, so this row shows that the
        // text counts and not its numeric value.
        QTest::newRow("degree 45.0") << with(json, u"--back"_s, u"45.0"_s) << u"--back"_s;
        QTest::newRow("degree 360") << with(json, u"--prominent"_s, u"360"_s) << u"--prominent"_s;
        QTest::newRow("degree not a number") << with(json, u"--perform"_s, u"abc"_s) << u"--perform"_s;
        QTest::newRow("person 13") << with(json, u"--person1"_s, u"13"_s) << u"--person1"_s;
        QTest::newRow("person 1 digit") << with(json, u"--person1"_s, u"1"_s) << u"--person1"_s;
        // An empty value does not mean "no second person"; the word for that is "none", as in
        // baseArgs().
        QTest::newRow("person 2 empty") << with(json, u"--person2"_s, QString()) << u"--person2"_s;
        QTest::newRow("person 2 00") << with(json, u"--person2"_s, u"00"_s) << u"--person2"_s;
        QTest::newRow("missing year") << without(json, u"--year"_s) << u"--year"_s;
        QTest::newRow("unknown option") << (QStringList(json) << u"--foo"_s << u"1"_s) << u"--foo"_s;
        // With neither output chosen there is no single option to blame, so the pair is named.
        QTest::newRow("neither json nor pdf") << baseArgs() << u"--json/--pdf"_s;
        QTest::newRow("both json and pdf") << (QStringList(json) << u"--pdf"_s << u"x.pdf"_s)
                                           << u"--json/--pdf"_s;
        QTest::newRow("bad date") << with(json, u"--date"_s, u"2024-13-01"_s) << u"--date"_s;
        QTest::newRow("value with a line break") << with(json, u"--year"_s, u"25\n67\r"_s) << u"--year"_s;
        // Holds an escape character, which a terminal would act on if the message repeated it raw;
        // verifyRefused() checks that no such character gets through.
        QTest::newRow("value with a control") << with(json, u"--back"_s, u"4\x1b[2J5"_s) << u"--back"_s;
        // The option holds a real line break, while the expected text holds a backslash followed
        // by the letter n: the message shows the break in escaped form and so stays on one line.
        QTest::newRow("option with a line break") << (QStringList(json) << u"--x\ny"_s) << u"--x\\ny"_s;
        // With --pdf as the last word its missing value is reported, not the clash with --json
        // that the same call also contains.
        QTest::newRow("missing value") << (QStringList(json) << u"--pdf"_s) << u"--pdf"_s;
        // The wedding command's own inputs.
        const QStringList marriage{u"marriage"_s, u"--groom"_s, u"2510"_s, u"--bride"_s, u"2513"_s, u"--json"_s};
        QTest::newRow("marriage: groom outside the list") << with(marriage, u"--groom"_s, u"2700"_s) << u"--groom"_s;
        // 251 is the beginning of listed years such as 2510 and 2513, so a match by prefix would
        // wrongly accept it.
        QTest::newRow("marriage: bride a prefix") << with(marriage, u"--bride"_s, u"251"_s) << u"--bride"_s;
        // A parent is given with two digits, 03 and not 3. Leaving a parent out altogether is
        // accepted, as marriageWithDates() does.
        QTest::newRow("marriage: parent 3") << with(marriage, u"--groom-father"_s, u"3"_s) << u"--groom-father"_s;
        QTest::newRow("marriage: parent 13") << with(marriage, u"--bride-mother"_s, u"13"_s) << u"--bride-mother"_s;
        QTest::newRow("marriage: parent with a line break")
            << with(marriage, u"--bride-father"_s, u"0\n3"_s) << u"--bride-father"_s;
        QTest::newRow("marriage: missing bride") << without(marriage, u"--bride"_s) << u"--bride"_s;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, option);
        verifyRefused(runCli(args), option);
    }

    // Help and version on standard output with status 0; a call that names
    // no command gets the usage on standard error with status 2.
    void helpVersionAndUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errStart");
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << u"usage: zuvuruv-cli COMMAND"_s << QString();
        // --help is answered even though the options before it do not make a complete call, so it
        // has to be noticed before missing options are reported.
        QTest::newRow("auspice --help") << QStringList{u"auspice"_s, u"--year"_s, u"1"_s, u"--help"_s} << 0
                                        << u"usage: zuvuruv-cli auspice"_s << QString();
        // The expected text runs up to the line break, so the whole line is checked, number
        // included; a change of the program's version must be made here too.
        QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << u"zuvuruv-cli (TOVANE - Zuvuruv) 2.88.0\n"_s
                                   << QString();
        QTest::newRow("nothing") << QStringList() << 2 << QString() << u"usage: zuvuruv-cli COMMAND"_s;
        // The complaint and the usage follow each other on the error stream, so a call with an
        // unknown command prints more than the single line verifyRefused() asks for.
        QTest::newRow("unknown command") << QStringList{u"wedding"_s} << 2 << QString()
                                         << u"zuvuruv-cli: wedding: unknown command\nusage:"_s;
    }

    void helpVersionAndUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, outStart);
        QFETCH(QString, errStart);
        const Result r = runCli(args);
        QCOMPARE(r.status, status);
        // An empty expected start does not mean "anything goes": that stream must then hold
        // nothing at all.
        QVERIFY2(outStart.isEmpty() ? r.out.isEmpty() : r.out.startsWith(outStart), qPrintable(r.out));
        QVERIFY2(errStart.isEmpty() ? r.err.isEmpty() : r.err.startsWith(errStart), qPrintable(r.err));
    }

    // The program itself, started as a user starts it, in a shell without
    // a runtime folder: nothing but the result reaches the streams.
    void aNormalRunIsQuiet()
    {
        QTemporaryDir dir;
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // On Unix, Qt may print a warning when this variable is unset. Taking it out provokes the
        // case, and the check of the error stream below shows that no such line reaches the user.
        environment.remove(u"XDG_RUNTIME_DIR"_s);
        // Keeps a platform plugin chosen for the test run from reaching the program, which must
        // manage without that setting.
        environment.remove(u"QT_QPA_PLATFORM"_s);
        cli.setProcessEnvironment(environment);
        cli.setWorkingDirectory(dir.path());
        cli.start(kProgramFolder + u"/zuvuruv-cli"_s, QStringList(baseArgs()) << u"--pdf"_s << u"page.pdf"_s);
        // Also false when the program could not be started, so a missing binary fails here and not
        // at a later comparison. The limit is 60 seconds.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), QString());
        // The size of a file that does not exist is 0, so this one check covers both its existence
        // and its content.
        QVERIFY(QFileInfo(dir.filePath(u"page.pdf"_s)).size() > 0);
    }

    // Back of house 45 in 2567 (stem 1, branch 5), person ชวด, no second
    // person, on 5 March 2024.
    void jsonHoldsFieldsAndReport()
    {
        const Result r = runCli(baseArgs() << u"--json"_s);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QJsonObject fields = r.json().value(u"fields"_s).toObject();
        const QJsonObject report = r.json().value(u"report"_s).toObject();
        // A sample of the fields, among them the stem and branch of the year and the one that
        // stays empty because --person2 was "none".
        const QList<std::pair<QString, QString>> expectedFields{
            {u"LabelRasibonYearProcess"_s, u"1"_s},
            {u"LabelRasirangYearProcess"_s, u"5"_s},
            {u"ComboBoxYearProcess"_s, u"มะโรง"_s},
            {u"Labelcodeaspectbackofhome1"_s, u"2"_s},
            {u"Labelcodeaspectbackofhome2"_s, u"3"_s},
            {u"Labelcodeperson1"_s, u"1"_s},
            {u"Labelcodeperson2"_s, QString()},
            {u"ComboBoxperson1"_s, u"01 = ชวด"_s},
            {u"Labelyearstar"_s, u"3"_s},
            {u"Labelwarning5"_s, u"270"_s},
            {u"Labelmonthstar1"_s, u"4"_s},
        };
        for (const auto &[name, value] : expectedFields)
            QCOMPARE(fields.value(name).toString(), value);
        // Catches fields missing from the JSON or added to it that the sample does not name, by
        // holding their number against the state's own list.
        QCOMPARE(fields.size(), qsizetype(auspice::AuspiceState::fields().size()));

        // Page items are not plain copies of the fields: Labelwarning5 holds 270 while
        // QRLabelwarning5 is empty. A colour has an entry of its own under the item's name plus
        // ".color", and the date is printed with the Thai year, 2024 + 543 = 2567.
        const QList<std::pair<QString, QString>> expectedItems{
            {u"QRLabelPrev1"_s, u"เอียงถอย"_s},
            {u"QRLabelBack1"_s, u"เอียงหน้า"_s},
            {u"QRImageaspectbackofhome"_s, u"C45.bmp"_s},
            {u"QRImageaspectbackofhome2"_s, u"BS3.BMP"_s},
            {u"QRImageaspectbackofhomeNumber2"_s, u"N3.BMP"_s},
            {u"QRLabelperson2"_s, u"(ไม่มี)"_s},
            {u"QRImageperson2"_s, u"os0.bmp"_s},
            {u"QRLabelcodeperson2"_s, QString()},
            {u"QRLabelcurrentdate"_s, u"วันที่ 05/03/2567"_s},
            {u"QRLabelyearstar1"_s, u"3"_s},
            {u"QRLabelyearstar3"_s, u"5"_s},
            {u"QRLabelyearstar3.color"_s, u"red"_s},
            {u"QRLabelyearstar1.color"_s, u"normal"_s},
            {u"QRLabelwarning5"_s, QString()},
        };
        for (const auto &[name, value] : expectedItems)
            QCOMPARE(report.value(name).toString(), value);
    }

    void pdfIsWrittenRelativeToTheWorkingFolder()
    {
        QTemporaryDir dir;
        // The folder is made beforehand, since a target in a folder that does not exist is an
        // error, as the "missing" rows of outputsFailTogether() show.
        QDir(dir.path()).mkdir(u"sub"_s);
        const Result r = runCli(baseArgs() << u"--pdf"_s << u"sub/page.pdf"_s, kProgramFolder, dir.path());
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QFile pdf(dir.filePath(u"sub/page.pdf"_s));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF begins with these five bytes, so a file of some other kind or an empty one
        // fails here.
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void missingPictureWritesNothing()
    {
        // A copy of the program's data without one picture the page needs.
        QTemporaryDir program, work;
        for (const QFileInfo &f : QDir(kProgramFolder).entryInfoList(QDir::Files)) {
            // compare() gives 0 for equal texts, so the first condition holds for files that do
            // not end in .exe. Together with the check for the executable flag it leaves the
            // programs behind and copies only data.
            if (f.suffix().compare(u"exe"_s, Qt::CaseInsensitive) && f.isReadable() && !f.isExecutable())
                QFile::copy(f.filePath(), program.filePath(f.fileName()));
        }
        // Removing a file that is not there fails, so this also proves that the picture was in the
        // copy and that its absence is the only difference. C45.bmp is the picture the page shows
        // for a back of house of 45.
        QVERIFY(QFile::remove(program.filePath(u"C45.bmp"_s)));
        const Result r = runCli(baseArgs() << u"--pdf"_s << u"page.pdf"_s, program.path(), work.path());
        // Status 1 and not 2: the call itself is well formed, and the failure comes from the
        // program's data.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(u"C45.bmp"_s), qPrintable(r.err));
        QVERIFY(!QFile::exists(work.filePath(u"page.pdf"_s)));
    }

    // ---- zuvuruv-cli coin ----------------------------------------------------

    void coinRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("option");
        // The same call that coinJson() runs with success; each row below changes one part of it.
        const QStringList ok{u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s, u"2548"_s,
                             u"--month"_s, u"01"_s, u"--day"_s, u"01"_s, u"--json"_s};
        // Stem 1 and branch 2 are each valid alone but never meet. Stems run 1 to 10 and branches
        // 1 to 12, both stepping by one together, so an odd stem only falls on an odd branch and
        // an even one on an even branch.
        QTest::newRow("no pair of the cycle") << with(ok, u"--branch"_s, u"2"_s) << u"--stem/--branch"_s;
        QTest::newRow("stem 11") << with(ok, u"--stem"_s, u"11"_s) << u"--stem"_s;
        // Stems are written without a leading zero, the opposite of months and days, where "01" is
        // right and "1" is refused further down.
        QTest::newRow("stem 01") << with(ok, u"--stem"_s, u"01"_s) << u"--stem"_s;
        QTest::newRow("branch 0") << with(ok, u"--branch"_s, u"0"_s) << u"--branch"_s;
        QTest::newRow("year outside the list") << with(ok, u"--year"_s, u"2700"_s) << u"--year"_s;
        QTest::newRow("month 13") << with(ok, u"--month"_s, u"13"_s) << u"--month"_s;
        QTest::newRow("month 1") << with(ok, u"--month"_s, u"1"_s) << u"--month"_s;
        QTest::newRow("day 1") << with(ok, u"--day"_s, u"1"_s) << u"--day"_s;
        // 32 fits no month. Days that exist in some months but not in the chosen one are tested in
        // coinStartDayOfTheMonth().
        QTest::newRow("day 32") << with(ok, u"--day"_s, u"32"_s) << u"--day"_s;
        QTest::newRow("missing month") << without(ok, u"--month"_s) << u"--month"_s;
    }

    void coinRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, option);
        verifyRefused(runCli(args), option);
    }

    // Stem 1, branch 1 from 1 January 2548: the giver, six filled slots and
    // the envelope's texts.
    void coinJson()
    {
        const Result r = runCli({u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s, u"2548"_s,
                                 u"--month"_s, u"01"_s, u"--day"_s, u"01"_s, u"--json"_s});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QJsonObject fields = r.json().value(u"fields"_s).toObject();
        const QJsonObject report = r.json().value(u"report"_s).toObject();
        QCOMPARE(fields.value(u"LabelCoinDetail2"_s).toString(), u"2527"_s);
        // 22 is 2548 − 2527 + 1, a count that includes both the year above and the start year.
        QCOMPARE(fields.value(u"LabelCoinDetail3"_s).toString(), u"22"_s);
        QCOMPARE(fields.value(u"ComboBoxMM"_s).toString(), u"01 = มกราคม"_s);
        QCOMPARE(fields.value(u"LabelAuspiceCoin5"_s).toString(), u"พ.9 กุมภาพันธ์ 2548"_s);
        QCOMPARE(fields.value(u"LabelAuspiceTimeCoin5"_s).toString(), u"ทั้งวัน"_s);
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(report.value(u"QRLabelLine%1"_s.arg(k + 3)), fields.value(u"LabelAuspiceCoin%1"_s.arg(k)));
            // A slot whose text begins with this word does not count as filled; a found day reads
            // like the date checked above for slot 5.
            QVERIFY(!fields.value(u"LabelAuspiceCoin%1"_s.arg(k)).toString().startsWith(u"ฤกษ์"_s));
        }
        QCOMPARE(report.value(u"QRImageRasiLang"_s).toString(), u"BS1.bmp"_s);
        QCOMPARE(fields.size(), qsizetype(coin::CoinState::fields().size()));
    }

    // Without the calendar file of the start year the search finds nothing:
    // the command says which file, ends with status 1 and writes nothing.
    void coinWithoutItsCalendarFile_data()
    {
        QTest::addColumn<QString>("index"); // the calendar index's entry for 2548, or empty: as shipped
        // Whether Calendar2.TXT is put into the folder. The last two rows leave it there, so their
        // failure comes from the index entry alone.
        QTest::addColumn<bool>("calendar2");
        QTest::addColumn<QString>("thai");
        QTest::addColumn<QString>("english");
        QTest::newRow("Calendar2.TXT missing") << QString() << false
                                               << u"ไม่สามารถอ่านแฟ้มปฏิทิน \"Calendar2.TXT\" ได้"_s
                                               << u"(the calendar file \"Calendar2.TXT\" could not be read)"_s;
        QTest::newRow("its name cut short") << u"2527    2587   Calendar2.TX"_s << true
                                            << u"ไม่สามารถอ่านแฟ้มปฏิทิน \"Calendar2.TX\" ได้"_s
                                            << u"(the calendar file \"Calendar2.TX\" could not be read)"_s;
        // The start year 2548 must fall into a gap: the neighbouring entries written by the test
        // cover 2467 to 2527 and 2587 to 2600, and this one only 2400 to 2401.
        QTest::newRow("no entry for the year") << u"2400    2401   Calendar2.TXT"_s << true
                                               << u"ไม่มีแฟ้มปฏิทินของปี 2548 ใน HOROSCOPE.INI"_s
                                               << u"(no calendar file of the index HOROSCOPE.INI covers the year 2548)"_s;
    }

    void coinWithoutItsCalendarFile()
    {
        QFETCH(QString, index);
        QFETCH(bool, calendar2);
        QFETCH(QString, thai);
        QFETCH(QString, english);
        // The program's folder as built, linked file by file.
        QTemporaryDir folder;
        const QDir built(kProgramFolder);
        for (const QString &name : built.entryList(QDir::Files)) {
            // HOROSCOPE.INI is left out when the test writes its own, because writing through a
            // linked name would change the built folder's file.
            if ((name == u"Calendar2.TXT"_s && !calendar2) || (name == u"HOROSCOPE.INI"_s && !index.isEmpty()))
                continue;
            QVERIFY(testsupport::linkOrCopy(built.filePath(name), folder.filePath(name)));
        }
        if (!index.isEmpty()) {
            // Lives only inside this block, so the file is closed and its bytes are on disk before
            // the command reads it.
            QFile ini(folder.filePath(u"HOROSCOPE.INI"_s));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // Each entry gives a first year, a last year and a file name, with CRLF line ends and
            // a closing line after the last entry. The row's entry stands in the middle, where the
            // one for 2548 belongs.
            ini.write("[DATA CALENDAR]\r\n2467    2527   Calendar1.TXT\r\n" + index.toLatin1()
                      + "\r\n2587    2600   Calendar3.TXT\r\n[END OF DATA]\r\n");
        }
        QTemporaryDir out;
        const Result r = runCli({u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s, u"2548"_s,
                                 u"--month"_s, u"01"_s, u"--day"_s, u"01"_s, u"--pdf"_s, u"envelope.pdf"_s},
                                folder.path(), out.path());
        QCOMPARE(r.status, 1);
        // The Thai text must come straight after the program's name, and the English follows in
        // brackets on the same line; the count of line breaks below confirms that it is one line.
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: "_s + thai) && r.err.contains(english), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(!QFile::exists(out.filePath(u"envelope.pdf"_s)));
    }

    // A start day past the month's end is refused like any wrong input,
    // before anything is searched or written; the month's own last day is a
    // start like any other.
    void coinStartDayOfTheMonth_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("30 February") << u"2548"_s << u"02"_s << u"30"_s << false;
        QTest::newRow("31 November") << u"2548"_s << u"11"_s << u"31"_s << false;
        QTest::newRow("31 April") << u"2548"_s << u"04"_s << u"31"_s << false;
        // Thai years decide here by their Gregorian counterpart: 2568 − 543 = 2025 has no 29
        // February, whereas 2567 − 543 = 2024 in the next row has one.
        QTest::newRow("29 February of a common year") << u"2568"_s << u"02"_s << u"29"_s << false;
        QTest::newRow("29 February of a leap year") << u"2567"_s << u"02"_s << u"29"_s << true;
        QTest::newRow("30 November") << u"2548"_s << u"11"_s << u"30"_s << true;
    }

    void coinStartDayOfTheMonth()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        // Asks for both outputs, so that a refusal can be shown to leave neither of them behind.
        const QStringList args{u"coin"_s, u"--stem"_s, u"2"_s, u"--branch"_s, u"4"_s, u"--year"_s, year,
                               u"--month"_s, month, u"--day"_s, day, u"--pdf"_s, u"envelope.pdf"_s,
                               u"--ics"_s, u"coin.ics"_s};
        const Result r = runCli(args, kProgramFolder, dir.path());
        if (!accepted) {
            verifyRefused(r, u"--day"_s);
            // The message repeats the refused day in quotation marks, besides naming the option.
            QVERIFY2(r.err.contains(u"\"%1\""_s.arg(day)), qPrintable(r.err));
            QCOMPARE(entries(dir.path()), QStringList());
            return;
        }
        QVERIFY2(r.status == 0 && r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(contents(dir.filePath(u"envelope.pdf"_s)).startsWith("%PDF-"));
        // Six events, as many as the slots that coinJson() finds filled.
        QCOMPARE(contents(dir.filePath(u"coin.ics"_s)).count("BEGIN:VEVENT"), 6);
    }

    // ---- zuvuruv-cli marriage ------------------------------------------------

    // Groom 2489, bride 2477, the groom's father 03: fields and page items
    // by name; the page as PDF.
    void marriageJsonAndPdf()
    {
        const QStringList args{u"marriage"_s, u"--groom"_s, u"2489"_s, u"--bride"_s, u"2477"_s,
                               u"--groom-father"_s, u"03"_s, u"--date"_s, u"2024-12-14"_s};
        const Result r = runCli(QStringList(args) << u"--json"_s);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QJsonObject fields = r.json().value(u"fields"_s).toObject();
        const QJsonObject report = r.json().value(u"report"_s).toObject();
        QCOMPARE(fields.value(u"ComboBoxPorYearBoy"_s).toString(), u"03 = ขาล"_s);
        // The code loses the leading zero of the option's value: 03 becomes 3. The bride's mother,
        // who is not given, has the code 0 in the next line.
        QCOMPARE(fields.value(u"ComboBoxPorYearBoy2"_s).toString(), u"3"_s);
        QCOMPARE(fields.value(u"ComboBoxMaYearGirl2"_s).toString(), u"0"_s);
        QCOMPARE(fields.value(u"LabelRSLporchildchong"_s).toString(), u"9"_s);
        QCOMPARE(fields.value(u"labelusedrasee10"_s).toString(), u"12"_s);
        QCOMPARE(report.value(u"QRImageRSLporchild"_s).toString(), u"B3.BMP"_s);
        QCOMPARE(report.value(u"QRLabelRSLporchild"_s).toString(), u"/3"_s);
        QCOMPARE(report.value(u"QRImageRSLma"_s).toString(), u"BS0.BMP"_s);
        // The date comes from --date and not from the environment's 5 March 2024; 2024 + 543 =
        // 2567.
        QCOMPARE(report.value(u"QRLabelcurrentdate2"_s).toString(), u"วันที่ 14/12/2567"_s);
        QVERIFY(report.contains(u"QRImageusedrasee12"_s));

        QTemporaryDir dir;
        // A second run is needed because one call may not ask for --json and --pdf together.
        const Result pdf = runCli(QStringList(args) << u"--pdf"_s << u"wedding.pdf"_s, kProgramFolder, dir.path());
        QVERIFY2(pdf.status == 0, qPrintable(pdf.err));
        QFile file(dir.filePath(u"wedding.pdf"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    // An empty program folder, tried with the auspice command and JSON output; noCalendarIndex()
    // covers the coin command and the wording of the message. Nothing may be printed, not even a
    // partial JSON text.
    void withoutTheCalendarIndex()
    {
        QTemporaryDir empty;
        const Result r = runCli(baseArgs() << u"--json"_s, empty.path());
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
    }

    // Damaged calendar data: one line naming the file and the line and
    // saying what is wrong, in Thai and in English; status 1, no PDF.
    void damagedCalendarData_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("calendar");
        QTest::addColumn<QString>("thai");
        QTest::addColumn<QString>("english");
        // An intact index whose one entry covers 2547 to 2549, so the search from 2548 reaches
        // Cal.TXT and the damage there is what gets reported.
        const QByteArray sound = "[DATA CALENDAR]\r\n2547    2549   Cal.TXT\r\n[END OF DATA]\r\n";
        QTest::newRow("index cut inside a year")
            << QByteArray("[DATA CALENDAR]\r\n2540    25") << QByteArray()
            << u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" บรรทัดที่ 2 เสียหาย: บรรทัดถูกตัดสั้น"_s
            << u"(the calendar index HOROSCOPE.INI is damaged at line 2: the line is cut short;"_s;
        QTest::newRow("index of zero bytes")
            << QByteArray() << QByteArray() << u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ไม่มีรายการปี"_s
            << u"(the calendar index HOROSCOPE.INI lists no years:"_s;
        QTest::newRow("impossible branch of a day")
            << sound
            << QByteArray("Year(4) Month(2) Date(2)\r\n2547 01 01 48020203031012\r\n2548 01 01 48020203031013\r\n"
                          "2549 12 31 48020203031012\r\n")
            << u"แฟ้มปฏิทิน \"Cal.TXT\" บรรทัดที่ 3 เสียหาย: ราศีล่าง \"13\" ไม่อยู่ในช่วง 01–12"_s
            << u"(the calendar file Cal.TXT is damaged at line 3: the branch \"13\" is not one of 01–12;"_s;
    }

    void damagedCalendarData()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, calendar);
        QFETCH(QString, thai);
        QFETCH(QString, english);
        QTemporaryDir folder;
        // Both files are created even when the row gives them no bytes. An index of zero bytes is
        // thus a file that exists, a different case from the absent one in noCalendarIndex(). Each
        // file is closed at the end of its turn, before the command runs.
        for (const auto &[name, bytes] : {std::pair{u"HOROSCOPE.INI"_s, index}, std::pair{u"Cal.TXT"_s, calendar}}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QTemporaryDir out;
        const Result r = runCli({u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s, u"2548"_s,
                                 u"--month"_s, u"01"_s, u"--day"_s, u"01"_s, u"--pdf"_s, u"envelope.pdf"_s},
                                folder.path(), out.path());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: "_s + thai), qPrintable(r.err));
        QVERIFY2(r.err.contains(english), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFileInfo::exists(out.filePath(u"envelope.pdf"_s)));
    }

    // Without the calendar index: the program's own words, then where it
    // was looked for, in Thai and English; nothing written.
    void noCalendarIndex()
    {
        QTemporaryDir folder;
        QTemporaryDir out;
        const Result r = runCli({u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s, u"2548"_s,
                                 u"--month"_s, u"01"_s, u"--day"_s, u"01"_s, u"--pdf"_s, u"envelope.pdf"_s},
                                folder.path(), out.path());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: ไม่พบแฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ในโฟลเดอร์"_s), qPrintable(r.err));
        QVERIFY2(r.err.contains(u"the calendar index HOROSCOPE.INI is in none of the folders"_s), qPrintable(r.err));
        // The message shows the folder with links resolved and in the platform's own notation, so
        // the temporary folder's path is brought into the same form; its plain path may lead
        // through a link.
        QVERIFY2(r.err.contains(QDir::toNativeSeparators(QDir(folder.path()).canonicalPath())), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(out.filePath(u"envelope.pdf"_s)));
    }

    // ---- the outputs of a command --------------------------------------------

    // When one output cannot be written, no target changes: the other
    // output's file keeps its old bytes, no temporary file stays, nothing is
    // printed, and the cause is said in Thai and English with status 1.
    void outputsFailTogether_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("failing"); // the option whose target cannot be written
        QTest::addColumn<QString>("how");     // "folder": a folder; "missing": in no folder; "full": a full disk
        const struct
        {
            const char *name;
            QStringList args;
        } commands[] = {{"coin", coinArgs()}, {"auspice", auspiceWithDates()}, {"marriage", marriageWithDates()}};
        // Three commands, three ways to fail and two failing options give 18 rows; the two added
        // below bring in JSON beside the calendar file.
        for (const auto &[name, args] : commands) {
            for (const char *how : {"folder", "missing", "full"}) {
                for (const char *failing : {"--pdf", "--ics"}) {
                    QTest::addRow("%s: %s %s", name, failing, how)
                        << args << QString::fromLatin1(failing) << QString::fromLatin1(how);
                }
            }
        }
        // Here the other output is the JSON on the text stream. It must be held back until the
        // calendar file is known to be written, or a failed call would already have printed a
        // result.
        QTest::newRow("coin: --ics beside --json") << (coinArgs() << u"--json"_s) << u"--ics"_s << u"folder"_s;
        QTest::newRow("auspice: --ics beside --json") << (auspiceWithDates() << u"--json"_s) << u"--ics"_s
                                                      << u"missing"_s;
    }

    void outputsFailTogether()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, failing);
        QFETCH(QString, how);
        QTemporaryDir dir;
        // The old contents are what the test compares at the end, so they must differ from
        // anything a successful run would write.
        put(dir.filePath(u"keep.pdf"_s), "OLD PDF\n");
        put(dir.filePath(u"keep.ics"_s), "OLD\n");
        QVERIFY(QDir(dir.path()).mkdir(u"SOMEFOLDER"_s));
        // For a full disk the target is an ordinary one: mid(2) drops the two dashes, so --ics
        // gives keep.ics. Only the write fault set below makes it fail.
        const QString broken = how == u"folder"_s    ? u"SOMEFOLDER"_s
                               : how == u"missing"_s ? u"no-such-folder/x"_s
                                                     : u"keep."_s + failing.mid(2);
        // --json excludes --pdf, so in those rows only the calendar file is added.
        const bool json = args.contains(u"--json"_s);
        if (!json)
            args << u"--pdf"_s << (failing == u"--pdf"_s ? broken : u"keep.pdf"_s);
        args << u"--ics"_s << (failing == u"--ics"_s ? broken : u"keep.ics"_s);
        // Taken before the run, with the hidden names included; an equal list afterwards shows
        // that no temporary file was left beside the targets.
        const QStringList before = entries(dir.path());

        // A full disk fails the first write of the failing output: the PDF
        // is staged first, so a failing calendar file finds the PDF staged,
        // which must then be dropped.
        int firstChunks = 0;
        if (how == u"full"_s) {
            const int failingWrite = failing == u"--pdf"_s ? 1 : 2;
            // The counter goes up only at the first write of each file, because && stops before ++
            // for other steps and later chunks. For --ics the PDF's first chunk makes it 1, which
            // is not 2, and passes; the calendar's makes it 2 and fails. For --pdf the very first
            // chunk fails.
            platform::setWriteFault([&firstChunks, failingWrite](platform::WriteStep step, int count) {
                return step == platform::WriteStep::Write && count == 0 && ++firstChunks == failingWrite;
            });
        }
        const Result r = runCli(args, kProgramFolder, dir.path());
        // Must come before the checks, since each of them returns from the test on failure. The
        // fault function refers to the local firstChunks, so leaving it set would let a later test
        // call it with a dangling reference.
        platform::setWriteFault({});

        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: ไม่สามารถบันทึกไฟล์ \""_s) && r.err.contains(u"(Cannot write file \""_s),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(contents(dir.filePath(u"keep.pdf"_s)), QByteArray("OLD PDF\n"));
        QCOMPARE(contents(dir.filePath(u"keep.ics"_s)), QByteArray("OLD\n"));
        QCOMPARE(entries(dir.path()), before);
        // entries() looks at one level only, so the folder that served as a target needs its own
        // look for leftovers.
        QCOMPARE(entries(dir.filePath(u"SOMEFOLDER"_s)), QStringList());
    }

    // One file named by two outputs, however spelled, is refused before
    // anything is reckoned: the program's folder here holds no calendar
    // index, which a reckoning would fail on with status 1.
    void aFileNamedTwiceIsRefused_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("ics");
        QTest::newRow("the same name") << u"x"_s << u"x"_s;
        QTest::newRow("./x and x") << u"./x"_s << u"x"_s;
        QTest::newRow("sub/../x and x") << u"sub/../x"_s << u"x"_s;
        // "@" stands for the temporary folder, whose path does not exist yet while the table is
        // built; the test puts it in.
        QTest::newRow("absolute and relative") << u"@/x"_s << u"x"_s;
        QTest::newRow("a link and its file") << u"link"_s << u"x"_s;
        // sub/back is a link to the temporary folder itself, so sub/back/x leads to the same file
        // as x. Comparing the cleaned-up texts of the two paths would not find that out.
        QTest::newRow("a folder's link") << u"sub/back/x"_s << u"./x"_s;
    }

    void aFileNamedTwiceIsRefused()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, ics);
        QTemporaryDir dir, empty;
        QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
        put(dir.filePath(u"x"_s), "OLD\n");
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(dir.filePath(u"x"_s), dir.filePath(u"link"_s)));
        QVERIFY(QFile::link(dir.path(), dir.filePath(u"sub/back"_s)));
#else
        if (pdf.contains(u"link"_s) || pdf.contains(u"back"_s))
            QSKIP("links are made on Unix only");
#endif
        pdf.replace(u"@"_s, dir.path());
        const QStringList before = entries(dir.path());
        const Result r = runCli(QStringList(coinArgs()) << u"--pdf"_s << pdf << u"--ics"_s << ics, empty.path(),
                                dir.path());
        // Status 2 shows that the clash was found first: with this empty program folder a call
        // that got as far as the calendar would end with 1.
        verifyRefused(r, u"--pdf/--ics"_s);
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(contents(dir.filePath(u"x"_s)), QByteArray("OLD\n"));
        // Two files of their own are written.
        const Result two = runCli(QStringList(coinArgs()) << u"--pdf"_s << u"x"_s << u"--ics"_s << u"sub/x"_s,
                                  kProgramFolder, dir.path());
        QVERIFY2(two.status == 0, qPrintable(two.err));
        QVERIFY(contents(dir.filePath(u"x"_s)).startsWith("%PDF-"));
        QVERIFY(contents(dir.filePath(u"sub/x"_s)).startsWith("BEGIN:VCALENDAR"));
    }

    // "-" and /dev/stdout put the PDF or the calendar on standard output,
    // byte for byte; any other output still goes to its file.
    void outputToStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("file"); // another output's file, or empty
        QTest::addColumn<QByteArray>("fileStart");
        QTest::newRow("coin --pdf -") << (coinArgs() << u"--pdf"_s << u"-"_s) << "%PDF-"_ba << QString() << QByteArray();
        QTest::newRow("coin --pdf /dev/stdout") << (coinArgs() << u"--pdf"_s << u"/dev/stdout"_s) << "%PDF-"_ba
                                                << QString() << QByteArray();
        QTest::newRow("coin --ics - beside --pdf FILE")
            << (coinArgs() << u"--ics"_s << u"-"_s << u"--pdf"_s << u"e.pdf"_s) << "BEGIN:VCALENDAR"_ba << u"e.pdf"_s
            << "%PDF-"_ba;
        QTest::newRow("auspice --ics /dev/stdout") << (auspiceWithDates() << u"--ics"_s << u"/dev/stdout"_s)
                                                   << "BEGIN:VCALENDAR"_ba << QString() << QByteArray();
        QTest::newRow("marriage --pdf - beside --ics FILE")
            << (marriageWithDates() << u"--pdf"_s << u"-"_s << u"--ics"_s << u"days.ics"_s) << "%PDF-"_ba
            << u"days.ics"_s << "BEGIN:VCALENDAR"_ba;
    }

    void outputToStandardOutput()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, start);
        QFETCH(QString, file);
        QFETCH(QByteArray, fileStart);
        QTemporaryDir dir;
        QBuffer standardOutput;
        QVERIFY(standardOutput.open(QIODevice::WriteOnly));
        const Result r = runCli(args, kProgramFolder, dir.path(), &standardOutput);
        QVERIFY2(r.status == 0 && r.err.isEmpty(), qPrintable(r.err));
        // The bytes must not pass through the text stream, which is meant for characters and would
        // encode them; they belong in the buffer alone.
        QVERIFY(r.out.isEmpty());
        QVERIFY2(standardOutput.data().startsWith(start), standardOutput.data().left(40).constData());
        // An exact list, so a file actually named "-" would be noticed as well as a leftover
        // temporary one.
        QCOMPARE(entries(dir.path()), file.isEmpty() ? QStringList() : QStringList{file});
        if (!file.isEmpty())
            QVERIFY(contents(dir.filePath(file)).startsWith(fileStart));
    }

    // The program itself into a pipe, as `zuvuruv-cli coin … --pdf - | cat`
    // runs it: the whole PDF on standard output, nothing else.
    void aPdfIntoAPipe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("-") << u"-"_s;
        QTest::newRow("/dev/stdout") << u"/dev/stdout"_s;
    }

    void aPdfIntoAPipe()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        cli.start(kProgramFolder + u"/zuvuruv-cli"_s, QStringList(coinArgs()) << u"--pdf"_s << name);
        // While waiting, QProcess also collects what the program writes, so a PDF larger than the
        // pipe's own buffer does not bring the program to a halt.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QCOMPARE(cli.exitCode(), 0);
        const QByteArray pdf = cli.readAllStandardOutput();
        QVERIFY(pdf.startsWith("%PDF-"));
        // A PDF ends with this marker, so finding it shows that the tail arrived too. trimmed()
        // allows for a line break after it.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // At most one output on standard output, the JSON counted.
    void oneOutputOnStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("option");
        QTest::newRow("--pdf - --ics -") << (coinArgs() << u"--pdf"_s << u"-"_s << u"--ics"_s << u"-"_s)
                                         << u"--pdf/--ics"_s;
        // Two spellings of the same target, so a comparison of the option values as text would
        // miss the clash.
        QTest::newRow("--pdf /dev/stdout --ics -")
            << (coinArgs() << u"--pdf"_s << u"/dev/stdout"_s << u"--ics"_s << u"-"_s) << u"--pdf/--ics"_s;
        // The JSON has no target to name but occupies standard output all the same, so a calendar
        // sent there would be mixed into it.
        QTest::newRow("--json --ics -") << (coinArgs() << u"--json"_s << u"--ics"_s << u"-"_s) << u"--json/--ics"_s;
        QTest::newRow("auspice --json --ics /dev/stdout")
            << (auspiceWithDates() << u"--json"_s << u"--ics"_s << u"/dev/stdout"_s) << u"--json/--ics"_s;
    }

    void oneOutputOnStandardOutput()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, option);
        QBuffer standardOutput;
        QVERIFY(standardOutput.open(QIODevice::WriteOnly));
        verifyRefused(runCli(args, kProgramFolder, QDir::tempPath(), &standardOutput), option);
        // Result::out is already checked by verifyRefused(); this covers the raw channel, where
        // the beginning of a PDF or calendar would show up.
        QCOMPARE(standardOutput.data(), QByteArray());
    }

    // A value of any length is cut in the one line that refuses it: its
    // head stays readable and "…" marks the cut.
    void aLongValueIsCutInTheRefusal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("option");
        // 4 + 102,400 characters, far more than the 400 allowed for the whole message, so a value
        // repeated in full cannot pass.
        const QString huge = u"2567"_s + QString(100 * 1024, u'9');
        const QStringList json = baseArgs() << u"--json"_s;
        QTest::newRow("--year") << with(json, u"--year"_s, huge) << u"--year"_s;
        QTest::newRow("--dates") << (QStringList(json) << u"--dates"_s << huge) << u"--dates"_s;
        QTest::newRow("--date") << with(json, u"--date"_s, huge) << u"--date"_s;
        QTest::newRow("coin --day") << with(coinArgs() << u"--json"_s, u"--day"_s, huge) << u"--day"_s;
        QTest::newRow("marriage --bride-father")
            << (marriageWithDates() << u"--json"_s << u"--bride-father"_s << huge) << u"--bride-father"_s;
        // The overlong text is the option's own name, so the message cuts that, and only its
        // beginning can be expected.
        QTest::newRow("an unknown option") << (QStringList(json) << u"--"_s + huge) << u"--25679999"_s;
    }

    void aLongValueIsCutInTheRefusal()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, option);
        const Result r = runCli(args);
        QCOMPARE(r.status, 2);
        // verifyRefused() cannot serve here, because it wants a colon right after the expected
        // option, and a cut option name has more digits and the cut mark there first.
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: "_s + option), qPrintable(r.err.left(200)));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY2(r.err.size() < 400, qPrintable(r.err.left(400)));
        // The first ten characters of the value must be readable, and the cut must come directly
        // after one of its nines.
        QVERIFY2(r.err.contains(u"2567999999"_s) && r.err.contains(u"9…"_s), qPrintable(r.err));
    }

    // --dates on a damaged day line of the calendar: the file, the line and
    // what is wrong with it, in Thai and English; status 1, nothing written.
    void datesOnADamagedDayLine()
    {
        QTemporaryDir folder, work;
        const QDir built(kProgramFolder);
        for (const QString &name : built.entryList(QDir::Files)) {
            // Calendar2.TXT is not linked, because the damaged copy is written under that name and
            // would otherwise go through the link into the built folder.
            if (name != u"Calendar2.TXT"_s)
                QVERIFY(testsupport::linkOrCopy(built.filePath(name), folder.filePath(name)));
        }
        QByteArray calendar = contents(built.filePath(u"Calendar2.TXT"_s));
        // The search includes the line break in front so that it matches only at the start of a
        // line; adding 1 moves to the year's first digit. When nothing is found, −1 + 1 gives 0,
        // which the next check rejects.
        const qsizetype line = calendar.indexOf("\n2569 12 20 ") + 1;
        QVERIFY(line > 0);
        // Offset 21 counts from 0. In a line like "2547 01 01 48020203031012" the date and its
        // blanks take offsets 0 to 10, and the digits at 21 and 22 are "10", the stem, followed by
        // the branch "12". Two characters replace two, so nothing after them moves, and 11 lies
        // just past the last stem.
        calendar.replace(line + 21, 2, "11"); // the day's stem, columns 22–23
        put(folder.filePath(u"Calendar2.TXT"_s), calendar);
        // Counts the line breaks before the damaged line, including the one directly in front of
        // it, and adds 1 because the message numbers lines from 1.
        const QString lineNumber = QString::number(calendar.left(line).count('\n') + 1);

        // The range covers the damaged day, as 20 December 2569 is 2026-12-20. Both the JSON and
        // the calendar file are asked for, so that the checks below can show that neither came
        // out.
        const QStringList args{u"auspice"_s,   u"--back"_s,    u"45"_s,   u"--prominent"_s, u"90"_s,
                               u"--perform"_s, u"120"_s,       u"--person1"_s, u"01"_s,     u"--person2"_s,
                               u"none"_s,      u"--year"_s,    u"2569"_s, u"--dates"_s,      u"2026-12-01:2026-12-31"_s,
                               u"--json"_s,    u"--ics"_s,     u"days.ics"_s};
        const Result r = runCli(args, folder.path(), work.path());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(u"zuvuruv-cli: แฟ้มปฏิทิน \"Calendar2.TXT\" บรรทัดที่ %1 เสียหาย: ราศีบน \"11\""_s.arg(lineNumber)),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(u"(the calendar file Calendar2.TXT is damaged at line %1: the stem \"11\""_s.arg(lineNumber)),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(entries(work.path()), QStringList());
    }
};

// Supplies main(), which sets up the Qt application object before any test calls cli::run and then
// runs the slots. The .moc include after it is needed because a class with Q_OBJECT is defined in
// a source file and not in a header.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
