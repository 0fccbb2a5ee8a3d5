/*
 * Checks the day lists of dates::DayReader against a second reckoning built here from the same
 * calendar data. dayPair() finds a day's stem and branch by counting, readCalendarFiles() takes
 * the month and year branches from the files' text with its own pattern, and expectedDays() joins
 * the two into the list the reader should return. Qt Test runs initTestCase() first, which sets
 * the working directory and fills the index and the table of days that later tests share. The
 * remaining tests cover refused ranges, gaps in the data, and how auspice and marriage states
 * become BranchLists.
 */
#include <QtTest>

#include "auspice/AuspiceState.h"
#include "calendar/CalendarData.h"
#include "dates/DateList.h"
#include "auspice/AuspiceDates.h"
#include "marriage/MarriageDates.h"
#include "marriage/MarriageReckoning.h"
#include "zodiac/DirectionReckoning.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using dates::BranchLists;
using dates::BranchSet;
using dates::ListedDay;

// Lets a BranchLists travel through a test table's column and QFETCH. The macro has to stand at
// global scope, ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(dates::BranchLists)

namespace {

// The build must define the macro as a string literal, or this does not compile.
const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// The day's stem and branch by counting days: the sixty-day cycle runs
// without a break, and 1 January 2000 is stem 5, branch 7.
std::pair<int, int> dayPair(const QDate &date)
{
    // The % of a negative number is negative in C++, so 60 is added and the remainder taken again.
    // For 31 December 1999 the difference is -1, which becomes 59; without this step dates before
    // 2000 would give wrong pairs.
    const qint64 n = ((date.toJulianDay() - QDate(2000, 1, 1).toJulianDay()) % 60 + 60) % 60;
    // Stem and branch count from 1, so the offsets 4 and 6 are one less than the pair of the base
    // day. For 4 February 2024, 8800 days on, n is 40: the stem is 44 % 10 + 1 = 5 and the branch
    // is 46 % 12 + 1 = 11.
    return {int((4 + n) % 10) + 1, int((6 + n) % 12) + 1};
}

// The year and month branches of every day, read straight from the calendar
// files' text (columns 16–17 and 20–21), keyed by the Christian date.
struct MonthYear
{
    int year = 0;
    int month = 0;
    int day = 0; // the file's own day branch, to hold against the count
};

// Files that do not open are passed over without a message; the size check in initTestCase() is
// what notices when too little was read. A date found in two files keeps one entry, that of the
// file read last.
QHash<QDate, MonthYear> readCalendarFiles(const QString &folder)
{
    QHash<QDate, MonthYear> days;
    // The captures are the date, then the year, month and day branches, with the two digits
    // between them skipped. In "2567 01 02 40100101010202" they give year 1, month 1 and day 2.
    // Only the start is anchored, so a carriage return at the line's end does no harm, and header
    // lines do not match.
    static const QRegularExpression line(u"^(\\d{4}) (\\d\\d) (\\d\\d) \\d\\d\\d\\d(\\d\\d)\\d\\d(\\d\\d)\\d\\d(\\d\\d)"_s);
    const QStringList files = QDir(folder).entryList({u"Calendar*.TXT"_s}, QDir::Files);
    for (const QString &name : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &bytes : file.readAll().split('\n')) {
            // Latin-1 turns each byte into one character, so the columns stay in place whatever
            // bytes a line holds.
            const auto m = line.match(QString::fromLatin1(bytes));
            if (!m.hasMatch())
                continue;
            // The files count years in the Buddhist era, 543 ahead of the Christian one: 2567
            // becomes 2024.
            const QDate date(m.captured(1).toInt() - 543, m.captured(2).toInt(), m.captured(3).toInt());
            days.insert(date, {m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()});
        }
    }
    return days;
}

// Indexed by hour branch less one: branch 1 is 23:30-00:30, branch 7 is 11:30-12:30. The texts
// must match the reader's character for character, as the comparison is made on strings.
const QStringList kSlots = {u"23:30-00:30 น."_s, u"01:30-02:30 น."_s, u"03:30-04:30 น."_s, u"05:30-06:30 น."_s,
                            u"07:30-08:30 น."_s, u"09:30-10:30 น."_s, u"11:30-12:30 น."_s, u"13:30-14:30 น."_s,
                            u"15:30-16:30 น."_s, u"17:30-18:30 น."_s, u"19:30-20:30 น."_s, u"21:30-22:30 น."_s};

