#include <QtTest>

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

const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// A day line: date in columns 1-10, the day's stem and branch in 22-25.
QString dayLine(const QDate &christian, int stem, int branch)
{
    return u"%1 %2 %3 0000000000"_s.arg(christian.year() + 543)
               .arg(christian.month(), 2, 10, QLatin1Char('0'))
               .arg(christian.day(), 2, 10, QLatin1Char('0'))
           + u"%1%2"_s.arg(stem, 2, 10, QLatin1Char('0')).arg(branch, 2, 10, QLatin1Char('0'));
}

// A folder of calendar data made as the test needs it, the current
// directory while it lives.
struct DataFolder
{
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    calendar::CalendarData calendar;
    QStringList messages;

    DataFolder() { QDir::setCurrent(dir.path()); }
    ~DataFolder() { QDir::setCurrent(previous); }

    void write(const QString &name, const QStringList &lines)
    {
        QVERIFY(platform::writeTextLines(dir.filePath(name), QStringList{u"header"_s} + lines));
    }
    void index(const QStringList &entries)
    {
        QVERIFY(platform::writeTextLines(dir.filePath(u"HOROSCOPE.INI"_s),
                                         QStringList{u"[DATA CALENDAR]"_s} + entries + QStringList{u"[END OF DATA]"_s}));
        QVERIFY(calendar.ReadCalendarIndex());
    }
    coin::SearchContext context()
    {
        coin::SearchContext c;
        c.calendar = &calendar;
        c.showMessage = [this](const QString &m) { messages << m; };
        c.today = QDate(2026, 12, 15);
        return c;
    }
};

CoinState startingOn(const QString &yy, const QString &mm, const QString &dd)
{
    CoinState s;
    s.ComboBoxYY = yy;
    s.ComboBoxMM = zodiac::MonthComboItems().at(mm.toInt() - 1);
    s.ComboBoxDD = dd;
    return s;
}

PairState choose(CoinState &s, int stem, int branch, const coin::SearchContext &context)
{
    coin::SetStem(s, stem);
    coin::StemChosen(s, context);
    coin::SetBranch(s, branch);
    return coin::BranchChosen(s, context);
}

