#include <QtTest>

#include "calendar/CalendarData.h"
#include "platform/CodePageText.h"
#include "platform/SystemFolder.h"
#include "zodiac/Conversion.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using calendar::CalendarData;

namespace {

QString entry(int first, int last, const QString &name)
{
    return u"%1    %2   %3"_s.arg(first).arg(last).arg(name);
}

// A day line: date in columns 1-10, the day's stem and branch in 22-25.
QString dayLine(const QString &ymd, int stem, int branch)
{
    return ymd.leftJustified(21, u' ') + u"%1%2 12:00"_s.arg(stem, 2, 10, QLatin1Char('0'))
                                             .arg(branch, 2, 10, QLatin1Char('0'));
}

const QString kHeader = u"Year(4) Month(2) Date(2) Years(2) ZodiacOnYearBelowYear(4) "
                        "ZodiacOnMonthBelowMonth(4) ZodiacOnDateBelowDate(4) Time(5) "
                        "(**=LargeFestival/*=SmallFestival) {Calendar=Full} {test}"_s;

} // namespace

class TestCalendarData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_oldCwd;

    CalendarData withIndex(const QStringList &lines)
    {
        CalendarData data;
        data.MemoHoroscopeINI = lines;
        return data;
    }

private slots:
    void initTestCase()
    {
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QDir(m_dir.path()).mkpath(u"system"_s);
        platform::setSystemFolder(m_dir.filePath(u"system"_s));
    }
    void cleanupTestCase()
    {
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
        const QStringList twoEntries{u"[DATA CALENDAR]"_s, entry(2467, 2550, u"Cal1.TXT"_s),
                                     entry(2540, 2600, u"Cal2.TXT"_s), u"[END OF DATA]"_s};
        QTest::newRow("later entry wins") << twoEntries << u"2467"_s << u"2600"_s << 2545 << u"Cal2.TXT"_s;
        QTest::newRow("first entry") << twoEntries << u"2467"_s << u"2600"_s << 2467 << u"Cal1.TXT"_s;
        QTest::newRow("no entry covers") << twoEntries << u"2467"_s << u"2600"_s << 2460 << QString();
        QTest::newRow("marker in lower case, section not first")
            << QStringList{u"[Other]"_s, u"x=1"_s, u"[data calendar] trailing"_s,
                           entry(2467, 2600, u"C.TXT"_s), u"[end of data]"_s, u"tail"_s}
            << u"2467"_s << u"2600"_s << 2500 << u"C.TXT"_s;
        QTest::newRow("last marker counts")
            << QStringList{u"[DATA CALENDAR]"_s, entry(2400, 2410, u"Old.TXT"_s), u"[END OF DATA]"_s,
                           u"[DATA CALENDAR]"_s, entry(2467, 2600, u"New.TXT"_s), u"[END OF DATA]"_s}
            << u"2467"_s << u"2600"_s << 2405 << QString();
        QTest::newRow("no end marker: section runs to the end")
            << QStringList{u"[DATA CALENDAR]"_s, entry(2467, 2526, u"A.TXT"_s), entry(2527, 2600, u"B.TXT"_s)}
            << u"2467"_s << u"2600"_s << 2530 << u"B.TXT"_s;
        QTest::newRow("empty section")
            << QStringList{u"[DATA CALENDAR]"_s, u"[END OF DATA]"_s} << QString() << QString() << 2500 << QString();
        QTest::newRow("marker is the last line")
            << QStringList{u"[DATA CALENDAR]"_s} << QString() << QString() << 2500 << QString();
        QTest::newRow("no marker") << QStringList{u"[Other]"_s} << QString() << QString() << 2500 << QString();
        QTest::newRow("line shorter than 16 characters has an empty name")
            << QStringList{u"[DATA CALENDAR]"_s, u"2467    2600"_s, u"[END OF DATA]"_s}
            << u"2467"_s << u"2600"_s << 2500 << QString();
    }

    void yearRangeAndFileLookup()
    {
        QFETCH(QStringList, index);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, year);
        QFETCH(QString, file);
        const CalendarData data = withIndex(index);
        QString f = u"old"_s, l = u"old"_s;
        data.ReadCalendarYearRange(f, l);
        QCOMPARE(f, first);
        QCOMPARE(l, last);
        QCOMPARE(data.FindCalendarFileForYear(year), file);
    }

    // A blank line or years that are not numbers inside the section are a
    // conversion error for the lookup; the range reads texts only.
    void entriesThatAreNotNumbers_data()
    {
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<QString>("message");
        QTest::newRow("letter in the last year") << QStringList{u"[DATA CALENDAR]"_s, entry(2467, 2499, u"C"_s),
                                                                u"2500    26o0   D"_s, u"[END OF DATA]"_s}
                                                 << u"'26o0' is not a valid integer value\nแฟ้ม \"HOROSCOPE.INI\" บรรทัดที่ 3"_s;
        QTest::newRow("letters") << QStringList{u"[DATA CALENDAR]"_s, u"25x7    2600   C"_s, u"[END OF DATA]"_s}
                                 << u"'25x7' is not a valid integer value\nแฟ้ม \"HOROSCOPE.INI\" บรรทัดที่ 2"_s;
    }

    void entriesThatAreNotNumbers()
    {
        QFETCH(QStringList, index);
        QFETCH(QString, message);
        const CalendarData data = withIndex(index);
        QVERIFY_THROWS_EXCEPTION(zodiac::ConversionError, data.FindCalendarFileForYear(2500));
        try {
            data.FindCalendarFileForYear(2500);
        } catch (const zodiac::ConversionError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    // A blank line in the section is no entry: it neither stops the lookup
    // nor ends the year range.
    void blankLinesInTheSectionAreSkipped()
    {
        const CalendarData data = withIndex({u"[DATA CALENDAR]"_s, QString(), entry(2467, 2526, u"C1"_s), u"   "_s,
                                             entry(2527, 2600, u"C2"_s), QString(), u"[END OF DATA]"_s});
        QCOMPARE(data.FindCalendarFileForYear(2550), u"C2"_s);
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

        QVERIFY(platform::writeTextLines(m_dir.filePath(u"system/horoscope.ini"_s),
                                         {u"[DATA CALENDAR]"_s, entry(2467, 2600, u"S.TXT"_s)}));
        QVERIFY(data.ReadCalendarIndex());
        QCOMPARE(data.FindCalendarFileForYear(2500), u"S.TXT"_s);

        QVERIFY(platform::writeTextLines(m_dir.filePath(u"Horoscope.INI"_s),
                                         {u"[DATA CALENDAR]"_s, entry(2467, 2600, u"Here.TXT"_s)}));
        QVERIFY(data.ReadCalendarIndex());
        QCOMPARE(data.FindCalendarFileForYear(2500), u"Here.TXT"_s);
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
        int answersLeft = 2;
        calendar::LoadInteraction ui;
        ui.askForDataDisk = [&](const QString &message) {
            asked << message;
            if (--answersLeft == 0) // the user puts the disk in, then presses OK
                platform::writeTextLines(m_dir.filePath(u"diskcal.txt"_s), {kHeader, dayLine(u"2547 01 05"_s, 1, 9)});
            return true;
        };
        ui.beginBusy = [&] { ++busy; };
        ui.endBusy = [&] { --busy; };

        const QString path = data.LoadCalendarFile(name, ui);
        QCOMPARE(asked, QStringList(2, u"กรุณาใส่แผ่นข้อมูล DiskCal.TXT"_s));
        QCOMPARE(path, m_dir.filePath(u"diskcal.txt"_s));
        QCOMPARE(data.LabelCurrentDataCalendar, path);
        QCOMPARE(data.listboxcalendar.size(), 2);
        QCOMPARE(busy, 0);
        QCOMPARE(data.filesRead(), 1);

        // The same path again is not read again.
        QCOMPARE(data.LoadCalendarFile(name, ui), path);
        QCOMPARE(data.filesRead(), 1);
        QFile::remove(path);
    }

    void givingUpKeepsTheLinesFromBefore()
    {
        CalendarData data;
        data.listboxcalendar = {u"kept"_s};
        calendar::LoadInteraction ui;
        int asked = 0;
        ui.askForDataDisk = [&](const QString &) { ++asked; return false; };
        QCOMPARE(data.LoadCalendarFile(u"Missing.TXT"_s, ui), QString());
        QCOMPARE(asked, 1);
        QCOMPARE(data.listboxcalendar.toStringList(), QStringList{u"kept"_s});
        QCOMPARE(data.LabelCurrentDataCalendar, u"LabelCurrentDataCalendar"_s);
    }

    void findsDays_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<qsizetype>("index");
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
        const calendar::CalendarDay d = calendar::ReadCalendarDay(dayLine(u"2547 01 05"_s, 10, 12));
        QCOMPARE(d.year, u"2547"_s);
        QCOMPARE(d.month, u"01"_s);
        QCOMPARE(d.day, u"05"_s);
        QCOMPARE(d.stem, 10);
        QCOMPARE(d.branch, 12);
        for (const QString &bad : {u"2547 01 05"_s, u"2547 01 05           xx09"_s, QString()})
            QVERIFY_THROWS_EXCEPTION(zodiac::ConversionError, calendar::ReadCalendarDay(bad));
    }

    // A file's lines as read: the ends that count, the text decoded from
    // the code page only when asked for.
    void linesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("CRLF and LF") << QByteArray("a\r\nb\nc") << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("blank lines and a lone CR") << QByteArray("\r\n\nx\ry\n")
                                                   << QStringList{QString(), QString(), u"x\ry"_s};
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
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(read.leftText(i, 12), lines[i].left(12));
    }

    // A broken or truncated day line of the loaded file names the file and
    // the line; a line past the end reads as an empty one.
    void aBrokenDayLineNamesTheFileAndTheLine()
    {
        CalendarData data;
        data.LabelCurrentDataCalendar = u"/data/Calendar2.TXT"_s;
        data.listboxcalendar = {kHeader, dayLine(u"2547 01 05"_s, 1, 9), dayLine(u"2547 01 06"_s, 2, 10).left(23)};
        QCOMPARE(data.ReadCalendarDayAt(1).branch, 9);
        for (qsizetype at : {2, 3}) {
            try {
                data.ReadCalendarDayAt(at);
                QFAIL("no conversion error");
            } catch (const zodiac::ConversionError &e) {
                QVERIFY2(e.message().endsWith(u"แฟ้ม \"Calendar2.TXT\" บรรทัดที่ %1"_s.arg(at + 1)),
                         qPrintable(e.message()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCalendarData)
#include "tst_calendarlookup.moc"
