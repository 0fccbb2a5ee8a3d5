/*
 * Runs the main window's start-up, and in places its close, against the program and system folders
 * of a fixture, and compares what results in the tabs, the settings file and the fixture's list of
 * error messages. A window test creates the fixture first, changes its files where the case needs
 * it, then builds the window and calls FormActivate, which does the start-up work at once, so the
 * checks can follow directly. Settings are read back from the file and pictures are told apart by
 * one pixel's colour. The test class holds no members, so each test sets up what it needs.
 */
#include <QtTest>

#include "tests/WithoutFonts.h"
#include "ProgramFolderFixture.h"
#include "auspice/AuspiceTab.h"
#include "common/ProgramInfo.h"
#include "gui/LeaveValidation.h"
#include "coin/CoinTab.h"
#include "gui/Controls.h"
#include "marriage/MarriageTab.h"
#include "platform/IniFile.h"
#include "shell/MainWindow.h"
#include "shell/TextSetUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;
using platform::IniFile;

namespace {

// Opens the file by name on each call, so a test sees what has been written by that moment and not
// what the window holds. The "first run" row of printOptionsAreRestored relies on an absent key
// reading as an empty string.
QString ownSetting(const QString &section, const QString &key)
{
    return IniFile::inSystemFolder(u"TovaneAuspice.ini"_s).readString(section, key);
}

// The result is compared with the colour the fixture gives for a file name, so one pixel tells
// which picture is shown. The label must hold a pixmap: for a null image (0, 0) is out of range
// and the value means nothing.
QRgb shownColour(const QLabel *image)
{
    return image->pixmap().toImage().pixel(0, 0);
}

// Everything the start-up work sets, as one comparable list.
QStringList snapshot(shell::MainWindow &w)
{
    QStringList s;
    // Each table entry pairs a field's name with a pointer to the member, so a field added to the
    // table is compared here without a change to this function.
    for (const auto &field : auspice::AuspiceState::fields())
        s << field.name.toString() + u'=' + w.auspiceTab()->state().*field.member;
    for (const auto &field : marriage::MarriageState::fields())
        s << field.name.toString() + u'=' + w.marriageTab()->state().*field.member;
    // The chosen text and the list are both recorded, because either can change while the other
    // stays. The search goes through all levels of children, so boxes inside the tabs are found.
    for (QComboBox *box : w.findChildren<QComboBox *>())
        s << box->objectName() + u'=' + box->currentText() + u'|' + gui::listItems(box).join(u',');
    // Text and tool tip are recorded but not the pixmap. aDamagedPictureLeavesAWorkingProgram
    // depends on this: it compares a window that lacks a picture with one that has them all.
    for (QLabel *label : w.findChildren<QLabel *>())
        s << label->objectName() + u'=' + label->text() + u'|' + label->toolTip();
    s << w.shellState().LabelFirstStart;
    return s;
}

} // namespace

// Each private slot is run as a test. A slot ending in _data fills the table for the slot of the
// same name, which then runs once per row and takes its values with QFETCH.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    // The text set-up's threads end with their owner, waited for or not, and
    // leaves the fonts and the Thai word breaks to the main thread.
    void theTextSetUpLeavesFontsAndThaiWords()
    {
        { shell::TextSetUpInBackground endedAtOnce; }
        // The block above destroys its object straight after construction, which is the case
        // without waiting; this second object covers the case with waiting.
        shell::TextSetUpInBackground setUp;
        // Has to come before the font query below, which expects the Thai families to be there
        // already.
        setUp.waitForFonts();
#ifdef Q_OS_LINUX
        // The fonts come from fontconfig, read by the thread; Qt breaks Thai
        // into words with libthai's dictionary, on Linux only.
        QVERIFY(!QFontDatabase::families(QFontDatabase::Thai).isEmpty());
        setUp.waitForAll();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, u"ฤกษ์ยามดี"_s);
        QList<int> ends;
        // The finder starts at position 0, so that boundary is not listed, and -1 marks the end.
        // ฤกษ์ takes four UTF-16 units with its mark, ยาม three and ดี two, which puts the word
        // ends at 4, 7 and 9.
        while (words.toNextBoundary() != -1)
            ends << words.position();
        QCOMPARE(ends, (QList<int>{4, 7, 9}));
