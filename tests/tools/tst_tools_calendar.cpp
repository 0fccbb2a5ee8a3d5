// The calendar generator: its reckoning against published facts, its line
// format, and the files that it wrote into the program's folder, read back
// through a small reader of the format (columns 1–4 year, 6–7 month, 9–10
// day, 12–13 cycle number, 14–17 year pair, 18–21 month pair, 22–25 day
// pair, 27–31 time).

#include <QtTest>

#include <QDate>
#include <algorithm>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include "tools/calendar/CalendarBuilder.h"
#include "tools/calendar/CalendarFormat.h"
#include "tools/calendar/Sexagenary.h"
#include "tools/calendar/SolarTerms.h"

using namespace Qt::StringLiterals;
using namespace tools::calendar;

namespace {

const QString kProgramDir = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// Stem and branch codes of a Chinese pair such as "戊午".
Pillar pair(const QString &chinese)
{
    static const QString stems = u"甲乙丙丁戊己庚辛壬癸"_s;
    static const QString branches = u"子丑寅卯辰巳午未申酉戌亥"_s;
    return Pillar{int(stems.indexOf(chinese.at(0))) + 1, int(branches.indexOf(chinese.at(1))) + 1};
}

QString describe(const Pillar &p)
{
    return u"%1/%2"_s.arg(p.stem).arg(p.branch);
}

// A day line as the program reads it, by its columns.
struct Line
{
    QDate date;
    int years = 0;
    Pillar year, month, day;
    QString time;
};

int number(const QString &line, int firstColumn, int width, bool *ok)
{
    bool good = false;
    const int value = line.mid(firstColumn - 1, width).toInt(&good);
    *ok = *ok && good;
    return value;
}

std::optional<Line> readLine(const QString &text)
{
    bool ok = text.size() >= 25;
    Line line;
    const int buddhistYear = number(text, 1, 4, &ok);
    const int month = number(text, 6, 2, &ok);
    const int day = number(text, 9, 2, &ok);
    line.years = number(text, 12, 2, &ok);
    line.year = {number(text, 14, 2, &ok), number(text, 16, 2, &ok)};
    line.month = {number(text, 18, 2, &ok), number(text, 20, 2, &ok)};
    line.day = {number(text, 22, 2, &ok), number(text, 24, 2, &ok)};
    line.time = text.mid(26, 5).trimmed();
    if (!ok)
        return std::nullopt;
    line.date = QDate(buddhistYear - 543, month, day);
    return line;
}

// The lines of a Windows-874 file with CRLF line ends; fails the test on a
// decoding error, a lone CR or LF, or a last line without its line end.
QStringList readWindows874(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(u"cannot open "_s + path), __FILE__, __LINE__);
        return {};
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder("windows-874");
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        QTest::qFail(qPrintable(path + u" is not valid Windows-874"_s), __FILE__, __LINE__);
    if (!text.endsWith(u"\r\n"_s))
        QTest::qFail(qPrintable(path + u" does not end with CRLF"_s), __FILE__, __LINE__);
    QStringList lines = text.split(u"\r\n"_s);
    lines.removeLast();
    for (const QString &line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            QTest::qFail(qPrintable(path + u" has a line end other than CRLF"_s), __FILE__, __LINE__);
    }
    return lines;
}

struct IndexEntry
{
    int first = 0;
    int last = 0;
    QString name;
};

constexpr qint64 kMinutesPerDay = 24 * 60;

} // namespace

class TestToolsCalendar : public QObject
{
    Q_OBJECT

    QList<IndexEntry> m_index;
    QHash<QString, QStringList> m_files; // file name → its lines
    QHash<QDate, Line> m_days;           // each date, from the file that the index picks for its year

