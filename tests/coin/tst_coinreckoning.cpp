/*
 * Checks the search that finds six auspicious times for receiving a coin, from the chosen stem and
 * branch and a start date to the texts, values and calendar events that come out. Most tests write
 * a small calendar into a temporary folder, read its index, and run the search through choose(),
 * which keeps the state, the run and any damage together in a Start. Others run over the shipped
 * data or call the date helpers directly. Data files are looked up from the current directory, so
 * that directory must stay in place until a search has returned.
 */
#include <QtTest>

#include "coin/CoinDates.h"
#include "coin/CoinReckoning.h"
#include "platform/CodePageText.h"
#include "tests/StateFieldCheck.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using coin::CoinState;
using coin::PairState;

namespace {

// The macro must expand to a string literal, since QStringLiteral accepts nothing else.
const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// A day line: date in columns 1-10, the day's stem and branch in 22-25.
QString dayLine(const QDate &christian, int stem, int branch)
{
    // 9 February 2005 with the pair 1/1 becomes "2548 02 09 0000000000" followed by "0101". The
    // ten zeros and the spaces around the date only fill columns 11 to 21, but their number
    // matters: one character more or less would move the stem and branch out of columns 22 to 25.
    return u"%1 %2 %3 0000000000"_s.arg(christian.year() + 543)
               .arg(christian.month(), 2, 10, QLatin1Char('0'))
               .arg(christian.day(), 2, 10, QLatin1Char('0'))
           + u"%1%2"_s.arg(stem, 2, 10, QLatin1Char('0')).arg(branch, 2, 10, QLatin1Char('0'));
}

// A calendar file's day lines for the year 2548 as its index entry
// "2548    2548" promises them: 1 January first and 31 December last, with
// the days a test needs between them. The two days at the ends are 癸亥
// (10/12), which fills no slot of any coin a test here chooses.
QStringList year2548(const QStringList &days)
{
    // The given days are inserted as they come, so a caller must pass them in date order and
    // within the year.
    return QStringList{dayLine(QDate(2005, 1, 1), 10, 12)} + days + QStringList{dayLine(QDate(2005, 12, 31), 10, 12)};
}

// First year, last year and file name. Both years are Buddhist and both are included.
const QString kIndex2548 = u"2548    2548   one.TXT"_s;

// A folder of calendar data made as the test needs it, the current
// directory while it lives.
struct DataFolder
{
    // Declared first, so it is destroyed last, after the calendar data.
    QTemporaryDir dir;
    // Set before the constructor's body changes the directory, so it holds the folder the test
    // came from.
    QString previous = QDir::currentPath();
    calendar::CalendarData calendar;
    QStringList messages;

    DataFolder() { QDir::setCurrent(dir.path()); }
    // Runs before the members are destroyed, so the temporary folder is no longer the current
    // directory when QTemporaryDir removes it.
    ~DataFolder() { QDir::setCurrent(previous); }

