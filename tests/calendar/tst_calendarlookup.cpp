/*
 * Exercises the calendar index and the calendar files through CalendarData, from finding and
 * reading them to the Thai and English text of their errors. Where a slot has a partner ending in
 * _data, Qt Test runs that partner first and then calls the slot once per row, handing it the row
 * through QFETCH. Some tests put index or calendar lines straight into the object, while others
 * write files into a temporary folder that initTestCase makes both the current directory and the
 * parent of the system folder. That folder is shared by the whole run, so tests that write to it
 * remove their files at the end: later ones count on finding no index there.
 */
#include <QtTest>

#include "calendar/CalendarData.h"
#include "platform/CodePageText.h"
#include "platform/SystemFolder.h"

#include <QTemporaryDir>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using calendar::CalendarData;
using calendar::CalendarError;
using calendar::CalendarFault;

// Lets the enum travel through the QVariant-based test tables, as in addColumn<CalendarFault> and
// QFETCH. The macro specialises a Qt template, so it must stay at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(CalendarFault)

namespace {

// Builds one index entry with its fields at fixed columns: with four-digit years the first year
// fills columns 1–4, the last year 9–12, and the file name starts at 16. The runs of four and
// three blanks make those positions, so changing them would turn sound entries into damaged ones.
QString entry(int first, int last, const QString &name)
{
    return u"%1    %2   %3"_s.arg(first).arg(last).arg(name);
}

// A day line: date in columns 1-10, the day's stem and branch in 22-25.
QString dayLine(const QString &ymd, int stem, int branch)
{
    // The date is padded to 21 characters so that the codes begin at column 22, and both codes are
    // zero-filled to two digits. Stem 1 and branch 9 give "0109" in columns 22–25, followed by the
    // time.
    return ymd.leftJustified(21, u' ') + u"%1%2 12:00"_s.arg(stem, 2, 10, QLatin1Char('0'))
                                             .arg(branch, 2, 10, QLatin1Char('0'));
}

// Day lines from one day to another, with codes that read.
QStringList dayLines(const QDate &from, const QDate &to)
{
    // Both ends are included, and the list is empty when the first day comes after the last. The
    // year is written in the Buddhist Era, 543 ahead of QDate's, so 1 January 2004 becomes "2547
    // 01 01". The remainders plus one keep the stem within 1–10 and the branch within 1–12,
    // whatever the day.
    QStringList lines;
    for (QDate d = from; d <= to; d = d.addDays(1))
        lines << dayLine(u"%1 %2 %3"_s.arg(d.year() + 543).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0')),
                         int(d.toJulianDay() % 10) + 1, int(d.toJulianDay() % 12) + 1);
    return lines;
}

const QString kHeader = u"Year(4) Month(2) Date(2) Years(2) ZodiacOnYearBelowYear(4) "
                        "ZodiacOnMonthBelowMonth(4) ZodiacOnDateBelowDate(4) Time(5) "
                        "(**=LargeFestival/*=SmallFestival) {Calendar=Full} {test}"_s;

} // namespace

// The private slots are the test cases, run in the order they are declared, with initTestCase
// before them and cleanupTestCase after them. Both members hold state for the whole run, and each
// test builds its own CalendarData, so no loaded lines pass from one test to the next.
class TestCalendarData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The directory to go back to at the end. It is saved before the first change of directory,
    // since afterwards the old one could no longer be asked for.
    QString m_oldCwd;

    // Sets the index lines directly, without touching the disk, so a test controls exactly which
    // line has which number. Nothing is checked here: a damaged list is accepted and only shows up
    // when the lookups or IndexSound go through it.
    CalendarData withIndex(const QStringList &lines)
    {
        CalendarData data;
        data.MemoHoroscopeINI = lines;
        return data;
    }