    QString fileForYear(int buddhistYear) const
    {
        QString name; // the last entry that covers the year wins
        for (const IndexEntry &entry : m_index) {
            if (entry.first <= buddhistYear && buddhistYear <= entry.last)
                name = entry.name;
        }
        return name;
    }

private slots:
    void initTestCase()
    {
        const QStringList index = readWindows874(kProgramDir + u"/HOROSCOPE.INI"_s);
        qsizetype marker = -1;
        for (qsizetype i = 0; i < index.size(); ++i) {
            if (index.at(i).left(15).toUpper() == u"[DATA CALENDAR]")
                marker = i;
        }
        QVERIFY2(marker >= 0, "no [DATA CALENDAR] section");
        bool ended = false;
        for (qsizetype i = marker + 1; i < index.size(); ++i) {
            const QString &line = index.at(i);
            if (line.left(13).toUpper() == u"[END OF DATA]") {
                ended = true;
                break;
            }
            QCOMPARE(line.mid(4, 4), u"    "_s);
            QCOMPARE(line.mid(12, 3), u"   "_s);
            bool ok1 = false, ok2 = false;
            m_index.append({line.left(4).toInt(&ok1), line.mid(8, 4).toInt(&ok2), line.mid(15)});
            QVERIFY2(ok1 && ok2, qPrintable(line));
        }
        QVERIFY(ended);
        QVERIFY2(m_index.size() >= 2, "the years should be split over several files");

        for (const IndexEntry &entry : std::as_const(m_index)) {
            m_files.insert(entry.name, readWindows874(kProgramDir + u'/' + entry.name));
            QVERIFY(!QTest::currentTestFailed());
        }
        for (int year = 2467; year <= 2600; ++year) {
            const QString name = fileForYear(year);
            QVERIFY2(!name.isEmpty(), qPrintable(u"no file for "_s + QString::number(year)));
            for (const QString &text : m_files.value(name)) {
                if (text.startsWith(QString::number(year) + u' ')) {
                    const auto line = readLine(text);
                    QVERIFY2(line && line->date.isValid(), qPrintable(text));
                    m_days.insert(line->date, *line);
                }
            }
        }
    }

    // ---------------------------------------------------------- reckoning

    void cycleIndex_data()
    {
        QTest::addColumn<int>("stem");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("index");
        QTest::newRow("甲子") << 1 << 1 << 0;
        QTest::newRow("乙丑") << 2 << 2 << 1;
        QTest::newRow("甲戌") << 1 << 11 << 10;
        QTest::newRow("戊午") << 5 << 7 << 54;
        QTest::newRow("癸亥") << 10 << 12 << 59;
        QTest::newRow("parity differs") << 1 << 2 << -1;
        QTest::newRow("stem 0") << 0 << 12 << -1;
        QTest::newRow("stem 11") << 11 << 1 << -1;
        QTest::newRow("branch 13") << 1 << 13 << -1;
    }

    void cycleIndex()
    {
        QFETCH(int, stem);
        QFETCH(int, branch);
        QFETCH(int, index);
        QCOMPARE(cycleIndexOf(Pillar{stem, branch}), index);
        if (index >= 0) {
            QCOMPARE(pillarAtCycleIndex(index), (Pillar{stem, branch}));
            QCOMPARE(pillarAtCycleIndex(index - 60), (Pillar{stem, branch}));
        }
    }

