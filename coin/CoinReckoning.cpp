#include "CoinReckoning.h"

#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace coin {

namespace {

const QString kWholeDay = u"ทั้งวัน"_s;

// 0 … 99 as two digits ("05"), without the cost of a format string: the
// search asks for it on every run.
QString twoDigits(int n)
{
    const QChar digits[2] = {QChar(u'0' + n / 10 % 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
}

const QString &placeholder(int k)
{
    static const QString texts[] = {u"ฤกษ์ 1"_s, u"ฤกษ์ 2"_s, u"ฤกษ์ 3"_s,
                                    u"ฤกษ์ 4"_s, u"ฤกษ์ 5"_s, u"ฤกษ์ 6"_s};
    return texts[k - 1];
}

// The date columns of a day line as numbers: Buddhist year, month, day.
struct LineDate
{
    int year = 0;
    int month = 0;
    int day = 0;
    QDate christian() const { return QDate(year - 543, month, day); }
};

// The date of a day line: from the calendar's day index when its columns
// are a date, else through the calendar's column reader; a column that is
// no number (or a line that does not read) then reads as 0, which makes no
// date.
LineDate lineDate(const calendar::CalendarData &calendar, qsizetype i)
{
    const calendar::CalendarLines::DayCodes &codes = calendar.listboxcalendar.dayCodes(i);
    if (codes.year >= 0)
        return LineDate{codes.year, codes.month, codes.day};
    const auto day = calendar.ReadCalendarDayAt(i);
    LineDate date;
    if (day) {
        zodiac::TryStrToInt(day->year, &date.year);
        zodiac::TryStrToInt(day->month, &date.month);
        zodiac::TryStrToInt(day->day, &date.day);
    }
    return date;
}

// "พ.9 กุมภาพันธ์ 2548": the weekday, the day without its leading zero
// (no space between them), the month's name and the Buddhist year. Fields
// that form no date take the weekday of the fallback date.
QString dateText(const LineDate &line, const QDate &fallback)
{
    QDate date = line.christian();
    if (!date.isValid())
        date = fallback;
    QString text;
    text.reserve(32);
    text += zodiac::WeekdayAbbreviations().at(date.isValid() ? date.dayOfWeek() - 1 : 0);
    text += QString::number(line.day);
    text += u' ';
    if (line.month >= 1 && line.month <= 12)
        text += zodiac::MonthNames().at(line.month - 1);
    text += u' ';
    text += QString::number(line.year);
    return text;
}

// What an hour gives: nothing, its hour slot, or the whole day.
enum class Match { None, Hour, WholeDay };

// One hour of one day against the coin. The abbreviations:
//   sc, bc  the coin's stem and branch
//   sd, bd  the day's stem and branch (its day pillar)
//   h, sh   the hour's branch (4–12) and its stem (hourStem)
// Rules A–D are tested in order and the last that holds decides; a match
// is then rejected by E1–E3.
Match matchHour(int sc, int bc, int sd, int bd, int h, int sh)
{
    Match match = Match::None;
    const bool ruleA = bc > 4 && sh == sc && h == bc; // the hour's pair is the coin's
    const bool ruleB = sh == sc && bd == bc;          // the hour's stem, the day's branch
    const bool ruleC = sd == sc && h == bc;           // the day's stem, the coin's hour
    const bool ruleD = sd == sc && bd == bc;          // the day's pair is the coin's
    if (ruleA || ruleB || ruleC)
        match = Match::Hour;
    if (ruleD)
        match = Match::WholeDay;
    if (match == Match::None)
        return match;

    // E1: the hour's branch is opposite the day's.
    const bool ruleE1 = h == bd + 6 || h == bd - 6;
    // E2: the hour's stem and the day's stem lie five apart.
    const bool ruleE2 = sh - sd == 5 || sd - sh == 5;
    // E3: with a branch of 1, 2, 7 or 8 among them, branches one apart;
    // otherwise branches that sum to 15.
    const auto inSet = [](int b) { return b == 1 || b == 2 || b == 7 || b == 8; };
    const bool ruleE3 = (inSet(bd) || inSet(h)) ? (bd - h == 1 || h - bd == 1) : bd + h == 15;
    return ruleE1 || ruleE2 || ruleE3 ? Match::None : match;
}

// The stem of hour branch h on a day of stem sd.
int hourStem(int sd, int h)
{
    int sh = 2 * sd - 2 + h;
    while (sh > 10)
        sh -= 10;
    return sh;
}

// The giver's birth year and age from the pair and the start year. The
// birth year is the first year from 2467 on with the pair that lies less
// than 69 years before the start year; one that would lie after the start
// year is taken one cycle earlier.
void setBirthYearAndAge(CoinState &state, int startYear)
{
    QString born;
    zodiac::FindYearOfBorn(state.LabelRasibon, state.LabelRasiLang, QString::number(startYear), born);
    int year = zodiac::StrToInt(born);
    if (year > startYear)
        year -= 60;
    state.LabelCoinDetail2 = QString::number(year);
    state.LabelCoinDetail3 = QString::number(startYear - year + 1);
}

// The search (ButtonCalAuspiceCoinClick): the six slots from the start day
// on, through as many calendar files as the days take.
class Search
{
public:
    Search(const SearchContext &context, CoinRun &run)
        : m_context(context)
        , m_run(run)
        , m_calendar(*context.calendar)
        , m_sc(run.stem)
        , m_bc(run.branch)
    {
    }

    // The date columns of each slot's day line, as found: what its text
    // is made of.
    const std::array<LineDate, 6> &lineDates() const { return m_lineDates; }

    calendar::CalendarResult<SearchEnd> from(QDate day)
    {
        using Ended = calendar::CalendarResult<SearchEnd>;
        QString previousPath;
        for (bool firstFile = true;; firstFile = false) {
            const int year = day.year() + 543;
            const auto found = m_calendar.FindCalendarFileForYear(year);
            if (!found)
                return Ended::failureOf(found);
            const QString &name = *found;
            if (name.isEmpty())
                return firstFile ? noFile(name) : SearchEnd::DataEnded;
            const auto loaded = m_calendar.LoadCalendarFile(name, m_context.ui);
            if (!loaded)
                return Ended::failureOf(loaded);
            const QString &path = *loaded;
            if (path.isEmpty())
                return noFile(name);
            // The day is not in the file just used up: the data ends there.
            if (!firstFile && path == previousPath)
                return SearchEnd::DataEnded;
            previousPath = path;
            const qsizetype start = m_calendar.FindCalendarDay(day);
            if (start < 0)
                return firstFile ? SearchEnd::StartNotInData : SearchEnd::DataEnded;

            const auto examined = examineFrom(start);
            if (!examined)
                return Ended::failureOf(examined);
            const qsizetype lastLine = *examined;
            if (m_free == 0)
                return SearchEnd::SixFound;
            // The loaded lines are used up: on with the day after the last
            // one, in whichever file holds it. Each round moves forward, so
            // the walk ends with the data.
            const QDate next = lastLine >= 0 ? lineDate(m_calendar, lastLine).christian().addDays(1) : QDate();
            if (!next.isValid() || next <= day)
                return SearchEnd::DataEnded;
            day = next;
        }
    }

private:
    // Examines the day lines from start to the file's end or the sixth
    // slot; gives the last day line examined, or -1, or the damage of the
    // first line that does not read.
    calendar::CalendarResult<qsizetype> examineFrom(qsizetype start)
    {
        const calendar::CalendarLines &lines = m_calendar.listboxcalendar;
        qsizetype lastLine = -1;
        for (qsizetype i = start; i < lines.size() && m_free > 0; ++i) {
            const calendar::CalendarLines::DayCodes &codes = lines.dayCodes(i);
            if (codes.blank)
                continue; // a blank line, at the file's end for one
            lastLine = i;
            if (m_context.daysExamined)
                ++*m_context.daysExamined;
            int sd = codes.stem;
            int bd = codes.branch;
            if (sd < 0 || bd < 0) {
                // Not two plain digits: read exactly, or end with the error.
                const auto day = m_calendar.ReadCalendarDayAt(i);
                if (!day)
                    return calendar::CalendarResult<qsizetype>::failureOf(day);
                sd = day->stem;
                bd = day->branch;
            }
            examineDay(i, sd, bd);
        }
        return lastLine;
    }

    // The hours of one day in order, up to the one that fills a slot.
    // Unless the day's branch is the coin's, no rule can hold but at the
    // coin's hour (h = bc), so only that hour needs a look.
    void examineDay(qsizetype line, int sd, int bd)
    {
        const bool everyHour = bd == m_bc;
        for (int h = everyHour ? 4 : qMax(4, m_bc); h <= 12; ++h) {
            if (!everyHour && h != m_bc)
                break;
            const Match match = matchHour(m_sc, m_bc, sd, bd, h, hourStem(sd, h));
            if (match != Match::None && record(line, match, h))
                break;
        }
    }

    // Fills the first free slot of the match's kind (1–4 for an hour, 5–6
    // for the whole day); false when they are all taken.
    bool record(qsizetype line, Match match, int h)
    {
        const bool wholeDay = match == Match::WholeDay;
        int k = wholeDay ? 5 : 1;
        const int lastSlot = wholeDay ? 6 : 4;
        while (k <= lastSlot && m_taken[k])
            ++k;
        if (k > lastSlot)
            return false;
        m_taken[k] = true;
        --m_free;
        const LineDate date = lineDate(m_calendar, line);
        m_lineDates[k - 1] = date;
        m_run.found[k - 1] = FoundTime{date.christian(), wholeDay ? 0 : h};
        return true;
    }

    SearchEnd noFile(const QString &name)
    {
        m_run.fileName = name;
        return SearchEnd::NoDataFile;
    }

    const SearchContext &m_context;
    CoinRun &m_run;
    calendar::CalendarData &m_calendar;
    const int m_sc;
    const int m_bc;
    bool m_taken[7] = {};
    int m_free = 6;
    std::array<LineDate, 6> m_lineDates{};
};

// The texts of the slots the search filled, made once from its numbers:
// "พ.9 กุมภาพันธ์ 2548" and the hour's slot or "ทั้งวัน".
void showFoundTimes(CoinState &state, const CoinRun &run, const std::array<LineDate, 6> &lineDates,
                    const QDate &today)
{
    for (int k = 1; k <= 6; ++k) {
        const std::optional<FoundTime> &found = run.found[k - 1];
        if (!found)
            continue;
        state.*SlotDate(k) = dateText(lineDates[k - 1], today);
        if (found->hourBranch == 0)
            state.*SlotTime(k) = kWholeDay;
        else
            zodiac::GetBranchHourSlot(found->hourBranch, state.*SlotTime(k));
    }
}

} // namespace

const QStringList &DayItems()
{
    static const QStringList items = [] {
        QStringList days;
        for (int d = 1; d <= 31; ++d)
            days << twoDigits(d);
        return days;
    }();
    return items;
}

std::variant<StartDate, DateBox> AcceptStartDate(const QString &dd, const QString &mm, const QString &yy,
                                                 const QStringList &yearItems)
{
    const qsizetype day = DayItems().indexOf(dd);
    if (day < 0)
        return DateBox::Day;
    const qsizetype month = zodiac::MonthComboItems().indexOf(mm);
    if (month < 0)
        return DateBox::Month;
    int year = 0;
    if (!yearItems.contains(yy) || !zodiac::TryStrToInt(yy, &year))
        return DateBox::Year;
    return StartDate{year, int(month) + 1, int(day) + 1};
}

QStringList StemPictures(int stem)
{
    return {u"O%1.BMP"_s.arg(stem), u"N%1.BMP"_s.arg(stem)};
}

QStringList BranchPictures(int branch)
{
    return {u"B%1.BMP"_s.arg(branch), u"N%1.BMP"_s.arg(branch)};
}

QString BadDateMessage()
{
    return u"วันเดือนปีเกิดไม่ถูกต้อง"_s;
}

QString DataEndMessage()
{
    return u"ข้อมูลปฏิทินสิ้นสุดก่อนได้ฤกษ์ครบ 6 ฤกษ์"_s;
}

QString ImpossiblePairMessage()
{
    return u"ราศีบนกับราศีล่างไม่เป็นคู่กัน: ต้องเป็นเลขคี่ทั้งคู่หรือเลขคู่ทั้งคู่"_s;
}

QString SearchFailedMessage()
{
    return u"การค้นหาฤกษ์หยุดกลางทาง จึงไม่แสดงฤกษ์"_s;
}

QString SearchEndMessage(const CoinRun &run, const StartDate &start)
{
    switch (run.end) {
    case SearchEnd::NotRun:
    case SearchEnd::SixFound:
        return QString();
    case SearchEnd::DataEnded:
        return DataEndMessage();
    case SearchEnd::StartNotInData:
        return u"ไม่มีวันเริ่มคำนวณ %1 %2 %3 ในข้อมูลปฏิทิน"_s.arg(start.day).arg(
            zodiac::MonthNames().value(start.month - 1), QString::number(start.year));
    case SearchEnd::NoDataFile:
        if (run.fileName.isEmpty())
            return u"ดัชนีปฏิทิน HOROSCOPE.INI ไม่มีแฟ้มข้อมูลของปี %1"_s.arg(start.year);
        return u"อ่านแฟ้มข้อมูลปฏิทิน %1 ไม่ได้ จึงไม่ได้ค้นหาฤกษ์"_s.arg(run.fileName);
    }
    return QString();
}

void SetStem(CoinState &state, int stem)
{
    state.LabelRasibon = twoDigits(stem);
}

void SetBranch(CoinState &state, int branch)
{
    state.LabelRasiLang = twoDigits(branch);
    zodiac::CodeToBranchName(QString::number(branch), state.LabelCoinDetail1);
}

PairState CheckPair(int stem, int branch)
{
    if (stem == 0 || branch == 0)
        return PairState::Incomplete;
    return (stem + branch) % 2 ? PairState::Invalid : PairState::Valid;
}

void ClearAuspiceCoinResults(CoinState &state)
{
    state.LabelCoinDetail1.clear();
    state.LabelCoinDetail2.clear();
    state.LabelCoinDetail3.clear();
    for (int k = 1; k <= 6; ++k) {
        state.*SlotDate(k) = u"วันที่"_s;
        state.*SlotTime(k) = u"เวลา"_s;
    }
    state.LabelCoinDataEnd.clear();
}

int DaysInMonth(int month, int buddhistYear)
{
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    if (month != 2)
        return 31;
    const int christian = buddhistYear - 543;
    if (christian % 100 == 0 && christian % 400 != 0)
        return 28;
    return christian % 4 == 0 ? 29 : 28;
}

calendar::CalendarResult<CoinRun> RunCoinReckoning(CoinState &state, int stem, int branch, const StartDate &start,
                                                   const SearchContext &context)
{
    CoinRun run;
    run.stem = stem;
    run.branch = branch;
    SetStem(state, stem);
    SetBranch(state, branch);
    StartDate date = start;
    state.ComboBoxYY = QString::number(date.year);
    state.ComboBoxMM = zodiac::MonthComboItems().value(date.month - 1);
    state.ComboBoxDD = twoDigits(date.day);

    state.searchFailed = false;
    run.pair = CheckPair(stem, branch);
    if (run.pair != PairState::Valid) {
        state.pairReady = false;
        ClearAuspiceCoinResults(state);
        if (run.pair == PairState::Invalid)
            state.LabelCoinDataEnd = ImpossiblePairMessage();
        return run;
    }
    setBirthYearAndAge(state, date.year);
    state.pairReady = true;

    // The search: the slots freed, a day past the month's end said and
    // corrected, then the days from the start on.
    for (int k = 1; k <= 6; ++k) {
        state.*SlotDate(k) = placeholder(k);
        // A slot left free shows no time of an earlier search.
        state.*SlotTime(k) = u"เวลา"_s;
    }
    state.LabelCoinDataEnd.clear();
    const int length = DaysInMonth(date.month, date.year);
    if (date.day > length) {
        if (context.showMessage)
            context.showMessage(BadDateMessage());
        date.day = length;
        state.ComboBoxDD = twoDigits(date.day);
    }
    run.start = QDate(date.year - 543, date.month, date.day);
    Search search(context, run);
    // No half result: when the search stops on damaged data (or anything
    // else), the times found before are dropped, so that nothing of this
    // search can be shown or put out.
    const auto stopped = [&state] {
        state.LabelCoinDataEnd = SearchFailedMessage();
        state.searchFailed = true;
    };
    calendar::CalendarResult<SearchEnd> ended = SearchEnd::NotRun;
    try {
        ended = search.from(run.start);
    } catch (...) {
        stopped();
        throw;
    }
    if (!ended) {
        stopped();
        return calendar::CalendarResult<CoinRun>::failureOf(ended);
    }
    run.end = *ended;
    showFoundTimes(state, run, search.lineDates(), context.today);
    state.LabelCoinDataEnd = SearchEndMessage(run, date);
    return run;
}

} // namespace coin