    // Writes a header line ahead of the day lines. A failed QVERIFY here marks the test as failed
    // but leaves only this helper; the calling test goes on.
    void write(const QString &name, const QStringList &lines)
    {
        QVERIFY(platform::writeTextLines(dir.filePath(name), QStringList{u"header"_s} + lines));
    }
    // Writes the index and reads it at once into the calendar. The files it names need not exist
    // yet, as they are opened only by a search; several tests write them afterwards or not at all.
    void index(const QStringList &entries)
    {
        QVERIFY(platform::writeTextLines(dir.filePath(u"HOROSCOPE.INI"_s),
                                         QStringList{u"[DATA CALENDAR]"_s} + entries + QStringList{u"[END OF DATA]"_s}));
        QVERIFY(calendar.ReadCalendarIndex());
    }
    // The context points into this folder's calendar and message list, so it must not outlive the
    // DataFolder. The date of today is fixed to keep results independent of the day the test runs.
    coin::SearchContext context()
    {
        coin::SearchContext c;
        c.calendar = &calendar;
        c.showMessage = [this](const QString &m) { messages << m; };
        c.today = QDate(2026, 12, 15);
        return c;
    }
};

// A state whose search starts on this day (Buddhist year, month, day).
struct Start
{
    // The start date is handed to the search on its own; the date box texts in the state are
    // results that the tests read back.
    coin::StartDate date;
    CoinState state;
    coin::CoinRun run;
    // The damaged data a search stopped on.
    std::optional<calendar::CalendarError> damage;
};

// Takes the day unchecked, so a test can ask for a day such as 31 April.
Start startingOn(const QString &yy, const QString &mm, const QString &dd)
{
    // The state, the run and the damage start out empty or at their defaults.
    return Start{{yy.toInt(), mm.toInt(), dd.toInt()}, {}, {}, {}};
}

// Runs the reckoning on the state in s, which is changed in place, so a second call continues from
// what the first left there. On damaged data the error goes into s.damage and the call still
// returns Valid, so a test that cares about damage must look at that field.
PairState choose(Start &s, int stem, int branch, const coin::SearchContext &context)
{
    const auto reckoned = coin::RunCoinReckoning(s.state, stem, branch, s.date, context);
    s.damage.reset();
    if (!reckoned) {
        s.damage = reckoned.error();
        // Drops the result of an earlier search, so that no old slots remain beside the error.
        s.run = coin::CoinRun();
        return PairState::Valid; // only a valid pair is searched
    }
    s.run = *reckoned;
    return s.run.pair;
}

// One line per slot, "date | time". SlotDate and SlotTime return pointers to members, which lets a
// loop reach the separately named label fields by number.
QStringList slotTexts(const CoinState &s)
{
    QStringList all;
    for (int k = 1; k <= 6; ++k)
        all << s.*coin::SlotDate(k) + u" | "_s + s.*coin::SlotTime(k);
    return all;
}

} // namespace

// QtTest pairs each test with the function of the same name ending in _data and runs it once for
// each row.
class TestCoinReckoning : public QObject
{
    Q_OBJECT

private slots:
    void fieldTableIsComplete() { statetest::verifyFieldTableIsComplete<CoinState>(sizeof(bool)); }

    // ---- The pair -----------------------------------------------------------

    void pairAndGiver_data()
    {
        QTest::addColumn<QString>("startYear");
        QTest::addColumn<int>("stem");
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("born");
        QTest::addColumn<QString>("age");
        // The age counts both the birth year and the start year: 2548 - 2527 + 1 = 22.
        QTest::newRow("1/1 in 2548") << u"2548"_s << 1 << 1 << u"2527"_s << u"22"_s;
        QTest::newRow("10/12 in 2548") << u"2548"_s << 10 << 12 << u"2526"_s << u"23"_s;
        // The birth year never lies after the start year.
        QTest::newRow("10/12 in 2500") << u"2500"_s << 10 << 12 << u"2466"_s << u"35"_s;
        // A stem and a branch form a pair only when both are odd or both are even. The empty birth
        // year also tells the test to expect Invalid.
        QTest::newRow("invalid 1/2") << u"2548"_s << 1 << 2 << QString() << QString();
    }

    void pairAndGiver()
    {
        QFETCH(QString, startYear);
        QFETCH(int, stem);
        QFETCH(int, branch);
        QFETCH(QString, born);
        QFETCH(QString, age);
        DataFolder data;
        data.index({u"2400    2700   none.TXT"_s}); // the giver needs no calendar file
        Start start = startingOn(startYear, u"01"_s, u"01"_s);
        // The file none.TXT is never written, so the search itself finds nothing; the giver's year
        // and age must be filled in all the same.
        const PairState pair = choose(start, stem, branch, data.context());
        const CoinState &s = start.state;
        QCOMPARE(pair, born.isEmpty() ? PairState::Invalid : PairState::Valid);
        QCOMPARE(s.LabelCoinDetail2, born);
        QCOMPARE(s.LabelCoinDetail3, age);
        QCOMPARE(s.pairReady, !born.isEmpty());
        if (born.isEmpty()) {
            QCOMPARE(s.LabelCoinDetail1, QString());
            // After an invalid pair the slots show the plain words for date and time, not the
            // numbered captions a search leaves in a slot it could not fill.
            QCOMPARE(s.LabelAuspiceCoin1, u"วันที่"_s);
            QCOMPARE(s.LabelAuspiceTimeCoin6, u"เวลา"_s);
        }
    }