    // Published day pairs.
    void dayPillar_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("pillar");
        QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << u"戊午"_s;
        QTest::newRow("1949-10-01") << QDate(1949, 10, 1) << u"甲子"_s;
        QTest::newRow("2008-08-08") << QDate(2008, 8, 8) << u"庚辰"_s;
    }

    void dayPillar()
    {
        QFETCH(QDate, date);
        QFETCH(QString, pillar);
        QCOMPARE(tools::calendar::dayPillar(date.toJulianDay()), pair(pillar));
        QCOMPARE(julianDayNumber(date.year(), date.month(), date.day()), date.toJulianDay());
        QVERIFY(m_days.contains(date));
        QCOMPARE(m_days.value(date).day, pair(pillar));
    }

    // Published instants of solar terms, in Thailand time: Lichun from the
    // Chinese almanac (Beijing time less one hour), the equinoxes and
    // solstices from the astronomical almanac (UTC plus seven hours).
    void solarTerms_data()
    {
        QTest::addColumn<int>("longitude");
        QTest::addColumn<QDateTime>("instant");
        const auto at = [](int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); };
        QTest::newRow("Lichun 2021") << 315 << at(2021, 2, 3, 21, 59);
        QTest::newRow("Lichun 2022") << 315 << at(2022, 2, 4, 3, 51);
        QTest::newRow("Lichun 2023") << 315 << at(2023, 2, 4, 9, 43);
        QTest::newRow("Lichun 2024") << 315 << at(2024, 2, 4, 15, 27);
        QTest::newRow("Lichun 2025") << 315 << at(2025, 2, 3, 21, 10);
        QTest::newRow("March equinox 2000") << 0 << at(2000, 3, 20, 14, 35);
        QTest::newRow("June solstice 2000") << 90 << at(2000, 6, 21, 8, 48);
        QTest::newRow("September equinox 2000") << 180 << at(2000, 9, 23, 0, 27);
        QTest::newRow("December solstice 2000") << 270 << at(2000, 12, 21, 20, 37);
        QTest::newRow("March equinox 2020") << 0 << at(2020, 3, 20, 10, 50);
        QTest::newRow("June solstice 2020") << 90 << at(2020, 6, 21, 4, 44);
        QTest::newRow("September equinox 2020") << 180 << at(2020, 9, 22, 20, 31);
        QTest::newRow("December solstice 2020") << 270 << at(2020, 12, 21, 17, 2);
        QTest::newRow("March equinox 2024") << 0 << at(2024, 3, 20, 10, 6);
        QTest::newRow("June solstice 2024") << 90 << at(2024, 6, 21, 3, 51);
        QTest::newRow("September equinox 2024") << 180 << at(2024, 9, 22, 19, 44);
        QTest::newRow("December solstice 2024") << 270 << at(2024, 12, 21, 16, 21);
    }

    void solarTerms()
    {
        QFETCH(int, longitude);
        QFETCH(QDateTime, instant);
        const qint64 published = instant.date().toJulianDay() * kMinutesPerDay + instant.time().msecsSinceStartOfDay() / 60000;

        const std::vector<SolarTerm> terms = computeSolarTerms(instant.date().year(), instant.date().year());
        QCOMPARE(terms.size(), size_t(24));
        const auto term = std::find_if(terms.begin(), terms.end(), [&](const SolarTerm &t) { return t.longitude == longitude; });
        QVERIFY(term != terms.end());
        QVERIFY2(qAbs(term->localMinutes - published) <= 1,
                 qPrintable(u"computed %1 minutes from the published time"_s.arg(term->localMinutes - published)));

        // The day line of that date shows the same minute.
        const Line line = m_days.value(instant.date());
        QVERIFY(line.date.isValid());
        const QTime shown = QTime::fromString(line.time, u"HH:mm"_s);
        QVERIFY2(shown.isValid(), qPrintable(line.time));
        QCOMPARE(shown.msecsSinceStartOfDay() / 60000, term->minuteOfDay());
    }

    // Over the whole range: every term 15 degrees after the one before,
    // and each longitude reached again after one tropical year (365.2422
    // days, give or take the half hour that nutation and the planets move
    // it), so no term is missing or misplaced anywhere.
    void solarTermsAreRegular()
    {
        const std::vector<SolarTerm> terms = computeSolarTerms(1923, 2058);
        QCOMPARE(terms.size(), size_t(24 * (2058 - 1923 + 1)));
        for (size_t i = 1; i < terms.size(); ++i)
            QCOMPARE(terms[i].longitude, (terms[i - 1].longitude + 15) % 360);
        for (size_t i = 24; i < terms.size(); ++i) {
            const double days = double(terms[i].localMinutes - terms[i - 24].localMinutes) / kMinutesPerDay;
            QVERIFY2(qAbs(days - 365.2422) < 0.025, qPrintable(u"term %1: %2 days"_s.arg(i).arg(days)));
        }
    }

    void buildCalendarNeedsTermsAroundTheRange()
    {
        const std::vector<SolarTerm> terms = computeSolarTerms(2000, 2001);
        QVERIFY_THROWS_EXCEPTION(CalendarError, buildCalendar(QDate(2000, 1, 1), QDate(2000, 12, 31), terms));
        QVERIFY_THROWS_EXCEPTION(CalendarError, buildCalendar(QDate(2001, 1, 1), QDate(2002, 3, 1), terms));
        QCOMPARE(buildCalendar(QDate(2001, 1, 1), QDate(2001, 12, 31), terms).size(), size_t(365));
    }

    void planCalendarFiles_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("bounds"); // first and last year of each file
        QTest::newRow("program range") << 2467 << 2600 << QList<int>{2467, 2527, 2527, 2587, 2587, 2600};
        QTest::newRow("one cycle") << 2467 << 2526 << QList<int>{2467, 2526};
        QTest::newRow("one cycle and one year") << 2467 << 2527 << QList<int>{2467, 2527};
        QTest::newRow("one cycle and two years") << 2467 << 2528 << QList<int>{2467, 2527, 2527, 2528};
        QTest::newRow("one year") << 2500 << 2500 << QList<int>{2500, 2500};
    }

    void planCalendarFiles()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, bounds);
        const QList<CalendarFileEntry> files = tools::calendar::planCalendarFiles(first, last);
        QList<int> actual;
        QSet<QString> names;
        for (const CalendarFileEntry &file : files) {
            actual << file.firstBuddhistYear << file.lastBuddhistYear;
            names.insert(file.fileName.toLower());
        }
        QCOMPARE(actual, bounds);
        QCOMPARE(names.size(), files.size());
    }

    // ------------------------------------------------------------- format

    void columns_data()
    {
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<QString>("text");
        QTest::newRow("year") << 1 << u"2567"_s;
        QTest::newRow("month") << 6 << u"02"_s;
        QTest::newRow("day") << 9 << u"04"_s;
        QTest::newRow("years") << 12 << u"41"_s;
        QTest::newRow("year stem") << 14 << u"01"_s;
        QTest::newRow("year branch") << 16 << u"05"_s;
        QTest::newRow("month stem") << 18 << u"03"_s;
        QTest::newRow("month branch") << 20 << u"03"_s;
        QTest::newRow("day stem") << 22 << u"05"_s;
        QTest::newRow("day branch") << 24 << u"11"_s;
        QTest::newRow("time") << 27 << u"15:27"_s;
        QTest::newRow("festival") << 33 << u"**"_s;
        for (const int blank : {5, 8, 11, 26, 32})
            QTest::addRow("blank %d", blank) << blank << u" "_s;
    }

    void columns()
    {
        QFETCH(int, firstColumn);
        QFETCH(QString, text);
        DayRecord record;
        record.buddhistYear = 2567;
        record.month = 2;
        record.day = 4;
        record.year = pair(u"甲辰"_s);
        record.monthPillar = pair(u"丙寅"_s);
        record.dayPillar = pair(u"戊戌"_s);
        record.termMinuteOfDay = 15 * 60 + 27;
        record.festival = u"**"_s;
        const QString line = formatDayLine(record);
        QCOMPARE(line.size(), 34);
        QCOMPARE(line.mid(firstColumn - 1, text.size()), text);
        QCOMPARE(parseDayLine(line), std::optional<DayRecord>(record));
    }

    void header()
    {
        const QString columns = u"Year(4) Month(2) Date(2) Years(2) ZodiacOnYearBelowYear(4) "
                                "ZodiacOnMonthBelowMonth(4) ZodiacOnDateBelowDate(4) Time(5) "
                                "(**=LargeFestival/*=SmallFestival) {Calendar=Full}"_s;
        QVERIFY(!parseDayLine(headerLine()));
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            const QString first = it.value().value(0);
            QVERIFY2(first.startsWith(columns + u" {"_s), qPrintable(it.key()));
            QVERIFY2(first.endsWith(u'}'), qPrintable(it.key()));
        }
    }

    void rejectsMalformedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("good line for reference") << u"2567 02 04 41010503030511 15:27"_s;
        QTest::newRow("one-digit month") << u"2567 2 04 41010503030511 15:27"_s;
        QTest::newRow("month 13") << u"2567 13 04 41010503030511"_s;
        QTest::newRow("day pair of mixed parity") << u"2567 02 04 41010503030512"_s;
        QTest::newRow("years not the year's") << u"2567 02 04 40010503030511"_s;
        QTest::newRow("hour 24") << u"2567 02 04 41010503030511 24:00"_s;
        QTest::newRow("time without colon") << u"2567 02 04 41010503030511 15.27"_s;
        QTest::newRow("unknown mark") << u"2567 02 04 41010503030511       +"_s;
        QTest::newRow("cut short") << u"2567 02 04 410105030305"_s;
    }

    void rejectsMalformedLines()
    {
        QFETCH(QString, line);
        QCOMPARE(bool(parseDayLine(line)), QByteArray(QTest::currentDataTag()).startsWith("good"));
    }

    // ------------------------------------------------- the generated files

    // Each file holds exactly the days of the years that its entry names,
    // one line per day in order; every line reads back into the line that
    // the generator would write for it.
    void filesHoldTheirYears()
    {
        QCOMPARE(m_index.first().first, 2467);
        QCOMPARE(m_index.last().last, 2600);
        for (qsizetype i = 1; i < m_index.size(); ++i) {
            QVERIFY(m_index.at(i - 1).first <= m_index.at(i).first);
            QVERIFY2(m_index.at(i).first <= m_index.at(i - 1).last + 1, "a gap between two files");
        }
        for (const IndexEntry &entry : std::as_const(m_index)) {
            const QStringList lines = m_files.value(entry.name);
            QDate expected(entry.first - 543, 1, 1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const auto line = readLine(lines.at(i));
                QVERIFY2(line && line->date == expected, qPrintable(entry.name + u": "_s + lines.at(i)));
                const auto record = parseDayLine(lines.at(i));
                QVERIFY2(record, qPrintable(lines.at(i)));
                QCOMPARE(formatDayLine(*record), lines.at(i));
                QCOMPARE(record->dayPillar, line->day);
                expected = expected.addDays(1);
            }
            QCOMPARE(expected, QDate(entry.last - 543 + 1, 1, 1));
        }
    }

    // Every day from 1924 to 2057 is in the file that the index names for
    // its year, and the sixty-day cycle runs on without a break from the
    // published pair of 1 January 2000.
    void everyDayFollowsTheSixtyDayCycle()
    {
        const QDate anchor(2000, 1, 1);
        const int anchorIndex = cycleIndexOf(pair(u"戊午"_s));
        for (QDate date(1924, 1, 1); date <= QDate(2057, 12, 31); date = date.addDays(1)) {
            const auto it = m_days.constFind(date);
            QVERIFY2(it != m_days.cend(), qPrintable(date.toString(Qt::ISODate)));
            const qint64 index = ((anchorIndex + anchor.daysTo(date)) % 60 + 60) % 60;
            QVERIFY2(cycleIndexOf(it->day) == index, qPrintable(date.toString(Qt::ISODate)));
        }
        QCOMPARE(m_days.size(), QDate(1924, 1, 1).daysTo(QDate(2058, 1, 1)));
    }

    // Year and month pairs of published dates, and the first day of the
    // data (the last month of the 癸亥 year 1923); on the day of a term the
    // line already shows the pairs that begin that day.
    void pillarsOfPublishedDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::newRow("1949-10-01") << QDate(1949, 10, 1) << u"己丑"_s << u"癸酉"_s;
        QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << u"己卯"_s << u"丙子"_s;
        QTest::newRow("2008-08-08") << QDate(2008, 8, 8) << u"戊子"_s << u"庚申"_s;
        QTest::newRow("2024-02-03, eve of Lichun") << QDate(2024, 2, 3) << u"癸卯"_s << u"乙丑"_s;
        QTest::newRow("2024-02-04, Lichun") << QDate(2024, 2, 4) << u"甲辰"_s << u"丙寅"_s;
        QTest::newRow("1924-01-01, first day of the data") << QDate(1924, 1, 1) << u"癸亥"_s << u"甲子"_s;
    }

    void pillarsOfPublishedDates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, year);
        QFETCH(QString, month);
        const Line line = m_days.value(date);
        QVERIFY(line.date.isValid());
        QCOMPARE(describe(line.year), describe(pair(year)));
        QCOMPARE(describe(line.month), describe(pair(month)));
        QCOMPARE(line.years, cycleIndexOf(pair(year)) + 1);
    }

    // Over the whole range: each year has its 24 terms; the year pair moves
    // on once a year, on a term day in early February, to the next pair of
    // the cycle; the month pair moves on twelve times, on every other term
    // day, to the next pair; the year begins with a 寅 month whose stem the
    // year's stem fixes (甲 and 己 years begin with 丙寅, 乙 and 庚 with 戊寅, …).
    void pillarsChangeAtTheSolarTerms()
    {
        static const int firstMonthStem[11] = {0, 3, 5, 7, 9, 1, 3, 5, 7, 9, 1};
        for (int year = 1925; year <= 2057; ++year) {
            int terms = 0, yearChanges = 0, monthChanges = 0;
            bool lastTermChangedMonth = false; // the winter solstice, the year's last term, begins no month
            Line before = m_days.value(QDate(year, 1, 1).addDays(-1));
            QVERIFY(before.date.isValid());
            for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
                const Line line = m_days.value(date);
                QCOMPARE(line.years, cycleIndexOf(line.year) + 1);
                const bool term = !line.time.isEmpty();
                const bool yearChanged = line.year != before.year;
                const bool monthChanged = line.month != before.month;
                const QString where = date.toString(Qt::ISODate);
                QVERIFY2(term || (!yearChanged && !monthChanged), qPrintable(where));
                if (term) {
                    ++terms;
                    QVERIFY2(monthChanged != lastTermChangedMonth, qPrintable(where));
                    lastTermChangedMonth = monthChanged;
                }
                if (monthChanged) {
                    ++monthChanges;
                    QCOMPARE(cycleIndexOf(line.month), (cycleIndexOf(before.month) + 1) % 60);
                }
                if (yearChanged) {
                    ++yearChanges;
                    QVERIFY2(date.month() == 2 && date.day() >= 3 && date.day() <= 5, qPrintable(where));
                    QCOMPARE(cycleIndexOf(line.year), (cycleIndexOf(before.year) + 1) % 60);
                    QVERIFY(monthChanged);
                    QCOMPARE(line.month.branch, 3);
                    QCOMPARE(line.month.stem, firstMonthStem[line.year.stem]);
                }
                before = line;
            }
            QCOMPARE(terms, 24);
            QCOMPARE(yearChanges, 1);
            QCOMPARE(monthChanges, 12);
        }
    }
};

QTEST_GUILESS_MAIN(TestToolsCalendar)
#include "tst_tools_calendar.moc"