#else
        setUp.waitForAll();
#endif
    }

    void fullStartUp_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::newRow("christian calendar") << QDate(2004, 3, 5);
    }

    void fullStartUp()
    {
        QFETCH(QDate, today);
        ProgramFolderFixture fx;
        shell::MainWindow w;
        // Set before FormActivate, which derives the preselected years, month and day from this
        // date; with the real date the expected values below would change from day to day.
        w.setToday([today] { return today; });
        w.FormActivate();
        QCOMPARE(fx.errors, QStringList());

        QStringList years;
        // 2468 to 2599 inclusive makes 132 entries, the count that
        // aSettingsFileThatCannotBeWrittenIsReportedOnce expects.
        for (int y = 2468; y <= 2599; ++y)
            years << QString::number(y);
        auto *yy = w.coinTab()->comboBoxYY();
        auto *work = w.auspiceTab()->comboBoxBudhaYearProcess();
        auto *boy = w.marriageTab()->comboBoxYearBoy();
        auto *girl = w.marriageTab()->comboBoxYearGirl();
        for (QComboBox *box : {yy, work, boy, girl})
            QCOMPARE(gui::listItems(box), years);
        // 2004 + 543 = 2547 in the Buddhist era. The two birth-year boxes start thirty years
        // earlier, at 2517.
        QCOMPARE(yy->currentText(), u"2547"_s);
        QCOMPARE(work->currentText(), u"2547"_s);
        QCOMPARE(boy->currentText(), u"2517"_s);
        QCOMPARE(girl->currentText(), u"2517"_s);

        const auspice::AuspiceState &a = w.auspiceTab()->state();
        // In the sixty-year cycle 2004 - 4 = 2000 leaves 0 when divided by 10 and 8 when divided
        // by 12; counted from one, that is stem 1 and branch 9, the monkey (วอก).
        QCOMPARE(a.LabelRasibonYearProcess, u"1"_s);
        QCOMPARE(a.LabelRasirangYearProcess, u"9"_s);
        QCOMPARE(a.ComboBoxYearProcess, u"วอก"_s);
        QCOMPARE(a.Labelchongyear, u"3"_s);
        QCOMPARE(a.Labelevilyeartreasury, u"8"_s);
        QCOMPARE(a.Labelevilyearmaster, u"7"_s);
        QCOMPARE(a.Labelevilyearmeans, u"6"_s);
        QCOMPARE(a.LabelTidTodToy, u"0"_s);

        // 2517: stem 1, branch 3 (ขาล) for groom and bride alike.
        const marriage::MarriageState &m = w.marriageTab()->state();
        QCOMPARE(m.ComboBoxYearBoy1, u"1"_s);
        QCOMPARE(m.ComboBoxYearBoy2, u"3"_s);
        QCOMPARE(m.ComboBoxYearGirl1, u"1"_s);
        QCOMPARE(m.ComboBoxYearGirl2, u"3"_s);
        // findChild compares object names exactly and gives null for no match, so the differing
        // capitals of the groom's and the bride's names have to stay as they are in the window.
        auto *boyStem = w.findChild<QLabel *>(u"ImageYearBoy1"_s);
        auto *girlBranch = w.findChild<QLabel *>(u"Imageyeargirl2"_s);
        QCOMPARE(boyStem->toolTip(), u"1"_s);
        // The number in the tool tip is also the one in the picture's file name: stem 1 shows
        // OS1.bmp, and branch 3 below shows BS3.bmp.
        QCOMPARE(shownColour(boyStem), ProgramFolderFixture::colourOf(u"OS1.bmp"_s));
        QCOMPARE(girlBranch->toolTip(), u"3"_s);
        QCOMPARE(shownColour(girlBranch), ProgramFolderFixture::colourOf(u"BS3.bmp"_s));
        QCOMPARE(w.findChild<QLabel *>(u"LabelnameYearBoy"_s)->text(), u"ขาล"_s);
        QCOMPARE(w.findChild<QLabel *>(u"Labelnameyeargirl"_s)->text(), u"ขาล"_s);

        QCOMPARE(w.coinTab()->comboBoxMM()->currentText(), u"03 = มีนาคม"_s);
        QCOMPARE(w.coinTab()->comboBoxDD()->currentText(), u"05"_s);
        const QString notice = w.auspiceTab()->rightsNotice()->text();
        QCOMPARE(w.marriageTab()->rightsNotice()->text(), notice);
        QCOMPARE(w.coinTab()->rightsNotice()->text(), notice);
        QCOMPARE(w.shellState().LabelFirstStart, u"No"_s);

        // Read while the window is still open. The tests in which the program ends expect False
        // under the same key.
        QCOMPARE(ownSetting(u"Application"_s, u"Run"_s), u"True"_s);
        QCOMPARE(ownSetting(u"DIR"_s, u"Current"_s), QDir::toNativeSeparators(fx.program()));
        QCOMPARE(shownColour(w.coinTab()->imageSetupPrinter()),
                 ProgramFolderFixture::colourOf(u"portrait1.bmp"_s));

        // A later activation (back from a preview) changes nothing.
        const QStringList before = snapshot(w);
        // Changes the text of the box but not its list. The snapshot includes that text, so 2547
        // is put back before the comparison, and any difference left comes from the second
        // activation.
        w.coinTab()->comboBoxYY()->setEditText(u"2550"_s);
        // Sent by hand, so that the second FormActivate follows a deactivation as it would on the
        // way back from another window.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&w, &deactivate);
        w.FormActivate();
        w.coinTab()->comboBoxYY()->setEditText(u"2547"_s);
        QCOMPARE(snapshot(w), before);
    }

    void buddhistSystemCalendarGivesTheSameYears()
    {
        // A system whose calendar already counts Buddhist years.
        ProgramFolderFixture fx;
        shell::MainWindow w;
        // The year is already a Buddhist one and has to be taken as it is: adding 543 again would
        // give 3090, far outside the list that ends at 2599.
        w.setToday([] { return QDate(2547, 3, 5); });
        w.FormActivate();
        QCOMPARE(w.auspiceTab()->comboBoxBudhaYearProcess()->currentText(), u"2547"_s);
        QCOMPARE(w.marriageTab()->comboBoxYearBoy()->currentText(), u"2517"_s);
    }

    void withoutTheIndexTheProgramEnds()
    {
        ProgramFolderFixture fx;
        // Removed before the window exists, so no step of the start-up can have read it.
        QFile::remove(fx.programFile(u"HOROSCOPE.INI"_s));
        shell::MainWindow w;
        // Connected before FormActivate, because the signal is expected during that call and a
        // later spy would miss it.
        QSignalSpy closed(&w, &shell::MainWindow::closed);
        // Shown first, so that the isVisible check below proves that the window was closed and not
        // merely that it had not been shown.
        w.show();
        w.FormActivate();
        // The box keeps its first line and says which file it looked for,
        // where, and where to restore it.
        QCOMPARE(fx.errors.size(), 1);
        const QStringList lines = fx.errors.first().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"โปรแกรมไม่สามารถทำงานได้"_s);
        // Both folders go into one arg call, which replaces %1 and %2 together; with two chained
        // calls a percent sign in the first path could be taken for a place marker.
        QCOMPARE(lines[1], u"ไม่พบแฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ในโฟลเดอร์ %1 หรือ %2"_s.arg(
                               QDir::toNativeSeparators(fx.program()), QDir::toNativeSeparators(fx.system())));
        QCOMPARE(lines[2], shell::MainWindow::restoreMessage(u"\"HOROSCOPE.INI\""_s, fx.program()));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
        // 1 tells the caller that the start-up failed. Cases in which the program goes on, such as
        // a damaged picture, expect 0.
        QCOMPARE(w.exitCode(), 1);
        QCOMPARE(ownSetting(u"Application"_s, u"Run"_s), u"False"_s);
    }

    // An index that gives no years leaves no tab usable: one box says what
    // is wrong and which file to restore, and the program ends as when the
    // index is missing.
    void aDamagedIndexEndsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("detail");
        // The detail is the calendar layer's: the line and what it must hold.
        QTest::newRow("year not a number")
            << QByteArray("[DATA CALENDAR]\r\n25x7    2600   Calendar1.TXT\r\n[END OF DATA]\r\n")
            << u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" บรรทัดที่ 2 เสียหาย: \"25x7\" ไม่ใช่ปี พ.ศ. 4 หลัก"_s;
        // A default QByteArray truncates the index to nothing. This row and the garbage row share
        // one message, since neither holds a year entry whose line could be named.
        QTest::newRow("zero bytes") << QByteArray()
                                    << u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ไม่มีรายการปีของข้อมูลปฏิทิน"_s;
        QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage\r\n\x7f")
                                 << u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ไม่มีรายการปีของข้อมูลปฏิทิน"_s;
        QTest::newRow("cut inside a year") << QByteArray("[DATA CALENDAR]\r\n2467    25")
                                           << u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" บรรทัดที่ 2 เสียหาย: บรรทัดถูกตัดสั้น"_s;
    }

    void aDamagedIndexEndsTheProgram()
    {
        QFETCH(QByteArray, index);
        QFETCH(QString, detail);
        ProgramFolderFixture fx;
        {
            // The file object ends with this block, which flushes and closes it; otherwise the
            // start-up could read the index before the new bytes are on disk.
            QFile f(fx.programFile(u"HOROSCOPE.INI"_s));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(index);
        }
        shell::MainWindow w;
        w.setToday([] { return QDate(2004, 3, 5); });
        QSignalSpy closed(&w, &shell::MainWindow::closed);
        w.show();
        w.FormActivate();
        QCOMPARE(fx.errors.size(), 1);
        const QStringList lines = fx.errors.first().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"โปรแกรมไม่สามารถทำงานได้"_s);
        // Compared by its beginning, so the line may go on after the detail without breaking the
        // test.
        QVERIFY2(lines[1].startsWith(detail), qPrintable(lines[1]));
        QCOMPARE(lines[2], shell::MainWindow::restoreMessage(u"\"HOROSCOPE.INI\""_s, fx.program()));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.exitCode(), 1);
        QCOMPARE(ownSetting(u"Application"_s, u"Run"_s), u"False"_s);
    }

    // A settings file that cannot be written (here a folder in its place)
    // is reported once; the program goes on with its defaults and nothing
    // in the folder is replaced.
    void aSettingsFileThatCannotBeWrittenIsReportedOnce()
    {
        ProgramFolderFixture fx;
        // Creates a folder with the settings file's name, so opening it for writing fails. The
        // subfolder lets the last check notice if the folder was replaced.
        QVERIFY(QDir(fx.system()).mkpath(u"TovaneAuspice.ini/kept"_s));
        {
            shell::MainWindow w;
            w.setToday([] { return QDate(2024, 3, 5); });
            w.FormActivate();
            QCOMPARE(fx.errors.size(), 1);
            QVERIFY2(fx.errors.first().contains(u"TovaneAuspice.ini"_s), qPrintable(fx.errors.first()));
            QCOMPARE(w.auspiceTab()->comboBoxBudhaYearProcess()->count(), 132);
            QVERIFY(!w.coinTab()->checkBoxLandscape()->isChecked());
            // The click and the close below are further occasions to save. The error count has to
            // stay at 1 through both, which is what "once" means here.
            w.coinTab()->checkBoxLandscape()->click();
            w.close();
            QCOMPARE(fx.errors.size(), 1);
        }
        // Checked after the window's block has ended, so anything its destructor does is covered
        // too.
        QVERIFY(QFileInfo(fx.systemFile(u"TovaneAuspice.ini/kept"_s)).isDir());
    }

    // A start-up picture that cannot be loaded: one box names it and where
    // to restore it; every other step has run, so the program works as after
    // a full start (only that picture is missing), and it says nothing more.
    void aDamagedPictureLeavesAWorkingProgram_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QByteArray>("bytes"); // "-" for a missing file, "cut" for its first half
        QTest::newRow("groom's branch missing") << u"BS3.bmp"_s << QByteArray("-");
        QTest::newRow("groom's branch cut short") << u"BS3.bmp"_s << QByteArray("cut");
        QTest::newRow("printer placement cut short") << u"portrait1.bmp"_s << QByteArray("cut");
        QTest::newRow("groom's branch zero bytes") << u"BS3.bmp"_s << QByteArray();
        QTest::newRow("groom's branch garbage") << u"BS3.bmp"_s << QByteArray("BM\x01\x02 not a picture");
        QTest::newRow("groom's stem zero bytes") << u"OS1.bmp"_s << QByteArray();
        QTest::newRow("printer placement garbage") << u"portrait1.bmp"_s << QByteArray("garbage");
    }

    void aDamagedPictureLeavesAWorkingProgram()
    {
        QFETCH(QString, picture);
        QFETCH(QByteArray, bytes);
        QStringList whole;
        {
            // An undamaged start gives the expected snapshot, so no list of values has to be kept
            // here. The block ends this window and its fixture before the second fixture is made.
            ProgramFolderFixture fx;
            shell::MainWindow w;
            w.setToday([] { return QDate(2004, 3, 5); });
            w.FormActivate();
            QCOMPARE(fx.errors, QStringList());
            whole = snapshot(w);
        }
        ProgramFolderFixture fx;
        if (bytes == "-") {
            QVERIFY(QFile::remove(fx.programFile(picture)));
        } else {
            QFile f(fx.programFile(picture));
            // The first half is kept, rounded down for an odd size. The file is closed before it
            // is opened again, because QFile refuses to open while already open. From here bytes
            // holds picture data and no longer "cut", so the check for "-" further down still
            // tells the two cases apart.
            if (bytes == "cut") {
                QVERIFY(f.open(QIODevice::ReadOnly));
                bytes = f.readAll();
                bytes.truncate(bytes.size() / 2);
                f.close();
            }
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        shell::MainWindow w;
        w.setToday([] { return QDate(2004, 3, 5); });
        w.show();
        w.FormActivate();
        // A missing picture and a damaged one are named alike, each with
        // what is wrong, and where to restore it.
        QCOMPARE(fx.errors.size(), 1);
        const QString restore = shell::MainWindow::restoreMessage(u'"' + picture + u'"', fx.program());
        if (bytes == "-") {
            QCOMPARE(fx.errors.first(), common::missingPictureMessage(picture) + u'\n' + restore);
        } else {
            // Passing %1 as the reason turns the message into a pattern. Only the part before the
            // marker is compared, so the wording of the reason is left free.
            const QString damaged = common::damagedPictureMessage(picture, u"%1"_s);
            QVERIFY2(fx.errors.first().startsWith(damaged.left(damaged.indexOf(u"%1"_s))), qPrintable(fx.errors.first()));
            // The reason ends in a closing bracket, and the advice on restoring follows on a line
            // of its own.
            QVERIFY2(fx.errors.first().endsWith(u")\n"_s + restore), qPrintable(fx.errors.first()));
        }
        // Unlike a missing or damaged index, a damaged picture must leave the window open and the
        // exit code at 0.
        QVERIFY(w.isVisible());
        QCOMPARE(w.exitCode(), 0);
        QCOMPARE(snapshot(w), whole);

        // The tabs work: a degree is taken and left, the page switches, and
        // a later activation shows nothing again.
        auto *degree = w.auspiceTab()->firstInput();
        degree->setText(u"45"_s);
        QVERIFY(gui::moveFocusTo(degree));
        QVERIFY(gui::moveFocusTo(w.auspiceTab()->comboBoxBudhaYearProcess()));
        w.pageControl()->setCurrentIndex(1);
        w.pageControl()->setCurrentIndex(2);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&w, &deactivate);
        w.FormActivate();
        QCOMPARE(fx.errors.size(), 1);
    }

    // Without any font (an empty font configuration) the reports' Thai
    // text would print as boxes: the start-up says which font package to
    // install, in its one box, and the program goes on. Run in a process of
    // its own, started with that configuration.
    void withoutAThaiFontTheStartUpSaysWhichPackage()
    {
#ifdef Q_OS_WIN
        // QSKIP returns from the test, so nothing below it runs on Windows.
        QSKIP("fonts are hidden from a child process through fontconfig's environment, which Windows has not");
#endif
        // The test runs on two levels: the outer process starts its own executable with this
        // variable set, and the child does the real checks here. The return keeps the child from
        // starting another process.
        if (qEnvironmentVariableIsSet("ZUVURUV_TEST_WITHOUT_FONTS")) {
            ProgramFolderFixture fx;
            shell::MainWindow w;
            w.setToday([] { return QDate(2004, 3, 5); });
            w.FormActivate();
            QCOMPARE(fx.errors.size(), 1);
            QVERIFY2(fx.errors.first().startsWith(u"ไม่มีแบบอักษรภาษาไทยสำหรับพิมพ์รายงาน: แบบอักษร \"CordiaUPC\""_s),
                     qPrintable(fx.errors.first()));
            QVERIFY2(fx.errors.first().contains(u"install the font package fonts-thai-tlwg"_s),
                     qPrintable(fx.errors.first()));
            QCOMPARE(w.exitCode(), 0);
            QCOMPARE(w.shellState().LabelFirstStart, u"No"_s);
            return;
        }
        // Lives to the end of the function and so outlives the child, whose font configuration is
        // built for this folder.
        QTemporaryDir dir;
        QProcess self;
        QProcessEnvironment environment = testenv::withoutFonts(dir.path());
        environment.insert(u"ZUVURUV_TEST_WITHOUT_FONTS"_s, u"1"_s);
        self.setProcessEnvironment(environment);
        // Brings the child's error output into the same text as its log, so a failure in the child
        // is shown in full by the checks below.
        self.setProcessChannelMode(QProcess::MergedChannels);
        // The argument limits the child to this one test function.
        self.start(QCoreApplication::applicationFilePath(), {u"withoutAThaiFontTheStartUpSaysWhichPackage"_s});
        QVERIFY(self.waitForFinished(120000));
        const QByteArray output = self.readAll();
        // Both conditions are needed, because the exit code means nothing if the child crashed. On
        // failure the child's output is the message.
        QVERIFY2(self.exitStatus() == QProcess::NormalExit && self.exitCode() == 0, output.constData());
        // A skipped test also exits with 0, so the log line is needed to prove that the checks
        // ran. The spacing has to match Qt Test's plain text format exactly.
        QVERIFY2(output.contains("PASS   : TestStartUp::withoutAThaiFontTheStartUpSaysWhichPackage()"), output.constData());
    }

    // The print options come back from the settings into the boxes and the
    // placement picture, without being written back.
    void printOptionsAreRestored_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QString>("picture");
        // The pictures are numbered 1 for neither option, 2 for centre, 3 for landscape and 4 for
        // both: one, plus one for centre, plus two for landscape.
        QTest::newRow("first run") << QByteArray() << false << false << u"portrait1.bmp"_s;
        QTest::newRow("both") << QByteArray("[Options]\r\nLandscape=True\r\nCenterOnPage=True\r\n")
                              << true << true << u"portrait4.bmp"_s;
        // The value is compared with its capitals, so "true" leaves the box unticked; it also has
        // to stay in the file as "true" and not be corrected to "False".
        QTest::newRow("lower-case true is not true")
            << QByteArray("[Options]\r\nLandscape=true\r\nCenterOnPage=True\r\n") << false << true
            << u"portrait2.bmp"_s;
    }

    void printOptionsAreRestored()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, landscape);
        QFETCH(bool, center);
        QFETCH(QString, picture);
        ProgramFolderFixture fx;
        // The first-run row writes no settings file, so the defaults are tested without one.
        if (!settings.isEmpty()) {
            QFile f(fx.systemFile(u"TovaneAuspice.ini"_s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(settings);
        }
        shell::MainWindow w;
        w.FormActivate();
        QCOMPARE(w.coinTab()->checkBoxLandscape()->isChecked(), landscape);
        QCOMPARE(w.coinTab()->checkBoxCenterOnPage()->isChecked(), center);
        QCOMPARE(shownColour(w.coinTab()->imageSetupPrinter()), ProgramFolderFixture::colourOf(picture));
        if (settings.isEmpty())
            QCOMPARE(ownSetting(u"Options"_s, u"Landscape"_s), QString());
        // Shown, not written back: the options stand as they were written.
        const QString written = QString::fromLatin1(settings);
        // Takes the text between "key=" and the next carriage return: "Landscape=true\r\n" gives
        // "true". A key that was not written gives a null string, which equals the empty result of
        // ownSetting for an absent key.
        const auto kept = [&written](const QString &key) {
            const qsizetype at = written.indexOf(key + u'=');
            return at < 0 ? QString() : written.mid(at + key.size() + 1).section(u'\r', 0, 0);
        };
        QCOMPARE(ownSetting(u"Options"_s, u"Landscape"_s), kept(u"Landscape"_s));
        QCOMPARE(ownSetting(u"Options"_s, u"CenterOnPage"_s), kept(u"CenterOnPage"_s));
    }

    void clickingAPlacementBox_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("landscape");
        QTest::addColumn<QString>("center");
        // The option not clicked is expected as "False" and not as absent, so after one click both
        // keys stand in the file, although start-up alone writes neither.
        QTest::newRow("upright") << QStringList{u"CheckBoxLandscape"_s} << u"portrait3.bmp"_s
                                 << u"True"_s << u"False"_s;
        QTest::newRow("centre only") << QStringList{u"CheckBoxCenterOnPage"_s} << u"portrait2.bmp"_s
                                     << u"False"_s << u"True"_s;
        QTest::newRow("both") << QStringList{u"CheckBoxLandscape"_s, u"CheckBoxCenterOnPage"_s}
                              << u"portrait4.bmp"_s << u"True"_s << u"True"_s;
        // The four clicks pass through pictures 3, 4, 2 and 1, so this row also covers unticking,
        // and expects both keys to end as "False" instead of being removed.
        QTest::newRow("both, then neither")
            << QStringList{u"CheckBoxLandscape"_s, u"CheckBoxCenterOnPage"_s, u"CheckBoxLandscape"_s,
                           u"CheckBoxCenterOnPage"_s}
            << u"portrait1.bmp"_s << u"False"_s << u"False"_s;
    }

    void clickingAPlacementBox()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, picture);
        QFETCH(QString, landscape);
        QFETCH(QString, center);
        ProgramFolderFixture fx;
        // Other lines of the settings file survive every write.
        QFile f(fx.systemFile(u"TovaneAuspice.ini"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The single byte \xa1 is not valid UTF-8, so a save that passed the file through UTF-8
        // would alter it and fail the comparison at the end.
        f.write("; kept\r\n[Other]\r\nKey=\xa1\r\n");
        f.close();
        shell::MainWindow w;
        w.show();
        w.FormActivate();
        // The point is near the left edge because a check box reacts only within its indicator and
        // label, and the middle of a wide box may lie beyond them.
        for (const QString &name : clicks)
            QTest::mouseClick(w.findChild<QCheckBox *>(name), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(shownColour(w.coinTab()->imageSetupPrinter()), ProgramFolderFixture::colourOf(picture));
        QCOMPARE(ownSetting(u"Options"_s, u"Landscape"_s), landscape);
        QCOMPARE(ownSetting(u"Options"_s, u"CenterOnPage"_s), center);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared by its beginning, because the saved options may be added after these lines.
        QVERIFY(f.readAll().startsWith("; kept\r\n[Other]\r\nKey=\xa1\r\n"));
    }

    // Two copies of the program open on one settings file, each showing
    // both options unticked: one ticks กึ่งกลาง, then the other แนวตั้ง. Each
    // click writes only the option it changed (nothing is cached: every
    // write reads the file anew under its lock), so both choices stay.
    void twoCopiesKeepEachOthersPrintOption()
    {
        ProgramFolderFixture fx;
        shell::MainWindow a;
        a.FormActivate();
        shell::MainWindow b;
        b.FormActivate();
        b.coinTab()->checkBoxCenterOnPage()->click();
        QCOMPARE(ownSetting(u"Options"_s, u"CenterOnPage"_s), u"True"_s);
        // This window still shows the centre option unticked. If it saved both of its boxes, its
        // False would replace the True that the other window has just written.
        a.coinTab()->checkBoxLandscape()->click();
        QCOMPARE(ownSetting(u"Options"_s, u"Landscape"_s), u"True"_s);
        QCOMPARE(ownSetting(u"Options"_s, u"CenterOnPage"_s), u"True"_s);
        QCOMPARE(fx.errors, QStringList());
    }

    void aMissingPlacementPictureStillKeepsTheChoice()
    {
        ProgramFolderFixture fx;
        shell::MainWindow w;
        w.FormActivate();
        // Removed after the start-up, which does not need it with both boxes unticked, so the one
        // error counted below comes from the change of the box.
        QFile::remove(fx.programFile(u"portrait3.bmp"_s));
        const QRgb before = shownColour(w.coinTab()->imageSetupPrinter());
        // setChecked emits toggled but not clicked, so saving and redrawing must hang on the
        // change of state for this test to pass.
        w.coinTab()->checkBoxLandscape()->setChecked(true);
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY(fx.errors.first().contains(u"portrait3.bmp"_s));
        // The earlier picture stays in place when the new one cannot be loaded, while the choice
        // itself is still saved.
        QCOMPARE(shownColour(w.coinTab()->imageSetupPrinter()), before);
        QCOMPARE(ownSetting(u"Options"_s, u"Landscape"_s), u"True"_s);
    }

    // The update script goes only from the companion's own folder.
    void endOfRun_data()
    {
        QTest::addColumn<QByteArray>("companion"); // "tovane.ini"; %1 = companion folder
        QTest::addColumn<bool>("scriptDeleted");
        QTest::newRow("named folder") << QByteArray("[DIR]\r\nCurrent=%1\r\n") << true;
        QTest::newRow("no DIR section") << QByteArray("[Other]\r\nx=1\r\n") << false;
        QTest::newRow("no tovane.ini") << QByteArray() << false;
    }

    void endOfRun()
    {
        QFETCH(QByteArray, companion);
        QFETCH(bool, scriptDeleted);
        ProgramFolderFixture fx;
        QDir(fx.root.path()).mkpath(u"companion"_s);
        const QString companionDir = fx.root.filePath(u"companion"_s);
        // One script lies in the companion's folder, and two more in the program and system
        // folders must survive. keep.txt shows that the companion's other files are left alone.
        for (const QString &path : {companionDir + u"/ATTOVANE.BAT"_s, companionDir + u"/keep.txt"_s,
                                    fx.programFile(u"attovane.bat"_s), fx.systemFile(u"attovane.bat"_s)}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (!companion.isEmpty()) {
            QFile f(fx.systemFile(u"tovane.ini"_s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Puts the real folder in place of %1. The row without that marker passes through
            // unchanged.
            f.write(QString::fromLatin1(companion).arg(companionDir).toUtf8());
        }
        shell::MainWindow w;
        // Activated before the close, so the False expected at the end replaces the True that a
        // start-up writes.
        w.FormActivate();
        w.close();
        QCOMPARE(QFile::exists(companionDir + u"/ATTOVANE.BAT"_s), !scriptDeleted);
        QVERIFY(QFile::exists(companionDir + u"/keep.txt"_s));
        QVERIFY(QFile::exists(fx.programFile(u"attovane.bat"_s)));
        QVERIFY(QFile::exists(fx.systemFile(u"attovane.bat"_s)));
        QCOMPARE(ownSetting(u"Application"_s, u"Run"_s), u"False"_s);
        QCOMPARE(fx.errors, QStringList());
    }
};

// With the widgets module in use this creates the QApplication that the windows need. The moc
// output is included after it because the test class is defined in a source file and not in a
// header.
QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