// Only the day branch decides whether a day is listed. An unfit month or year leaves the day in
// and merely clears its mark, and the usable hours are the same for every day, so they are built
// once. Both ends of the range count.
QList<ListedDay> expectedDays(const QHash<QDate, MonthYear> &data, const BranchLists &lists, const QDate &from,
                              const QDate &to)
{
    QStringList hours;
    for (int b = 1; b <= 12; ++b) {
        if (lists.hour.contains(b))
            hours << kSlots[b - 1];
    }
    QList<ListedDay> days;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const auto [stem, branch] = dayPair(d);
        if (!lists.day.contains(branch))
            continue;
        // A date missing from the table gives zeros here. No branch set in these tests holds 0, so
        // both marks turn false and the zeros show up in the comparison.
        const MonthYear my = data.value(d);
        days << ListedDay{d, stem, branch, my.month, my.year, lists.month.contains(my.month),
                          lists.year.contains(my.year), hours};
    }
    return days;
}

// Each branch goes in with an even chance, so sets of any size can come up, the empty one
// included.
BranchSet randomSet(QRandomGenerator &random)
{
    BranchSet set;
    for (int b = 1; b <= 12; ++b) {
        if (random.bounded(2))
            set.insert(b);
    }
    return set;
}

// Puts every field that expectedDays() fills into one string, so that a failed comparison prints
// the whole day and not just that two structures differ.
QString describe(const ListedDay &d)
{
    return u"%1 day %2/%3 month %4 year %5 %6%7 [%8]"_s.arg(d.date.toString(Qt::ISODate))
        .arg(d.dayStem)
        .arg(d.dayBranch)
        .arg(d.monthBranch)
        .arg(d.yearBranch)
        .arg(d.monthUsable)
        .arg(d.yearUsable)
        .arg(d.hours.join(u'|'));
}

} // namespace

class TestDateList : public QObject
{
    Q_OBJECT

    QString m_oldCwd;
    calendar::CalendarData m_index;
    QHash<QDate, MonthYear> m_data;

    // The sizes are compared first because a failed QCOMPARE returns at once, which keeps the loop
    // from indexing past the shorter list. It returns from this helper only, so a caller would
    // carry on after it.
    void compareDays(const QList<ListedDay> &actual, const QList<ListedDay> &expected)
    {
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i)
            QCOMPARE(describe(actual[i]), describe(expected[i]));
    }