QStringList slotTexts(const CoinState &s)
{
    QStringList all;
    for (int k = 1; k <= 6; ++k)
        all << s.*coin::SlotDate(k) + u" | "_s + s.*coin::SlotTime(k);
    return all;
}

} // namespace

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
        QTest::newRow("1/1 in 2548") << u"2548"_s << 1 << 1 << u"2527"_s << u"22"_s;
        QTest::newRow("10/12 in 2548") << u"2548"_s << 10 << 12 << u"2526"_s << u"23"_s;
        // The birth year never lies after the start year.
        QTest::newRow("10/12 in 2500") << u"2500"_s << 10 << 12 << u"2466"_s << u"35"_s;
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
        data.index({u"2400    2700   none.TXT"_s});
        data.write(u"none.TXT"_s, {});
        CoinState s = startingOn(startYear, u"01"_s, u"01"_s);
        const PairState pair = choose(s, stem, branch, data.context());
        QCOMPARE(pair, born.isEmpty() ? PairState::Invalid : PairState::Valid);
        QCOMPARE(s.LabelCoinDetail2, born);
        QCOMPARE(s.LabelCoinDetail3, age);
        QCOMPARE(s.pairReady, !born.isEmpty());
        if (born.isEmpty()) {
            QCOMPARE(s.LabelCoinDetail1, QString());
            QCOMPARE(s.LabelAuspiceCoin1, u"วันที่"_s);
            QCOMPARE(s.LabelAuspiceTimeCoin6, u"เวลา"_s);
        }
    }

    void aStemAloneDoesNothingAndAValidStemBringsTheNameBack()
    {
        DataFolder data;
        data.index({u"2400    2700   none.TXT"_s});
        data.write(u"none.TXT"_s, {});
        CoinState s = startingOn(u"2548"_s, u"01"_s, u"01"_s);
        coin::SetStem(s, 3);
        QCOMPARE(coin::StemChosen(s, data.context()), PairState::Incomplete);
        QVERIFY(!s.pairReady);
        coin::SetBranch(s, 2);
        QCOMPARE(coin::BranchChosen(s, data.context()), PairState::Invalid);
        QCOMPARE(s.LabelCoinDetail1, QString());
        coin::SetStem(s, 4);
        QCOMPARE(coin::StemChosen(s, data.context()), PairState::Valid);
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
        QTest::newRow("D: the day's pair is the coin's") << 1 << 1 << 1 << 1 << u"5 | ทั้งวัน"_s;
        QTest::newRow("C: the day's stem, the coin's hour") << 1 << 5 << 1 << 9 << u"1 | 07:30-08:30 น."_s;
        QTest::newRow("A: the hour's pair is the coin's") << 3 << 7 << 4 << 2 << u"1 | 11:30-12:30 น."_s;
        QTest::newRow("B: the hour's stem, the day's branch") << 2 << 6 << 5 << 6 << u"1 | 05:30-06:30 น."_s;
        QTest::newRow("no A for a coin branch of 4") << 2 << 4 << 5 << 11 << QString();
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
        data.index({u"2500    2600   one.TXT"_s});
        data.write(u"one.TXT"_s, {dayLine(QDate(2005, 2, 9), dayStem, dayBranch)});
        CoinState s = startingOn(u"2548"_s, u"02"_s, u"09"_s);
        QCOMPARE(choose(s, coinStem, coinBranch, data.context()), PairState::Valid);
        QStringList expected;
        for (int k = 1; k <= 6; ++k)
            expected << u"ฤกษ์ %1 | เวลา"_s.arg(k);
        if (!filled.isEmpty()) {
            const int k = filled.left(1).toInt();
            expected[k - 1] = u"พ.9 กุมภาพันธ์ 2548 | "_s + filled.mid(4);
        }
        QCOMPARE(slotTexts(s), expected);
        // The data ended before all six: the tab says so.
        QCOMPARE(s.LabelCoinDataEnd, coin::DataEndMessage());
        QCOMPARE(s.ComboBoxMM, u"02 = กุมภาพันธ์"_s);
    }

    // ---- Searches over the shipped data --------------------------------------

    void sixSlotsFromTheShippedData()
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(kProgramFolder);
        calendar::CalendarData calendar;
        QVERIFY(calendar.ReadCalendarIndex());
        coin::SearchContext context;
        context.calendar = &calendar;
        CoinState s = startingOn(u"2548"_s, u"01"_s, u"01"_s);
        QCOMPARE(choose(s, 1, 1, context), PairState::Valid);
        QDir::setCurrent(previous);
        QCOMPARE(s.LabelCoinDetail2, u"2527"_s);
        QCOMPARE(s.LabelCoinDetail3, u"22"_s);
        for (int k = 1; k <= 6; ++k) {
            QVERIFY2(!(s.*coin::SlotDate(k)).startsWith(u"ฤกษ์"_s), qPrintable(slotTexts(s).join(u'\n')));
            QVERIFY((s.*coin::SlotDate(k)).endsWith(u" 2548"_s));
        }
        QCOMPARE(s.LabelAuspiceTimeCoin5, u"ทั้งวัน"_s);
        QCOMPARE(s.LabelAuspiceTimeCoin6, u"ทั้งวัน"_s);
        QVERIFY(s.LabelAuspiceTimeCoin1.endsWith(u" น."_s));
        QCOMPARE(s.LabelCoinDataEnd, QString());
        // The same search again reads no file.
        const int reads = calendar.filesRead();
        QDir::setCurrent(kProgramFolder);
        coin::ButtonCalAuspiceCoinClick(s, context);
        QDir::setCurrent(previous);
        QCOMPARE(calendar.filesRead(), reads);
    }

    // Files that meet without overlapping: the search goes on into the
    // file of the next day and finds what one file holding both finds.
    void aSearchCrossesIntoTheNextFile()
    {
        QStringList year2547, year2548;
        for (QDate d(2004, 1, 1); d.year() == 2004; d = d.addDays(1))
            year2547 << dayLine(d, int((d.toJulianDay() + 1) % 10) + 1, int((d.toJulianDay() + 1) % 12) + 1);
        for (QDate d(2005, 1, 1); d.year() == 2005; d = d.addDays(1))
            year2548 << dayLine(d, int((d.toJulianDay() + 1) % 10) + 1, int((d.toJulianDay() + 1) % 12) + 1);

        DataFolder whole;
        whole.write(u"whole.TXT"_s, year2547 + year2548);
        whole.index({u"2547    2548   whole.TXT"_s});
        CoinState one = startingOn(u"2547"_s, u"12"_s, u"20"_s);
        choose(one, 2, 2, whole.context());

        DataFolder split;
        split.write(u"a.TXT"_s, year2547 + QStringList{QString()});
        split.write(u"b.TXT"_s, year2548);
        split.index({u"2547    2547   a.TXT"_s, QString(), u"2548    2548   b.TXT"_s});
        CoinState two = startingOn(u"2547"_s, u"12"_s, u"20"_s);
        choose(two, 2, 2, split.context());

        QCOMPARE(slotTexts(two), slotTexts(one));
        QVERIFY(slotTexts(one).filter(u"2548"_s).size() > 0);
        QCOMPARE(two.LabelCoinDataEnd, QString());
        QCOMPARE(split.calendar.filesRead(), 2);
    }

    // ---- The start date -------------------------------------------------------

    void daysInMonth_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("February 2547") << u"02"_s << u"2547"_s << 29;
        QTest::newRow("February 2548") << u"02"_s << u"2548"_s << 28;
        QTest::newRow("February 2543 (2000)") << u"02"_s << u"2543"_s << 29;
        QTest::newRow("February 2443 (1900)") << u"02"_s << u"2443"_s << 28;
        QTest::newRow("April") << u"04"_s << u"2548"_s << 30;
        QTest::newRow("December") << u"12"_s << u"2548"_s << 31;
    }

    void daysInMonth()
    {
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(int, days);
        QCOMPARE(coin::DaysInMonth(month, year), days);
    }

    void aDayPastTheMonthsEndIsSaidAndCorrected()
    {
        DataFolder data;
        data.index({u"2500    2600   one.TXT"_s});
        data.write(u"one.TXT"_s, {dayLine(QDate(2005, 4, 30), 1, 1)});
        CoinState s = startingOn(u"2548"_s, u"04"_s, u"31"_s);
        choose(s, 1, 1, data.context());
        QCOMPARE(data.messages.first(), u"วันเดือนปีเกิดไม่ถูกต้อง"_s);
        QCOMPARE(s.ComboBoxDD, u"30"_s);
        QCOMPARE(s.LabelAuspiceTimeCoin5, u"ทั้งวัน"_s);
    }

    // A day text that is not a number ends the search; the month box is
    // back in its long form, and the date boxes check their exact items.
    void aDayThatIsNoNumber()
    {
        DataFolder data;
        data.index({u"2500    2600   one.TXT"_s});
        data.write(u"one.TXT"_s, {dayLine(QDate(2005, 4, 30), 1, 1)});
        CoinState s = startingOn(u"2548"_s, u"04"_s, u"1x"_s);
        coin::SetStem(s, 1);
        coin::StemChosen(s, data.context());
        coin::SetBranch(s, 1);
        QVERIFY_THROWS_EXCEPTION(zodiac::ConversionError, coin::BranchChosen(s, data.context()));
        QCOMPARE(s.ComboBoxMM, u"04 = เมษายน"_s);
        QVERIFY(!coin::DateBoxExit(s, u"1"_s, coin::DayItems(), data.context()));
        QCOMPARE(s.LabelAuspiceTimeCoin5, u"เวลา"_s);
        // A valid day then reruns the search.
        s.ComboBoxDD = u"30"_s;
        QVERIFY(coin::DateBoxExit(s, u"30"_s, coin::DayItems(), data.context()));
        QCOMPARE(s.LabelAuspiceTimeCoin5, u"ทั้งวัน"_s);
    }
};

QTEST_GUILESS_MAIN(TestCoinReckoning)
#include "tst_coinreckoning.moc"