private slots:
    void initTestCase()
    {
        // The order matters: the old directory is noted first, then the temporary folder becomes
        // current, and the system folder is created inside it before its path is handed over. From
        // then on both places where the index is looked for lie inside the temporary folder.
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QDir(m_dir.path()).mkpath(u"system"_s);
        platform::setSystemFolder(m_dir.filePath(u"system"_s));
    }
    void cleanupTestCase()
    {
        // Leaves the temporary folder before m_dir is destroyed, because some systems refuse to
        // delete a directory that is still current.
        QDir::setCurrent(m_oldCwd);
        platform::setSystemFolder(QString());
    }

    void yearRangeAndFileLookup_data()
    {
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("file");
        // The two entries overlap from 2540 to 2550. Year 2545 lies in both and must give
        // Cal2.TXT, 2467 lies only in the first, and 2460 comes before both, which gives an empty
        // name and not an error.
        const QStringList twoEntries{u"[DATA CALENDAR]"_s, entry(2467, 2550, u"Cal1.TXT"_s),
                                     entry(2540, 2600, u"Cal2.TXT"_s), u"[END OF DATA]"_s};
        QTest::newRow("later entry wins") << twoEntries << u"2467"_s << u"2600"_s << 2545 << u"Cal2.TXT"_s;
        QTest::newRow("first entry") << twoEntries << u"2467"_s << u"2600"_s << 2467 << u"Cal1.TXT"_s;
        QTest::newRow("no entry covers") << twoEntries << u"2467"_s << u"2600"_s << 2460 << QString();
        // The start marker is recognised in any letter case, with text after it and with other
        // sections before it. The line "tail" after the end marker is no entry, and it must not be
        // reported as a damaged one either.
        QTest::newRow("marker in lower case, section not first")
            << QStringList{u"[Other]"_s, u"x=1"_s, u"[data calendar] trailing"_s,
                           entry(2467, 2600, u"C.TXT"_s), u"[end of data]"_s, u"tail"_s}
            << u"2467"_s << u"2600"_s << 2500 << u"C.TXT"_s;
        // With two sections only the last one is read. Year 2405 is covered by Old.TXT alone, so
        // the lookup finds nothing, and the range starts at 2467 and not at 2400.
        QTest::newRow("last marker counts")
            << QStringList{u"[DATA CALENDAR]"_s, entry(2400, 2410, u"Old.TXT"_s), u"[END OF DATA]"_s,
                           u"[DATA CALENDAR]"_s, entry(2467, 2600, u"New.TXT"_s), u"[END OF DATA]"_s}
            << u"2467"_s << u"2600"_s << 2405 << QString();
        QTest::newRow("no end marker: section runs to the end")
            << QStringList{u"[DATA CALENDAR]"_s, entry(2467, 2526, u"A.TXT"_s), entry(2527, 2600, u"B.TXT"_s)}
            << u"2467"_s << u"2600"_s << 2530 << u"B.TXT"_s;
        // Without entries both ends of the range come back empty, and the lookup still succeeds,
        // with an empty file name. The two rows that follow expect the same for a marker with
        // nothing after it and for no marker at all.
        QTest::newRow("empty section")
            << QStringList{u"[DATA CALENDAR]"_s, u"[END OF DATA]"_s} << QString() << QString() << 2500 << QString();
        QTest::newRow("marker is the last line")
            << QStringList{u"[DATA CALENDAR]"_s} << QString() << QString() << 2500 << QString();
        QTest::newRow("no marker") << QStringList{u"[Other]"_s} << QString() << QString() << 2500 << QString();
    }

    void yearRangeAndFileLookup()
    {
        QFETCH(QStringList, index);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, year);
        QFETCH(QString, file);
        const CalendarData data = withIndex(index);
        // The strings start with a value so that the rows without entries prove something:
        // ReadCalendarYearRange has to overwrite both with empty text, not leave them as they
        // were.
        QString f = u"old"_s, l = u"old"_s;
        data.ReadCalendarYearRange(f, l);
        QCOMPARE(f, first);
        QCOMPARE(l, last);
        // Calling value() also demands that the lookup reports no error. A year that no entry
        // covers is an ordinary result here, told apart from a damaged index by being an empty
        // string.
        QCOMPARE(data.FindCalendarFileForYear(year).value(), file);
    }

    // A damaged entry line is named with its line number and what is wrong
    // with it, in Thai and in English, by the check, the year lists and the
    // file lookup alike.
    void damagedIndexLines_data()
    {
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<CalendarFault>("fault");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<QString>("thaiReason");
        QTest::addColumn<QString>("englishReason");
        const auto after = [](const QString &damaged) {
            return QStringList{u"; comment"_s, u"[DATA CALENDAR]"_s, entry(2467, 2526, u"C1.TXT"_s), damaged,
                               u"[END OF DATA]"_s};
        };
        const QString cutShort = u"บรรทัดถูกตัดสั้น"_s;
        // This line has 10 characters and the last year needs columns 9–12, so only "25" of it is
        // left. What remains are digits, which is why the fault is a cut line and not a year that
        // is no number.
        QTest::newRow("cut inside the last year") << after(u"2527    25"_s) << CalendarFault::IndexLineCutShort
                                                  << qsizetype(4) << cutShort << u"the line is cut short"_s;
        QTest::newRow("cut inside the first year") << after(u"25"_s) << CalendarFault::IndexLineCutShort
                                                   << qsizetype(4) << cutShort << u"the line is cut short"_s;
        QTest::newRow("cut after the first year") << after(u"2527   "_s) << CalendarFault::IndexLineCutShort
                                                  << qsizetype(4) << cutShort << u"the line is cut short"_s;
        QTest::newRow("letters") << QStringList{u"[DATA CALENDAR]"_s, u"25x7    2600   C"_s, u"[END OF DATA]"_s}
                                 << CalendarFault::IndexYearNotFourDigits << qsizetype(2)
                                 << u"\"25x7\" ไม่ใช่ปี พ.ศ. 4 หลัก"_s << u"\"25x7\" is not a four-digit year"_s;
        QTest::newRow("letter in the last year")
            << after(u"2527    26o0   D"_s) << CalendarFault::IndexYearNotFourDigits << qsizetype(4)
            << u"\"26o0\" ไม่ใช่ปี พ.ศ. 4 หลัก"_s << u"\"26o0\" is not a four-digit year"_s;
        // Four columns are taken as they stand, without trimming, and each must hold a digit.
        // Blanks and a sign are therefore refused, although an ordinary number conversion would
        // accept "  25" or "+600".
        QTest::newRow("blanks before a year") << after(u"  25    2600   D"_s) << CalendarFault::IndexYearNotFourDigits
                                              << qsizetype(4) << u"\"  25\""_s << u"\"  25\""_s;
        QTest::newRow("a sign") << after(u"2527    +600   D"_s) << CalendarFault::IndexYearNotFourDigits
                                << qsizetype(4) << u"\"+600\""_s << u"\"+600\""_s;
        // The line has only 9 characters, yet the fault is the year and not the cut: unreadable
        // characters in the first four columns count before the length does. The control character
        // is shown as "?" in the message, so the error text stays printable.
        QTest::newRow("a line of garbage") << after(u"\x01garbage\x7f"_s) << CalendarFault::IndexYearNotFourDigits
                                           << qsizetype(4) << u"\"?gar\""_s << u"\"?gar\""_s;
        // A shortened end marker no longer ends the section, so it is read as an entry and fails
        // on its first four characters, "[END". Cutting a file inside its last line is noticed in
        // this way.
        QTest::newRow("the end marker cut") << QStringList{u"[DATA CALENDAR]"_s, entry(2467, 2600, u"C1.TXT"_s), u"[END O"_s}
                                            << CalendarFault::IndexYearNotFourDigits << qsizetype(3)
                                            << u"\"[END\""_s << u"\"[END\""_s;
        // Twelve characters hold both years whole, so the line is not cut short in the sense of
        // the rows above; it just stops before column 16. A name made of blanks counts as no name
        // too.
        QTest::newRow("no file name") << after(u"2527    2600"_s) << CalendarFault::IndexNamesNoFile << qsizetype(4)
                                      << u"ไม่มีชื่อแฟ้มปฏิทิน"_s << u"it names no calendar file"_s;
        QTest::newRow("blanks for a file name") << after(u"2527    2600      "_s) << CalendarFault::IndexNamesNoFile
                                                << qsizetype(4) << u"ไม่มีชื่อแฟ้มปฏิทิน"_s
                                                << u"it names no calendar file"_s;
    }

    void damagedIndexLines()
    {
        QFETCH(QStringList, index);
        QFETCH(CalendarFault, fault);
        QFETCH(qsizetype, line);
        QFETCH(QString, thaiReason);
        QFETCH(QString, englishReason);
        const CalendarData data = withIndex(index);
        // The result holds a value or an error, and the pointer taken from it below stays valid
        // only while this variable lives. A temporary in its place would leave the pointer
        // dangling.
        const auto sound = data.IndexSound();
        QVERIFY(!sound);
        const CalendarError *damaged = &sound.error();
        QCOMPARE(damaged->fault(), fault);
        QCOMPARE(damaged->file(), u"HOROSCOPE.INI"_s);
        QCOMPARE(damaged->line(), line);
        const QString thai = damaged->thai();
        // The beginning and the end of the message are the same for every row, apart from the line
        // number; only the reason between them changes. The end tells the reader which columns a
        // sound line needs, so a change to the entry layout has to change this text as well.
        QVERIFY2(thai.startsWith(u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" บรรทัดที่ %1 เสียหาย: "_s.arg(line)), qPrintable(thai));
        QVERIFY2(thai.contains(thaiReason), qPrintable(thai));
        QVERIFY2(thai.endsWith(u"แต่ละบรรทัดต้องมีปี พ.ศ. แรกเป็นตัวเลข 4 หลักที่คอลัมน์ 1–4 ปี พ.ศ. สุดท้าย"
                               "เป็นตัวเลข 4 หลักที่คอลัมน์ 9–12 และชื่อแฟ้มปฏิทินตั้งแต่คอลัมน์ 16"_s),
                 qPrintable(thai));
        const QString english = damaged->english();
        QVERIFY2(english.startsWith(u"the calendar index HOROSCOPE.INI is damaged at line %1: "_s.arg(line)),
                 qPrintable(english));
        QVERIFY2(english.contains(englishReason), qPrintable(english));
        QVERIFY2(english.contains(u"columns 9–12"_s), qPrintable(english));
        QCOMPARE(damaged->bothLanguages(), thai + u" ("_s + english + u')');

        const auto years = data.YearListItems();
        QVERIFY2(!years, "the damaged line was read");
        QCOMPARE(years.error().thai(), thai);
        const auto found = data.FindCalendarFileForYear(2500);
        QVERIFY2(!found, "the damaged line was read");
        QCOMPARE(found.error().thai(), thai);
    }

    // An index that offers no year: the check says so, and the year lists
    // are never empty without a word.
    void indexesThatListNoYears_data()
    {
        QTest::addColumn<QStringList>("index");
        QTest::newRow("zero bytes") << QStringList();
        QTest::newRow("no marker") << QStringList{u"; comment"_s, u"[Other]"_s};
        QTest::newRow("empty section") << QStringList{u"[DATA CALENDAR]"_s, QString(), u"[END OF DATA]"_s};
        QTest::newRow("the marker is the last line") << QStringList{u"[DATA CALENDAR]"_s};
        // The first and last years of the range are not offered in the year list. An entry from
        // 2467 to 2468 is well formed, but nothing lies between its ends, so the index counts as
        // listing no years.
        QTest::newRow("no year between the first and the last")
            << QStringList{u"[DATA CALENDAR]"_s, entry(2467, 2468, u"C1.TXT"_s), u"[END OF DATA]"_s};
    }

    void indexesThatListNoYears()
    {
        QFETCH(QStringList, index);
        const CalendarData data = withIndex(index);
        const auto sound = data.IndexSound();
        QVERIFY(!sound);
        const CalendarError *damaged = &sound.error();
        QCOMPARE(damaged->fault(), CalendarFault::IndexListsNoYears);
        QCOMPARE(damaged->thai(), u"แฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ไม่มีรายการปีของข้อมูลปฏิทิน: ส่วน [DATA CALENDAR] "
                                  "ต้องมีอย่างน้อยหนึ่งบรรทัดที่ระบุปี พ.ศ. แรก ปี พ.ศ. สุดท้าย และชื่อแฟ้มปฏิทิน"_s);
        QVERIFY2(damaged->english().startsWith(u"the calendar index HOROSCOPE.INI lists no years"_s),
                 qPrintable(damaged->english()));
        // An index without years makes the list an error and not an empty list, so a caller cannot
        // mistake it for a list that just happens to have no items.
        QVERIFY(!data.YearListItems());
    }

    // HOROSCOPE.INI cut short at every length: each cut either leaves a
    // sound index of whole years, or names the line it cut (the last one)
    // or says that no year is listed; never a year read from a cut line.
    void everyCutOfTheIndex()
    {
        const QByteArray whole = "; index\r\n[DATA CALENDAR]\r\n2467    2527   Calendar1.TXT\r\n"
                                 "2527    2587   Calendar2.TXT\r\n[END OF DATA]\r\n";
        // The bound is included, so the run goes from a file of zero bytes to the whole file. Each
        // round writes the file anew and reads it with a fresh object, and no lines from an
        // earlier cut can take part.
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            const QByteArray cut = whole.left(length);
            QFile file(m_dir.filePath(u"HOROSCOPE.INI"_s));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(cut);
            // Closing writes out the buffered bytes. Without it the read below could see less than
            // the cut that is being tested.
            file.close();
            CalendarData data;
            // Reading succeeds for each cut, even for the empty file: the return value only says
            // that an index was found. Whether its content is usable is for IndexSound to say.
            QVERIFY(data.ReadCalendarIndex());
            // Names the cut in a failure message by its length and by what is left of the last
            // line. If the cut holds no line end, lastIndexOf gives -1 and the text starts at 0,
            // which is the whole cut.
            const QString what = u"cut at %1: %2"_s.arg(length).arg(QString::fromLatin1(cut.mid(cut.lastIndexOf('\n') + 1)));
            if (const auto sound = data.IndexSound(); !sound) {
                const CalendarError *damaged = &sound.error();
                QVERIFY(!data.YearListItems());
                if (damaged->fault() == CalendarFault::IndexListsNoYears) {
                    QVERIFY2(damaged->thai().contains(u"ไม่มีรายการปี"_s), qPrintable(what));
                    continue;
                }
                // Only the last line can have been cut, so the number reported, counted from 1,
                // must equal the number of lines read. A smaller number would blame a whole line.
                QVERIFY2(damaged->line() == data.MemoHoroscopeINI.size(), qPrintable(what));
                QVERIFY2(damaged->thai().contains(u"บรรทัดที่ %1 เสียหาย"_s.arg(damaged->line())), qPrintable(what));
                QVERIFY2(damaged->english().contains(u"damaged at line %1"_s.arg(damaged->line())), qPrintable(what));
            } else {
                // The list leaves out both ends of the range, so it starts at 2468. It stops at
                // 2526 when only the first entry is left and at 2586 when both are. A cut inside a
                // file name still passes as sound, because part of a name is a name.
                const QStringList years = data.YearListItems().value();
                QVERIFY2(years.first() == u"2468"_s, qPrintable(what));
                QVERIFY2(years.last() == u"2526"_s || years.last() == u"2586"_s, qPrintable(what));
                QVERIFY2(!data.FindCalendarFileForYear(2500).value().isEmpty(), qPrintable(what));
            }
        }
        // The index must not stay behind: the test that reads it from the two folders starts by
        // expecting none, and so does the one for an index found nowhere.
        QFile::remove(m_dir.filePath(u"HOROSCOPE.INI"_s));
    }

    // A blank line in the section is no entry: it neither stops the lookup
    // nor ends the year range.
    void blankLinesInTheSectionAreSkipped()
    {
        // Both kinds of blank line occur, an empty one and one of spaces only. Year 2550 lies in
        // the entry after them, and the range has to reach that entry's 2600, so stopping at a
        // blank line would fail both checks.
        const CalendarData data = withIndex({u"[DATA CALENDAR]"_s, QString(), entry(2467, 2526, u"C1"_s), u"   "_s,
                                             entry(2527, 2600, u"C2"_s), QString(), u"[END OF DATA]"_s});
        QCOMPARE(data.FindCalendarFileForYear(2550).value(), u"C2"_s);
        QString first, last;
        data.ReadCalendarYearRange(first, last);
        QCOMPARE(first, u"2467"_s);
        QCOMPARE(last, u"2600"_s);
    }

    void readsTheIndexFromTheCurrentDirectoryOrSystemFolder()
    {
        CalendarData data;
        QVERIFY(!data.ReadCalendarIndex());
        QVERIFY(data.MemoHoroscopeINI.isEmpty());

        // The names on disk differ in letter case from HOROSCOPE.INI and from each other, so the
        // search must ignore case even where the file system does not.
        QVERIFY(platform::writeTextLines(m_dir.filePath(u"system/horoscope.ini"_s),
                                         {u"[DATA CALENDAR]"_s, entry(2467, 2600, u"S.TXT"_s)}));
        QVERIFY(data.ReadCalendarIndex());
        QCOMPARE(data.FindCalendarFileForYear(2500).value(), u"S.TXT"_s);

        // The system folder's index is still in place at this point. Getting Here.TXT shows that
        // the current directory comes first, and that a second read replaces the lines already
        // held.
        QVERIFY(platform::writeTextLines(m_dir.filePath(u"Horoscope.INI"_s),
                                         {u"[DATA CALENDAR]"_s, entry(2467, 2600, u"Here.TXT"_s)}));
        QVERIFY(data.ReadCalendarIndex());
        QCOMPARE(data.FindCalendarFileForYear(2500).value(), u"Here.TXT"_s);
        QFile::remove(m_dir.filePath(u"Horoscope.INI"_s));
        QFile::remove(m_dir.filePath(u"system/horoscope.ini"_s));
    }

    void loadsOncePerPathAndAsksForTheDisk()
    {
        const QString name = u"DiskCal.TXT"_s;
        CalendarData data;
        data.listboxcalendar = {u"kept"_s};
        QStringList asked;
        int busy = 0;
        // The first question counts down to 1 and returns true with the file still missing, so the
        // loader has to ask again. The second reaches 0, writes the file and returns true, and the
        // search that follows finds it. Hence two equal messages are expected.
        int answersLeft = 2;
        calendar::LoadInteraction ui;
        ui.askForDataDisk = [&](const QString &message) {
            asked << message;
            // The user puts the disk in, then presses OK (a disk that cannot
            // be put in gives up).
            if (--answersLeft == 0)
                return platform::writeTextLines(m_dir.filePath(u"diskcal.txt"_s), {kHeader, dayLine(u"2547 01 05"_s, 1, 9)}).ok();
            return true;
        };
        ui.beginBusy = [&] { ++busy; };
        ui.endBusy = [&] { --busy; };

        const QString path = data.LoadCalendarFile(name, ui).value();
        // The request names the file as the caller spelled it, while the path returned has the
        // spelling found on the disk, diskcal.txt. That path is also what the label takes.
        QCOMPARE(asked, QStringList(2, u"กรุณาใส่แผ่นข้อมูล DiskCal.TXT"_s));
        QCOMPARE(path, m_dir.filePath(u"diskcal.txt"_s));
        QCOMPARE(data.LabelCurrentDataCalendar, path);
        // The header and one day replace the line "kept". No index is loaded here, so no years are
        // promised for the file and a single day is enough.
        QCOMPARE(data.listboxcalendar.size(), 2);
        // Zero means that each beginBusy was matched by an endBusy. A missing endBusy would leave
        // the caller's busy state switched on after loading.
        QCOMPARE(busy, 0);
        QCOMPARE(data.filesRead(), 1);

        // The same path again is not read again.
        QCOMPARE(data.LoadCalendarFile(name, ui).value(), path);
        QCOMPARE(data.filesRead(), 1);
        QFile::remove(path);
    }

    void givingUpKeepsTheLinesFromBefore()
    {
        CalendarData data;
        data.listboxcalendar = {u"kept"_s};
        calendar::LoadInteraction ui;
        int asked = 0;
        // A false answer means giving up. It ends the loading after one question with an empty
        // path, which is a normal result and not an error.
        ui.askForDataDisk = [&](const QString &) { ++asked; return false; };
        QCOMPARE(data.LoadCalendarFile(u"Missing.TXT"_s, ui).value(), QString());
        QCOMPARE(asked, 1);
        QCOMPARE(data.listboxcalendar.toStringList(), QStringList{u"kept"_s});
        // The label still holds its initial text, which is its own name: a load that was given up
        // changes neither the lines nor the record of which file they came from.
        QCOMPARE(data.LabelCurrentDataCalendar, u"LabelCurrentDataCalendar"_s);
    }

    // A calendar file holds every day of the years its index entry gives
    // it. One cut at a line end (every line left reads well) or missing its
    // first days is damaged, named with the day found and the day the index
    // promises; the lines loaded before stay.
    void aFileHoldsTheYearsItsIndexGivesIt_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<int>("fault"); // -1: sound
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<QString>("thai");
        QTest::addColumn<QString>("english");
        const QDate first(2004, 1, 1), last(2005, 12, 31); // 2547 and 2548
        QTest::newRow("whole") << dayLines(first, last) << -1 << qsizetype(0) << QString() << QString();
        QTest::newRow("blank lines after the last day")
            << dayLines(first, last) + QStringList{QString(), QString()} << -1 << qsizetype(0) << QString() << QString();
        QTest::newRow("cut at a line end")
            << dayLines(first, QDate(2005, 12, 4)) << int(CalendarFault::FileEndsEarly) << qsizetype(705)
            << u"แฟ้มปฏิทิน \"C.TXT\" ถูกตัดสั้น: วันสุดท้ายในแฟ้มคือ 4 ธันวาคม 2548 (บรรทัดที่ 705) แต่ดัชนีปฏิทิน"
               " HOROSCOPE.INI ระบุว่าแฟ้มนี้มีข้อมูลถึง 31 ธันวาคม 2548"_s
            << u"the calendar file C.TXT is cut short: its last day is 4 December 2548 B.E. (line 705), but the"
               " calendar index HOROSCOPE.INI says it holds the days to 31 December 2548 B.E."_s;
        QTest::newRow("cut inside the last day's date")
            << dayLines(first, last).mid(0, 730) + QStringList{u"2548 12 3"_s} << int(CalendarFault::FileEndsEarly)
            << qsizetype(731) << u"วันสุดท้ายในแฟ้มคือ 30 ธันวาคม 2548"_s << u"its last day is 30 December 2548 B.E."_s;
        QTest::newRow("the first year only") << dayLines(first, QDate(2004, 12, 31)) << int(CalendarFault::FileEndsEarly)
                                             << qsizetype(367) << u"31 ธันวาคม 2547"_s << u"31 December 2547 B.E."_s;
        QTest::newRow("missing its first days")
            << dayLines(QDate(2004, 1, 2), last) << int(CalendarFault::FileStartsLate) << qsizetype(2)
            << u"แฟ้มปฏิทิน \"C.TXT\" ขาดข้อมูลตอนต้น: วันแรกในแฟ้มคือ 2 มกราคม 2547 (บรรทัดที่ 2) แต่ดัชนีปฏิทิน"
               " HOROSCOPE.INI ระบุว่าแฟ้มนี้เริ่มที่ 1 มกราคม 2547"_s
            << u"its first day is 2 January 2547 B.E. (line 2), but the calendar index HOROSCOPE.INI says it begins"
               " on 1 January 2547 B.E."_s;
        // Without a day there is no line to point at, so the line number is 0. The fault is the
        // same as for a file that ends early.
        QTest::newRow("no day at all") << QStringList() << int(CalendarFault::FileEndsEarly) << qsizetype(0)
                                       << u"แฟ้มปฏิทิน \"C.TXT\" ถูกตัดสั้น: ไม่มีบรรทัดของวันเลย"_s
                                       << u"it holds no day line"_s;
    }

    void aFileHoldsTheYearsItsIndexGivesIt()
    {
        QFETCH(QStringList, days);
        QFETCH(int, fault);
        QFETCH(qsizetype, line);
        QFETCH(QString, thai);
        QFETCH(QString, english);
        QVERIFY(platform::writeTextLines(m_dir.filePath(u"C.TXT"_s), QStringList{kHeader} + days));
        // Two entries name the file: it must hold the years of both.
        CalendarData data = withIndex({u"[DATA CALENDAR]"_s, entry(2547, 2547, u"C.TXT"_s),
                                       entry(2548, 2548, u"C.TXT"_s), u"[END OF DATA]"_s});
        data.listboxcalendar = {u"kept"_s};
        // Loading twice shows that a refused file is not remembered as loaded. If it were, the
        // second attempt would return its path as if the content were sound. The whole files must
        // load with the same result both times.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto loaded = data.LoadCalendarFile(u"C.TXT"_s, {});
            if (loaded) {
                QCOMPARE(fault, -1);
                QCOMPARE(*loaded, m_dir.filePath(u"C.TXT"_s));
                // Blank lines after the last day are kept in the list and counted, plus one for
                // the header. They only have to be ignored when the last day is looked for.
                QCOMPARE(data.listboxcalendar.size(), days.size() + 1);
            } else {
                const CalendarError &e = loaded.error();
                QVERIFY2(fault >= 0, qPrintable(e.thai()));
                QCOMPARE(int(e.fault()), fault);
                QCOMPARE(e.file(), u"C.TXT"_s);
                QCOMPARE(e.line(), line);
                QVERIFY2(e.thai().contains(thai), qPrintable(e.thai()));
                QVERIFY2(e.english().contains(english), qPrintable(e.english()));
                QCOMPARE(data.listboxcalendar.toStringList(), QStringList{u"kept"_s});
                QCOMPARE(data.LabelCurrentDataCalendar, u"LabelCurrentDataCalendar"_s);
            }
        }
        QFile::remove(m_dir.filePath(u"C.TXT"_s));
    }

    // An index or a calendar file that is no regular file, or larger than
    // any such file, is never read into memory: it is named as damaged data
    // with what it is.
    void filesThatAreNoDataFiles_data()
    {
        QTest::addColumn<QString>("file");   // "index" or "calendar"
        QTest::addColumn<QString>("what");   // "pipe", "large", or an absolute path
        QTest::addColumn<QString>("reason"); // in the English text
        QTest::newRow("a calendar file too large") << u"calendar"_s << u"large"_s << u"it is larger than 32 MB"_s;
        QTest::newRow("an index too large") << u"index"_s << u"large"_s << u"it is larger than 32 MB"_s;
#ifdef Q_OS_UNIX
        QTest::newRow("a calendar file that is /dev/zero") << u"calendar"_s << u"/dev/zero"_s
                                                           << u"it is not a regular file"_s;
        QTest::newRow("a calendar file that is a pipe") << u"calendar"_s << u"pipe"_s << u"it is not a regular file"_s;
        QTest::newRow("an index that is a pipe") << u"index"_s << u"pipe"_s << u"it is not a regular file"_s;
#endif
    }

    void filesThatAreNoDataFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        // A folder of its own keeps these files away from the shared one. This matters for the
        // index rows above all, since an index left behind would be found by later tests.
        QTemporaryDir dir;
        const QString name = file == u"index"_s ? u"HOROSCOPE.INI"_s : u"Cal.TXT"_s;
        QString path = dir.filePath(name);
        if (what == u"large"_s) {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // One byte over the limit, which is the smallest size that must be refused.
            QVERIFY(big.resize(platform::kDataFileLimit + 1)); // sparse: no disk space used
        } else if (what == u"pipe"_s) {
#ifdef Q_OS_UNIX
            // Opening a pipe for reading normally waits until something opens it for writing, and
            // nothing does here. The kind of file therefore has to be checked before it is opened,
            // or the test would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else {
            path = what;
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        CalendarData data;
        std::optional<CalendarError> damaged;
        if (file == u"index"_s) {
            // An index that exists but cannot be used still counts as found. The reason is kept
            // and given out by IndexSound, and YearListItems fails as well.
            QVERIFY(data.ReadCalendarIndex());
            if (const auto sound = data.IndexSound(); !sound)
                damaged = sound.error();
            QVERIFY(!data.YearListItems());
        } else {
            // The entry gives the calendar file by its full path, so the loader takes it as it
            // stands. That is how a path outside the folder, such as a device, gets to be tested.
            data.MemoHoroscopeINI = {u"[DATA CALENDAR]"_s, entry(2467, 2600, path), u"[END OF DATA]"_s};
            if (const auto loaded = data.LoadCalendarFile(data.FindCalendarFileForYear(2500).value(), {}); !loaded)
                damaged = loaded.error();
        }
        // Going back comes before the checks on the error, because a failing check leaves the
        // function at once and would skip anything placed after it.
        QDir::setCurrent(previous);
        QVERIFY(damaged);
        QCOMPARE(damaged->fault(), file == u"index"_s ? CalendarFault::IndexUnreadable : CalendarFault::FileUnreadable);
        // For an unreadable file the error carries the full path in the platform's own notation,
        // whereas damage inside a file is reported with the bare file name.
        QCOMPARE(damaged->file(), QDir::toNativeSeparators(path));
        QVERIFY2(damaged->thai().startsWith((file == u"index"_s ? u"แฟ้มดัชนีปฏิทิน \"%1\" ใช้ไม่ได้: "_s
                                                                 : u"แฟ้มปฏิทิน \"%1\" ใช้ไม่ได้: "_s)
                                                .arg(QDir::toNativeSeparators(path))),
                 qPrintable(damaged->thai()));
        QVERIFY2(damaged->english().contains(reason), qPrintable(damaged->english()));
    }

    // An index found nowhere: the error names the file and every folder it
    // was looked for in.
    void anIndexFoundNowhereNamesWhereItWasLookedFor()
    {
        CalendarData data;
        // Counts on the tests before it having removed their index files from both the current
        // directory and the system folder.
        QVERIFY(!data.ReadCalendarIndex());
        const CalendarError notFound = CalendarData::indexNotFound();
        QCOMPARE(notFound.fault(), CalendarFault::IndexNotFound);
        const QString here = QDir::toNativeSeparators(QDir::currentPath());
        const QString system = QDir::toNativeSeparators(m_dir.filePath(u"system"_s));
        // The folders are listed in the order they are searched, the current directory first and
        // then the system folder, in the platform's own path notation.
        QCOMPARE(notFound.thai(), u"ไม่พบแฟ้มดัชนีปฏิทิน \"HOROSCOPE.INI\" ในโฟลเดอร์ %1 หรือ %2"_s.arg(here, system));
        QCOMPARE(notFound.english(), u"the calendar index HOROSCOPE.INI is in none of the folders %1, %2"_s.arg(here, system));
    }

    void findsDays_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<qsizetype>("index");
        // The result counts from 0 in the list and the header takes place 0. The short line at
        // place 1 has the same day but a one-digit month, so it must be passed over, and the 5th
        // is found at place 2.
        QTest::newRow("first day") << u"2547"_s << u"01"_s << u"05"_s << qsizetype(2);
        QTest::newRow("next day") << u"2547"_s << u"01"_s << u"06"_s << qsizetype(3);
        QTest::newRow("single-digit month never matches") << u"2547"_s << u"1"_s << u"06"_s << qsizetype(-1);
        QTest::newRow("missing day") << u"2547"_s << u"02"_s << u"30"_s << qsizetype(-1);
        QTest::newRow("header never matches") << u"Year"_s << u"(4"_s << u"Mo"_s << qsizetype(-1);
    }

    void findsDays()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(qsizetype, index);
        CalendarData data;
        data.listboxcalendar = {kHeader, u"2547 1 05 short"_s, dayLine(u"2547 01 05"_s, 1, 9),
                                dayLine(u"2547 01 06"_s, 2, 10), u"garbled"_s};
        QCOMPARE(data.FindCalendarDay(year, month, day), index);
    }

    void readsDayLines()
    {
        const calendar::CalendarDay d = calendar::ReadCalendarDay(dayLine(u"2547 01 05"_s, 10, 12)).value();
        QCOMPARE(d.year, u"2547"_s);
        QCOMPARE(d.month, u"01"_s);
        QCOMPARE(d.day, u"05"_s);
        QCOMPARE(d.stem, 10);
        QCOMPARE(d.branch, 12);
        // One line ends after the date, one has letters where the stem belongs, and one is empty.
        // Each must give an error, not a day with zero codes.
        for (const QString &bad : {u"2547 01 05"_s, u"2547 01 05           xx09"_s, QString()})
            QVERIFY(!calendar::ReadCalendarDay(bad));
    }

    // A day line whose stem and branch columns are no stem 01–10 and branch
    // 01–12 of two digits each is damaged: named with its file and line,
    // and never taken by the search's quick reading either.
    void damagedDayLines_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<CalendarFault>("fault");
        QTest::addColumn<QString>("thaiReason");
        QTest::addColumn<QString>("englishReason");
        // Both codes are out of range here, and the stem is the one named, because it is checked
        // before the branch. To reach a branch fault, a row needs a sound stem, as in "1013" or
        // "0100".
        QTest::newRow("9999") << u"9999"_s << CalendarFault::StemOutOfRange << u"ราศีบน \"99\" ไม่อยู่ในช่วง 01–10"_s
                              << u"the stem \"99\" is not one of 01–10"_s;
        QTest::newRow("0000") << u"0000"_s << CalendarFault::StemOutOfRange << u"ราศีบน \"00\""_s << u"the stem \"00\""_s;
        QTest::newRow("1013") << u"1013"_s << CalendarFault::BranchOutOfRange
                              << u"ราศีล่าง \"13\" ไม่อยู่ในช่วง 01–12"_s << u"the branch \"13\" is not one of 01–12"_s;
        QTest::newRow("0100") << u"0100"_s << CalendarFault::BranchOutOfRange << u"ราศีล่าง \"00\""_s
                              << u"the branch \"00\""_s;
        // Signs and blanks are refused although QString::toInt would read "-1", " 1" and "+1" as
        // numbers. Both columns must hold digits, and the fault is about the form, not the range.
        QTest::newRow("-1-1") << u"-1-1"_s << CalendarFault::StemNotTwoDigits
                              << u"ราศีบน \"-1\" ไม่ใช่ตัวเลขสองหลัก"_s << u"the stem \"-1\" is not a two-digit number"_s;
        QTest::newRow("' 1 1'") << u" 1 1"_s << CalendarFault::StemNotTwoDigits << u"ราศีบน \" 1\""_s
                                << u"the stem \" 1\""_s;
        QTest::newRow("+1+1") << u"+1+1"_s << CalendarFault::StemNotTwoDigits << u"ราศีบน \"+1\""_s
                              << u"the stem \"+1\""_s;
        QTest::newRow("01x1") << u"01x1"_s << CalendarFault::BranchNotTwoDigits
                              << u"ราศีล่าง \"x1\" ไม่ใช่ตัวเลขสองหลัก"_s << u"the branch \"x1\" is not a two-digit number"_s;
        QTest::newRow("cut short") << u"01"_s << CalendarFault::DayLineCutShort << u"บรรทัดถูกตัดสั้น"_s
                                   << u"the line is cut short"_s;
    }

    void damagedDayLines()
    {
        QFETCH(QString, codes);
        QFETCH(CalendarFault, fault);
        QFETCH(QString, thaiReason);
        QFETCH(QString, englishReason);
        CalendarData data;
        data.LabelCurrentDataCalendar = u"/data/Calendar2.TXT"_s;
        // The line is put together by hand because dayLine takes numbers and could not write codes
        // such as "x1". The time follows only after four characters of codes; the short row has to
        // end at column 23, or it would not be a cut line.
        data.listboxcalendar = {kHeader, dayLine(u"2547 01 05"_s, 1, 9),
                                u"2547 01 06"_s.leftJustified(21, u' ') + codes
                                    + (codes.size() == 4 ? u" 12:00"_s : QString())};
        QCOMPARE(data.ReadCalendarDayAt(1).value().branch, 9);
        // The quick reading has no error to return, so it marks a line without sound codes by a
        // stem of -1. A search that uses it must treat that value as no day.
        QCOMPARE(data.listboxcalendar.dayCodes(2).stem, qint8(-1));
        const auto read = data.ReadCalendarDayAt(2);
        QVERIFY2(!read, "the damaged line was read");
        const CalendarError *damaged = &read.error();
        QCOMPARE(damaged->fault(), fault);
        QCOMPARE(damaged->file(), u"Calendar2.TXT"_s);
        QCOMPARE(damaged->line(), qsizetype(3));
        const QString thai = damaged->thai();
        QVERIFY2(thai.startsWith(u"แฟ้มปฏิทิน \"Calendar2.TXT\" บรรทัดที่ 3 เสียหาย: "_s + thaiReason), qPrintable(thai));
        QVERIFY2(thai.endsWith(u"บรรทัดของแต่ละวันต้องมีวันที่ที่คอลัมน์ 1–10 ราศีบนของวัน 01–10 ที่คอลัมน์ 22–23"
                               " และราศีล่างของวัน 01–12 ที่คอลัมน์ 24–25"_s),
                 qPrintable(thai));
        const QString english = damaged->english();
        QVERIFY2(english.startsWith(u"the calendar file Calendar2.TXT is damaged at line 3: "_s + englishReason),
                 qPrintable(english));
    }

    // A calendar file cut short at every length: each day line whose
    // columns up to 25 are whole reads as it was written, and one cut before
    // is named as cut short.
    void everyCutOfACalendarFile()
    {
        const QStringList lines{kHeader.left(40), dayLine(u"2547 01 05"_s, 1, 9), dayLine(u"2547 01 06"_s, 10, 12)};
        QByteArray whole;
        for (const QString &line : lines)
            whole += line.toLatin1() + "\r\n";
        // The header takes 40 characters and its line end 2, so the first day line starts at byte
        // 42. A cut at 67 leaves its 25 columns whole and it must read; at 66 the branch has lost
        // a digit and the line must fail.
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            CalendarData data;
            data.LabelCurrentDataCalendar = u"Calendar1.TXT"_s;
            data.listboxcalendar = calendar::CalendarLines::fromBytes(whole.left(length));
            // Starts at 1 to leave out the header. While the cut still lies inside the header
            // there is no second line, and the loop does nothing.
            for (qsizetype i = 1; i < data.listboxcalendar.size(); ++i) {
                const QString what = u"cut at %1, line %2"_s.arg(length).arg(i + 1);
                // Only the first 25 columns decide. The time after them may be missing or cut, and
                // the day still has to come out as it was written.
                if (data.listboxcalendar.leftText(i, 25) == lines[i].left(25)) {
                    const calendar::CalendarDay day = data.ReadCalendarDayAt(i).value();
                    QVERIFY2(day.stem == (i == 1 ? 1 : 10) && day.branch == (i == 1 ? 9 : 12), qPrintable(what));
                    continue;
                }
                const auto read = data.ReadCalendarDayAt(i);
                // A cut can only harm the last line, so an error at an earlier one would mean that
                // the lines were split wrongly.
                QVERIFY2(!read && read.error().line() == i + 1 && i == data.listboxcalendar.size() - 1, qPrintable(what));
                QVERIFY2(read.error().fault() == CalendarFault::DayLineCutShort, qPrintable(what));
            }
        }
    }

    // A file's lines as read: the ends that count, the text decoded from
    // the code page only when asked for.
    void linesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("CRLF and LF") << QByteArray("a\r\nb\nc") << QStringList{u"a"_s, u"b"_s, u"c"_s};
        // A CR counts only as part of a CRLF; alone it stays in the text. The final LF ends its
        // line and opens no new one, so three lines result and not four.
        QTest::newRow("blank lines and a lone CR") << QByteArray("\r\n\nx\ry\n")
                                                   << QStringList{QString(), QString(), u"x\ry"_s};
        // The three bytes after the date are Thai letters in the single-byte code page. One byte
        // is one character there, so columns can be counted in bytes before anything is decoded.
        QTest::newRow("Thai") << QByteArray("2547 01 05 \xa1\xd2\xc3\r\n")
                              << QStringList{u"2547 01 05 การ"_s};
    }

    void linesOfAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const calendar::CalendarLines read = calendar::CalendarLines::fromBytes(bytes);
        QCOMPARE(read.toStringList(), lines);
        QCOMPARE(calendar::CalendarLines(lines).toStringList(), lines);
        // Twelve characters reach one letter into the Thai text of the last row, so the shortened
        // reading must decode as well as cut. Shorter lines come back whole.
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(read.leftText(i, 12), lines[i].left(12));
    }

    // A broken or truncated day line of the loaded file names the file and
    // the line; a line past the end reads as an empty one.
    void aBrokenDayLineNamesTheFileAndTheLine()
    {
        CalendarData data;
        data.LabelCurrentDataCalendar = u"/data/Calendar2.TXT"_s;
        // Cut to 23 characters, the last line keeps its stem but loses its branch, which makes it
        // cut short and not out of range.
        data.listboxcalendar = {kHeader, dayLine(u"2547 01 05"_s, 1, 9), dayLine(u"2547 01 06"_s, 2, 10).left(23)};
        QCOMPARE(data.ReadCalendarDayAt(1).value().branch, 9);
        for (qsizetype at : {2, 3}) {
            const auto read = data.ReadCalendarDayAt(at);
            QVERIFY2(!read, "no error");
            const QString thai = read.error().thai();
            QVERIFY2(thai.startsWith(u"แฟ้มปฏิทิน \"Calendar2.TXT\" บรรทัดที่ %1 เสียหาย: บรรทัดถูกตัดสั้น"_s.arg(at + 1)),
                     qPrintable(thai));
        }
    }
};

// Runs the tests with a core application only, so no display is needed. The include after it
// brings in the meta-object code for the class, which is necessary because a Q_OBJECT class is
// defined in a source file here.
QTEST_GUILESS_MAIN(TestCalendarData)
#include "tst_calendarlookup.moc"