    void aStemAloneDoesNothingAndAValidStemBringsTheNameBack()
    {
        DataFolder data;
        data.index({u"2400    2700   none.TXT"_s}); // the giver needs no calendar file
        Start start = startingOn(u"2548"_s, u"01"_s, u"01"_s);
        CoinState &s = start.state;
        // Stem 3 is odd, so branch 2 cannot go with it, while stem 4 can. The same Start is used
        // for both calls, which shows that the name cleared by the invalid pair returns with the
        // valid one.
        coin::SetStem(s, 3);
        // Zero stands for nothing chosen yet, on either side, and gives Incomplete, which is
        // distinct from Invalid.
        QCOMPARE(coin::CheckPair(3, 0), PairState::Incomplete);
        QCOMPARE(coin::CheckPair(0, 2), PairState::Incomplete);
        QVERIFY(!s.pairReady);
        QCOMPARE(choose(start, 3, 2, data.context()), PairState::Invalid);
        QCOMPARE(s.LabelCoinDetail1, QString());
        // An invalid pair never reaches the search.
        QCOMPARE(start.run.end, coin::SearchEnd::NotRun);
        QCOMPARE(choose(start, 4, 2, data.context()), PairState::Valid);
        QCOMPARE(s.LabelCoinDetail1, u"ฉลู"_s);
    }

    // ---- The rules of one day ------------------------------------------------

    // One day line of a coin pair's rules: the first slot it fills, or none.
    void rulesOfOneDay_data()
    {
        QTest::addColumn<int>("coinStem");
        QTest::addColumn<int>("coinBranch");
        QTest::addColumn<int>("dayStem");
        QTest::addColumn<int>("dayBranch");
        QTest::addColumn<QString>("filled"); // "k | time", or empty
        // The day's stem equals the coin's here too, yet only the whole-day slot 5 is filled and
        // no hour slot.
        QTest::newRow("D: the day's pair is the coin's") << 1 << 1 << 1 << 1 << u"5 | ทั้งวัน"_s;
        // The hour is the one of the coin's branch: branch 5 starts at 07:30.
        QTest::newRow("C: the day's stem, the coin's hour") << 1 << 5 << 1 << 9 << u"1 | 07:30-08:30 น."_s;
        // The day's stem fixes the stems of its hours. On a day of stem 4 the hour of branch 1 has
        // stem 7, so the hour of branch 7 is six steps on: 7 + 6 = 13, which wraps to 3. That
        // hour's pair is 3/7, the coin's own.
        QTest::newRow("A: the hour's pair is the coin's") << 3 << 7 << 4 << 2 << u"1 | 11:30-12:30 น."_s;
        // On a day of stem 5 the hour of branch 1 has stem 9, so the hour of branch 4 has 9 + 3 =
        // 12, which wraps to 2, the coin's stem. The day's branch 6 is the coin's branch.
        QTest::newRow("B: the hour's stem, the day's branch") << 2 << 6 << 5 << 6 << u"1 | 05:30-06:30 น."_s;
        // By the same count the hour of branch 4 on a day of stem 5 has the pair 2/4, the coin's
        // own, and still no slot is filled.
        QTest::newRow("no A for a coin branch of 4") << 2 << 4 << 5 << 11 << QString();
        // In this row and the two after it the day has the coin's stem, so rule C would offer the
        // hour of the coin's branch; the relation between that hour and the day's branch rules it
        // out. Here hour 9 and day 3 are six apart, in the next row 9 and 8 are neighbours, and in
        // the last 11 + 4 = 15.
        QTest::newRow("E1: the hour opposite the day") << 1 << 9 << 1 << 3 << QString();
        QTest::newRow("E3: branches one apart") << 1 << 9 << 1 << 8 << QString();
        QTest::newRow("E3: branches that sum to 15") << 1 << 11 << 1 << 4 << QString();
    }