private slots:
    void initTestCase()
    {
        m_oldCwd = QDir::currentPath();
        // ReadCalendarIndex() is given no folder, so the working directory is set before the call.
        // The old one is kept for cleanupTestCase() to restore.
        QVERIFY(QDir::setCurrent(kProgramFolder));
        QVERIFY(m_index.ReadCalendarIndex());
        m_data = readCalendarFiles(kProgramFolder);
        // The years 1924 to 2057 hold 48,944 days, so an empty or largely unread folder stops the
        // run here. Without this check the cycle test below would pass on an empty table.
        QVERIFY(m_data.size() > 40000);
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldCwd); }

    // The calendar's own day pillars agree with counting days, over the
    // whole span, so the independent reckoning below is a fair judge.
    void calendarDaysFollowTheSixtyDayCycle()
    {
        // The table is a hash and has no date order, so the day named in a failure need not be the
        // earliest that disagrees.
        for (auto it = m_data.cbegin(); it != m_data.cend(); ++it) {
            if (it.value().day != dayPair(it.key()).second)
                QFAIL(qPrintable(it.key().toString(Qt::ISODate)));
        }
    }

    void listsAgreeWithAnIndependentReckoning_data()
    {
        QTest::addColumn<BranchLists>("lists");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // The fixed seed gives the same sixteen random rows on every run, so a failing row can be
        // run again by its name.
        QRandomGenerator random(20261216);
        const QDate first(1924, 1, 1), last(2057, 12, 31);
        for (int i = 0; i < 16; ++i) {
            BranchLists lists;
            lists.reckoning = i % 2 ? dates::Reckoning::Marriage : dates::Reckoning::Auspice;
            lists.day = randomSet(random);
            lists.month = randomSet(random);
            lists.year = randomSet(random);
            lists.hour = randomSet(random);
            // bounded() stays below its argument, so the start is at the latest the day before the
            // last one. The end lies 30 to 729 days further on and is cut off at the last day of
            // the data, which keeps each row inside the covered span.
            const QDate from = first.addDays(random.bounded(int(first.daysTo(last))));
            const QDate to = std::min(last, from.addDays(30 + random.bounded(700)));
            QTest::addRow("random %d", i) << lists << from << to;
        }
        BranchLists all;
        all.day = all.month = all.year = all.hour = BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Across the years two calendar files share, and the ends of the data.
        QTest::newRow("1983-1985") << all << QDate(1983, 6, 1) << QDate(1985, 6, 30);
        QTest::newRow("2043-2045") << all << QDate(2043, 6, 1) << QDate(2045, 6, 30);
        QTest::newRow("first days") << all << first << QDate(1924, 3, 1);
        QTest::newRow("last days") << all << QDate(2057, 11, 1) << last;
        QTest::newRow("one day") << all << QDate(2024, 2, 4) << QDate(2024, 2, 4);
        // These are the same four lists that marriageLists() below expects from those two birth
        // years; a change to one belongs in the other too.
        BranchLists wedding; // the wedding example: groom 2510, bride 2513
        wedding.day = wedding.year = BranchSet{1, 3, 4, 6, 7, 8, 9, 10, 12};
        wedding.hour = BranchSet{1, 3, 6, 7, 8, 9, 10, 12};
        wedding.month = BranchSet{1, 6, 7, 12};
        QTest::newRow("wedding 2024") << wedding << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    }

    void listsAgreeWithAnIndependentReckoning()
    {
        QFETCH(BranchLists, lists);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        dates::DayReader reader(m_index);
        const auto listed = reader.listDays(lists, from, to);
        QVERIFY2(listed, qPrintable(listed.error()));
        compareDays(*listed, expectedDays(m_data, lists, from, to));
    }

    // The month and year change on the day of the solar term: on 4 February
    // 2024 (Lichun, 16:27) the line already shows the dragon year and the
    // tiger month, the day before still the rabbit year and the ox month.
    void pillarsInForceAtTheDaysEnd()
    {
        // With all twelve branches allowed no day is dropped, so entry 0 is 3 February and entry 1
        // is 4 February.
        BranchLists all;
        all.day = all.month = all.year = all.hour = BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        dates::DayReader reader(m_index);
        const auto listed = reader.listDays(all, QDate(2024, 2, 3), QDate(2024, 2, 4));
        QVERIFY(listed);
        QCOMPARE(listed->size(), 2);
        QCOMPARE(listed->at(0).yearBranch, 4);
        QCOMPARE(listed->at(0).monthBranch, 2);
        QCOMPARE(listed->at(1).yearBranch, 5);
        QCOMPARE(listed->at(1).monthBranch, 3);
    }

    void rangesOutsideTheData_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // The first two rows step over an end of the data by a single day. The reversed row lies
        // wholly inside it and is refused for its order alone.
        QTest::newRow("before") << QDate(1923, 12, 31) << QDate(1924, 1, 10);
        QTest::newRow("after") << QDate(2057, 12, 1) << QDate(2058, 1, 1);
        QTest::newRow("reversed") << QDate(2024, 2, 1) << QDate(2024, 1, 1);
    }

    void rangesOutsideTheData()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        dates::DayReader reader(m_index);
        BranchLists all;
        all.day = BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QVERIFY(!reader.covers(from, to));
        const auto listed = reader.listDays(all, from, to);
        QVERIFY(!listed);
        // The message names the whole span in Buddhist years, 1924 being 2467 and 2057 being 2600,
        // for the reversed range as well.
        QVERIFY2(listed.error().contains(u"1 มกราคม 2467"_s) && listed.error().contains(u"31 ธันวาคม 2600"_s),
                 qPrintable(listed.error()));
    }

    // A calendar file that lacks a day inside the range, or is missing, is
    // an error naming the day or the file, never a silently shorter list.
    void missingDataIsAnError()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"Gap.TXT"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 3 January is left out, while the index line below promises the whole of 2567 from this
        // file.
        file.write("Year(4) Month(2) Date(2) header\r\n"
                   "2567 01 01 40100101010101\r\n"
                   "2567 01 02 40100101010202\r\n"
                   "2567 01 04 40100101010404\r\n"
                   "2567 12 31 40100101010404\r\n");
        file.close();
        calendar::CalendarData index;
        index.MemoHoroscopeINI = {u"[DATA CALENDAR]"_s, u"2567    2567   "_s + file.fileName(), u"[END OF DATA]"_s};
        dates::DayReader reader(index);
        BranchLists all;
        all.day = BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // The gap later in the file does not matter to a range that ends before it.
        const auto whole = reader.listDays(all, QDate(2024, 1, 1), QDate(2024, 1, 2));
        QVERIFY2(whole, qPrintable(whole.error()));
        QCOMPARE(whole->size(), 2);
        // covers() says yes to a range with a day missing, and further down to a file that is
        // nowhere. A true answer therefore does not promise a list, and the result of listDays()
        // still has to be checked.
        QVERIFY(reader.covers(QDate(2024, 1, 1), QDate(2024, 1, 4)));
        const auto gap = reader.listDays(all, QDate(2024, 1, 1), QDate(2024, 1, 4));
        QVERIFY(!gap);
        QVERIFY2(gap.error().contains(u"3 มกราคม 2567"_s), qPrintable(gap.error()));

        // A calendar file that the index names and that is nowhere.
        calendar::CalendarData goneIndex;
        goneIndex.MemoHoroscopeINI = index.MemoHoroscopeINI;
        goneIndex.MemoHoroscopeINI[1] = u"2567    2567   "_s + dir.filePath(u"Gone.TXT"_s);
        dates::DayReader gone(goneIndex);
        const auto missing = gone.listDays(all, QDate(2024, 1, 1), QDate(2024, 1, 2));
        QVERIFY(!missing && gone.covers(QDate(2024, 1, 1), QDate(2024, 1, 2)));
        QVERIFY2(missing.error().contains(u"Gone.TXT"_s), qPrintable(missing.error()));
    }

    // The auspice's usable list stands for all four lists; free slots (their
    // placeholders) count for nothing.
    void auspiceLists()
    {
        auspice::AuspiceState state;
        zodiac::ResetUsedCodeLists(state);
        QVERIFY(auspice::dateLists(state).day.isEmpty());
        zodiac::AddCanUsedCode(state, 3);
        zodiac::AddCanUsedCode(state, 11);
        // Branch 5 is entered as one that cannot be used, and so must not turn up in the lists.
        zodiac::AddCannotUsedCode(state, 5);
        const BranchLists lists = auspice::dateLists(state);
        QCOMPARE(lists.day.codes(), (QList<int>{3, 11}));
        QVERIFY(lists.month == lists.day && lists.year == lists.day && lists.hour == lists.day);
    }

    // The wedding's four lists: groom 2510 (branch 8), bride 2513 (branch
    // 11), no parents.
    void marriageLists()
    {
        marriage::MarriageState state;
        const QStringList years{u"2510"_s, u"2513"_s};
        QVERIFY(marriage::YearBoxExit(state, marriage::Spouse::Groom, u"2510"_s, years));
        QVERIFY(marriage::YearBoxExit(state, marriage::Spouse::Bride, u"2513"_s, years));
        // The lists are read after this calculation, which itself follows both year entries.
        marriage::ButtonCalcAuspiceMarryClick(state);
        const BranchLists lists = marriage::dateLists(state);
        QCOMPARE(lists.day.codes(), (QList<int>{1, 3, 4, 6, 7, 8, 9, 10, 12}));
        QCOMPARE(lists.year.codes(), (QList<int>{1, 3, 4, 6, 7, 8, 9, 10, 12}));
        QCOMPARE(lists.hour.codes(), (QList<int>{1, 3, 6, 7, 8, 9, 10, 12}));
        QCOMPARE(lists.month.codes(), (QList<int>{1, 6, 7, 12}));
        QVERIFY2(lists.persons.contains(u"2510"_s) && lists.persons.contains(u"2513"_s), qPrintable(lists.persons));
    }
};

// The tests need no widgets, so this main sets up only a core application and runs without a
// display.
QTEST_GUILESS_MAIN(TestDateList)
#include "tst_datelist.moc"