    void rulesOfOneDay()
    {
        QFETCH(int, coinStem);
        QFETCH(int, coinBranch);
        QFETCH(int, dayStem);
        QFETCH(int, dayBranch);
        QFETCH(QString, filled);
        DataFolder data;
        data.index({kIndex2548});
        // The search starts on the one day under test and then meets only 31 December, whose pair
        // fills nothing, so whatever appears in the slots comes from that single day.
        data.write(u"one.TXT"_s, year2548({dayLine(QDate(2005, 2, 9), dayStem, dayBranch)}));
        Start start = startingOn(u"2548"_s, u"02"_s, u"09"_s);
        QCOMPARE(choose(start, coinStem, coinBranch, data.context()), PairState::Valid);
        const CoinState &s = start.state;
        QStringList expected;
        // A slot that finds nothing keeps its numbered caption and the bare word for time.
        for (int k = 1; k <= 6; ++k)
            expected << u"ฤกษ์ %1 | เวลา"_s.arg(k);
        if (!filled.isEmpty()) {
            const int k = filled.left(1).toInt();
            // The row's text splits into the slot number, its first character, and the time after
            // the four characters "1 | ". 9 February 2005 was a Wednesday, hence the weekday in
            // front of the date.
            expected[k - 1] = u"พ.9 กุมภาพันธ์ 2548 | "_s + filled.mid(4);
        }
        QCOMPARE(slotTexts(s), expected);
        // The data ended before all six: the tab says so.
        QCOMPARE(start.run.end, coin::SearchEnd::DataEnded);
        QCOMPARE(s.LabelCoinDataEnd, coin::DataEndMessage());
        QCOMPARE(s.ComboBoxMM, u"02 = กุมภาพันธ์"_s);
    }

    // ---- Searches over the shipped data --------------------------------------

    void sixSlotsFromTheShippedData()
    {
        const QString previous = QDir::currentPath();
        // The shipped folder stays current through both the reading of the index and the search,
        // since the day files are read only when the search needs them.
        QDir::setCurrent(kProgramFolder);
        calendar::CalendarData calendar;
        QVERIFY(calendar.ReadCalendarIndex());
        coin::SearchContext context;
        context.calendar = &calendar;
        Start start = startingOn(u"2548"_s, u"01"_s, u"01"_s);
        QCOMPARE(choose(start, 1, 1, context), PairState::Valid);
        QDir::setCurrent(previous);
        const CoinState &s = start.state;
        QCOMPARE(start.run.end, coin::SearchEnd::SixFound);
        QCOMPARE(s.LabelCoinDetail2, u"2527"_s);
        QCOMPARE(s.LabelCoinDetail3, u"22"_s);
        for (int k = 1; k <= 6; ++k) {
            // A slot still starting with its caption was never filled.
            QVERIFY2(!(s.*coin::SlotDate(k)).startsWith(u"ฤกษ์"_s), qPrintable(slotTexts(s).join(u'\n')));
            QVERIFY((s.*coin::SlotDate(k)).endsWith(u" 2548"_s));
        }
        QCOMPARE(s.LabelAuspiceTimeCoin5, u"ทั้งวัน"_s);
        QCOMPARE(s.LabelAuspiceTimeCoin6, u"ทั้งวัน"_s);
        QVERIFY(s.LabelAuspiceTimeCoin1.endsWith(u" น."_s));
        QCOMPARE(s.LabelCoinDataEnd, QString());
        // The slots as values: the day each date text names, the hour of
        // each time text.
        static const QString weekdays[] = {u"จ."_s, u"อ."_s, u"พ."_s, u"พฤ."_s, u"ศ."_s, u"ส."_s, u"อา."_s};
        // Rebuilds each text from the stored value, so the two cannot drift apart. The value holds
        // a Christian date and the text a Buddhist year, 543 higher; dayOfWeek() counts from 1 for
        // Monday, hence the minus one.
        for (int k = 1; k <= 6; ++k) {
            const std::optional<coin::FoundTime> &slot = start.run.found[k - 1];
            QVERIFY(slot && slot->date.isValid());
            QCOMPARE(s.*coin::SlotDate(k), u"%1%2 %3 %4"_s.arg(weekdays[slot->date.dayOfWeek() - 1])
                                               .arg(slot->date.day())
                                               .arg(zodiac::MonthNames().at(slot->date.month() - 1))
                                               .arg(slot->date.year() + 543));
            QString hour = u"ทั้งวัน"_s;
            // Branch 0 marks a whole day and has no hour to look up, so the preset text stands.
            if (slot->hourBranch)
                zodiac::GetBranchHourSlot(slot->hourBranch, hour);
            QCOMPARE(s.*coin::SlotTime(k), hour);
            // Slots 1 to 4 name an hour, slots 5 and 6 a whole day.
            QCOMPARE(slot->hourBranch == 0, k >= 5);
        }
        // The same search again reads no file.
        const int reads = calendar.filesRead();
        QDir::setCurrent(kProgramFolder);
        choose(start, 1, 1, context);
        QDir::setCurrent(previous);
        QCOMPARE(calendar.filesRead(), reads);
    }

    // The calendar file's events come from the values the search found,
    // never from the slots' texts: slots 1–4 an hour each in Thailand
    // time, 5–6 whole days, the UIDs the same for the same result.
    void calendarEventsFromTheFoundValues()
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(kProgramFolder);
        calendar::CalendarData calendar;
        QVERIFY(calendar.ReadCalendarIndex());
        coin::SearchContext context;
        context.calendar = &calendar;
        Start start = startingOn(u"2548"_s, u"01"_s, u"01"_s);
        QCOMPARE(choose(start, 1, 1, context), PairState::Valid);
        QDir::setCurrent(previous);
        const QList<dates::IcsEvent> events = coin::calendarEvents(start.run, start.state);
        QCOMPARE(events.size(), 6);
        for (int k = 1; k <= 6; ++k) {
            const dates::IcsEvent &e = events[k - 1];
            const coin::FoundTime &found = *start.run.found[k - 1];
            QCOMPARE(e.date, found.date);
            // A whole-day event has no start time, which is how the two kinds are told apart.
            QCOMPARE(bool(e.start), k <= 4);
            if (e.start) {
                // The hour's start as the slot's own text gives it.
                QCOMPARE(e.start->toString(u"HH:mm"_s), (start.state.*coin::SlotTime(k)).left(5));
                QCOMPARE(e.minutes, 60);
            }
            QVERIFY(e.description.startsWith(start.state.*coin::SlotDate(k)));
            QVERIFY(e.summary.startsWith(u"ฤกษ์รับเหรียญ %1"_s.arg(k)));
        }
        // Equal UIDs for an equal result let a calendar program recognise an event it already
        // holds instead of adding it twice.
        QCOMPARE(coin::calendarEvents(start.run, start.state)[0].uid, events[0].uid);
        // A slot left free gives no event; another pair, other UIDs.
        coin::CoinRun partial = start.run;
        // Empties slot 3; the other five still give their events.
        partial.found[2].reset();
        QCOMPARE(coin::calendarEvents(partial, start.state).size(), 5);
        // Only the run is changed while the state stays the same, so the UID must take the pair
        // from the run.
        partial.branch = 3;
        QVERIFY(coin::calendarEvents(partial, start.state)[0].uid != events[0].uid);
    }

    // Every hour branch starts where its slot text says.
    void hourStarts()
    {
        // Each slot text opens with its start as five characters, for example 07:30 for branch 5.
        for (int branch = 1; branch <= 12; ++branch) {
            QString slot;
            zodiac::GetBranchHourSlot(branch, slot);
            QCOMPARE(coin::HourStart(branch).toString(u"HH:mm"_s), slot.left(5));
        }
    }

    // Files that meet without overlapping: the search goes on into the
    // file of the next day and finds what one file holding both finds.
    void aSearchCrossesIntoTheNextFile()
    {
        QStringList year2547, year2548;
        // Stem and branch both step by one each day, wrapping at 10 and at 12. Since both come
        // from the same day number they are always odd together or even together, so each day has
        // a valid pair. 1 January 2004 is Julian day 2453006: 2453007 % 10 + 1 = 8 and 2453007 %
        // 12 + 1 = 4.
        for (QDate d(2004, 1, 1); d.year() == 2004; d = d.addDays(1))
            year2547 << dayLine(d, int((d.toJulianDay() + 1) % 10) + 1, int((d.toJulianDay() + 1) % 12) + 1);
        for (QDate d(2005, 1, 1); d.year() == 2005; d = d.addDays(1))
            year2548 << dayLine(d, int((d.toJulianDay() + 1) % 10) + 1, int((d.toJulianDay() + 1) % 12) + 1);

        DataFolder whole;
        whole.write(u"whole.TXT"_s, year2547 + year2548);
        whole.index({u"2547    2548   whole.TXT"_s});
        // Only 12 days of 2547 remain from 20 December, and a given pair returns after 60 days, so
        // the two whole-day slots cannot both be filled before the year changes.
        Start one = startingOn(u"2547"_s, u"12"_s, u"20"_s);
        choose(one, 2, 2, whole.context());

        // Created only after the first search is done, because it takes over the current
        // directory. Being destroyed first, it hands the directory back to the folder before it.
        DataFolder split;
        // The blank line at the end of this file and the blank entry in the index must not be
        // taken for the end of the data.
        split.write(u"a.TXT"_s, year2547 + QStringList{QString()});
        split.write(u"b.TXT"_s, year2548);
        split.index({u"2547    2547   a.TXT"_s, QString(), u"2548    2548   b.TXT"_s});
        Start two = startingOn(u"2547"_s, u"12"_s, u"20"_s);
        choose(two, 2, 2, split.context());

        QCOMPARE(slotTexts(two.state), slotTexts(one.state));
        QVERIFY(slotTexts(one.state).filter(u"2548"_s).size() > 0);
        QCOMPARE(two.state.LabelCoinDataEnd, QString());
        // Each file is read exactly once, even though the search passes from one to the other.
        QCOMPARE(split.calendar.filesRead(), 2);
    }

    // A calendar file cut at a line end before the last day its index
    // promises: the search stops with the calendar layer's error naming the
    // file and the last day it holds, never "the data ended".
    void aCalendarFileCutShortIsDamagedNotTheEnd()
    {
        // Built without year2548(), which would add the line for 31 December that this file has to
        // lack.
        QStringList days;
        for (QDate d(2005, 1, 1); d <= QDate(2005, 12, 4); d = d.addDays(1))
            days << dayLine(d, int((d.toJulianDay() + 1) % 10) + 1, int((d.toJulianDay() + 1) % 12) + 1);
        DataFolder data;
        data.write(u"one.TXT"_s, days);
        data.index({kIndex2548});
        // From 20 November to 4 December there are 15 days, too few for two days with the pair
        // 1/1, so the search cannot fill its slots before it reaches the cut.
        Start start = startingOn(u"2548"_s, u"11"_s, u"20"_s);
        choose(start, 1, 1, data.context());
        QVERIFY2(start.damage, "the cut file was taken as the end of the data");
        const calendar::CalendarError &e = *start.damage;
        QCOMPARE(e.fault(), calendar::CalendarFault::FileEndsEarly);
        QVERIFY2(e.thai().startsWith(u"แฟ้มปฏิทิน \"one.TXT\" ถูกตัดสั้น: วันสุดท้ายในแฟ้มคือ 4 ธันวาคม 2548"_s),
                 qPrintable(e.thai()));
        QVERIFY2(e.english().contains(u"its last day is 4 December 2548 B.E."_s), qPrintable(e.english()));
        // The error must not also leave the ordinary note about the data having ended; the state
        // records the failure in searchFailed.
        QVERIFY(start.state.LabelCoinDataEnd != coin::DataEndMessage());
        QVERIFY(start.state.searchFailed);
    }

    // ---- The start date -------------------------------------------------------

    void daysInMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        // Leap years follow the Christian year, 543 lower. 2547 is 2004 and has 29 days; 2548 can
        // be divided by 4 but is 2005 and has 28, so a test on the Buddhist year would get both
        // wrong.
        QTest::newRow("February 2547") << 2 << 2547 << 29;
        QTest::newRow("February 2548") << 2 << 2548 << 28;
        QTest::newRow("February 2543 (2000)") << 2 << 2543 << 29;
        // A full century is a leap year only when 400 divides it, so 2000 has 29 February and 1900
        // has not.
        QTest::newRow("February 2443 (1900)") << 2 << 2443 << 28;
        QTest::newRow("April") << 4 << 2548 << 30;
        QTest::newRow("December") << 12 << 2548 << 31;
    }

    void daysInMonth()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);
        QCOMPARE(coin::DaysInMonth(month, year), days);
    }

    void aDayPastTheMonthsEndIsSaidAndCorrected()
    {
        DataFolder data;
        data.index({kIndex2548});
        // The only 1/1 day in the file is 30 April, so a filled slot 5 shows that the search began
        // on the corrected day and did not skip into May.
        data.write(u"one.TXT"_s, year2548({dayLine(QDate(2005, 4, 30), 1, 1)}));
        Start start = startingOn(u"2548"_s, u"04"_s, u"31"_s);
        choose(start, 1, 1, data.context());
        QCOMPARE(data.messages.first(), u"วันเดือนปีเกิดไม่ถูกต้อง"_s);
        QCOMPARE(start.state.ComboBoxDD, u"30"_s);
        QCOMPARE(start.state.ComboBoxMM, u"04 = เมษายน"_s);
        QCOMPARE(start.state.LabelAuspiceTimeCoin5, u"ทั้งวัน"_s);
    }

    // Each date box takes its own items, exactly; the first box that
    // refuses is named, and no search ever starts from its text.
    void startDateTakesOnlyTheBoxesItems_data()
    {
        QTest::addColumn<QString>("dd");
        QTest::addColumn<QString>("mm");
        QTest::addColumn<QString>("yy");
        QTest::addColumn<int>("refused"); // -1: accepted
        const QString jan = u"01 = มกราคม"_s;
        QTest::newRow("accepted") << u"31"_s << jan << u"2548"_s << -1;
        // The boxes list two-digit days, so "1" is refused although it is a number; the same goes
        // for a leading space and for a month without its name.
        QTest::newRow("day 1") << u"1"_s << jan << u"2548"_s << int(coin::DateBox::Day);
        QTest::newRow("day abc") << u"abc"_s << jan << u"2548"_s << int(coin::DateBox::Day);
        QTest::newRow("day blank") << QString() << jan << u"2548"_s << int(coin::DateBox::Day);
        QTest::newRow("day 32") << u"32"_s << jan << u"2548"_s << int(coin::DateBox::Day);
        QTest::newRow("day  01") << u" 01"_s << jan << u"2548"_s << int(coin::DateBox::Day);
        QTest::newRow("month 01") << u"01"_s << u"01"_s << u"2548"_s << int(coin::DateBox::Month);
        QTest::newRow("month name") << u"01"_s << u"มกราคม"_s << u"2548"_s << int(coin::DateBox::Month);
        QTest::newRow("year 25") << u"01"_s << jan << u"25"_s << int(coin::DateBox::Year);
        QTest::newRow("year not listed") << u"01"_s << jan << u"2700"_s << int(coin::DateBox::Year);
    }

    void startDateTakesOnlyTheBoxesItems()
    {
        QFETCH(QString, dd);
        QFETCH(QString, mm);
        QFETCH(QString, yy);
        QFETCH(int, refused);
        const QStringList years{u"2547"_s, u"2548"_s};
        // The answer is either a date or the box that refused. std::get throws when the other one
        // is held, so a wrong kind of answer fails the test as well.
        const auto accepted = coin::AcceptStartDate(dd, mm, yy, years);
        if (refused < 0) {
            const coin::StartDate date = std::get<coin::StartDate>(accepted);
            QCOMPARE(date.year, 2548);
            QCOMPARE(date.month, 1);
            QCOMPARE(date.day, 31);
        } else {
            QCOMPARE(int(std::get<coin::DateBox>(accepted)), refused);
        }
    }

    // How a search ends before six slots, and the note each end gives.
    void searchEnds_data()
    {
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<QStringList>("files"); // names written, each with the day line of 9 Feb 2548
        QTest::addColumn<QString>("start");     // day.month of 2548
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("note");
        const QStringList one{kIndex2548};
        // The pair 1/1 on 9 February fills slot 5 only, and the search then runs past 31 December
        // with slots still free.
        QTest::newRow("walked past the last day") << one << QStringList{u"one.TXT"_s} << u"09.02"_s
                                                  << int(coin::SearchEnd::DataEnded)
                                                  << u"ข้อมูลปฏิทินสิ้นสุดก่อนได้ฤกษ์ครบ 6 ฤกษ์"_s;
        // 10 February lies between the file's first and last day but has no line of its own, which
        // is a different end from running out of data.
        QTest::newRow("start day in no line") << one << QStringList{u"one.TXT"_s} << u"10.02"_s
                                              << int(coin::SearchEnd::StartNotInData)
                                              << u"ไม่มีวันเริ่มคำนวณ 10 กุมภาพันธ์ 2548 ในข้อมูลปฏิทิน"_s;
        QTest::newRow("its file missing") << one << QStringList() << u"09.02"_s
                                          << int(coin::SearchEnd::NoDataFile)
                                          << u"อ่านแฟ้มข้อมูลปฏิทิน one.TXT ไม่ได้ จึงไม่ได้ค้นหาฤกษ์"_s;
        // The index covers 2400 to 2500 only, so there is no file name to report and the note
        // speaks of the index instead.
        QTest::newRow("no file for the year") << QStringList{u"2400    2500   one.TXT"_s}
                                              << QStringList{u"one.TXT"_s} << u"09.02"_s
                                              << int(coin::SearchEnd::NoDataFile)
                                              << u"ดัชนีปฏิทิน HOROSCOPE.INI ไม่มีแฟ้มข้อมูลของปี 2548"_s;
    }

    void searchEnds()
    {
        QFETCH(QStringList, index);
        QFETCH(QStringList, files);
        QFETCH(QString, start);
        QFETCH(int, end);
        QFETCH(QString, note);
        DataFolder data;
        for (const QString &name : files)
            data.write(name, year2548({dayLine(QDate(2005, 2, 9), 1, 1)}));
        data.index(index);
        int asked = 0;
        coin::SearchContext context = data.context();
        // The data-disk prompt, given up at once; asked only for a named file.
        context.ui.askForDataDisk = [&asked](const QString &) { return ++asked, false; };
        // The start is written as day.month: "09.02" gives day 09 from the first two characters
        // and month 02 from the fourth on.
        Start s = startingOn(u"2548"_s, start.mid(3), start.left(2));
        QCOMPARE(choose(s, 1, 1, context), PairState::Valid);
        QCOMPARE(int(s.run.end), end);
        QCOMPARE(s.state.LabelCoinDataEnd, note);
        // Exactly one prompt when the index names a file that cannot be read, and none when the
        // index has no file for the year, where the run's file name is empty.
        QCOMPARE(asked, end == int(coin::SearchEnd::NoDataFile) && !s.run.fileName.isEmpty() ? 1 : 0);
        // The month shows its long item, whatever the end.
        QCOMPARE(s.state.ComboBoxMM, u"02 = กุมภาพันธ์"_s);
    }
};

// Nothing here draws or measures text, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestCoinReckoning)
#include "tst_coinreckoning.moc"
