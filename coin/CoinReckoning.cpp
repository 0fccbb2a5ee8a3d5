#include "CoinReckoning.h"

#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace coin {

namespace {

const QString kNoStem = u"ราศีบน"_s;
const QString kNoBranch = u"ราศีล่าง"_s;
const QString kWholeDay = u"ทั้งวัน"_s;

QString twoDigits(int n)
{
    return u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
}

const QString &placeholder(int k)
{
    static const QString texts[] = {u"ฤกษ์ 1"_s, u"ฤกษ์ 2"_s, u"ฤกษ์ 3"_s,
                                    u"ฤกษ์ 4"_s, u"ฤกษ์ 5"_s, u"ฤกษ์ 6"_s};
    return texts[k - 1];
}


// "พ.9 กุมภาพันธ์ 2548" from the day line's own fields.
QString dateText(const calendar::CalendarDay &day, const QDate &today)
{
    static const QString weekdays[] = {u"จ."_s, u"อ."_s, u"พ."_s, u"พฤ."_s, u"ศ."_s, u"ส."_s, u"อา."_s};
    int y = 0, m = 0, d = 0;
    QDate date;
    if (zodiac::TryStrToInt(day.year, &y) && zodiac::TryStrToInt(day.month, &m)
        && zodiac::TryStrToInt(day.day, &d))
        date = QDate(y - 543, m, d);
    if (!date.isValid())
        date = today;
    QString dayNumber, monthName;
    zodiac::StripLeadingZero(day.day, dayNumber);
    zodiac::MonthCodeToName(day.month, monthName);
    return weekdays[date.isValid() ? date.dayOfWeek() - 1 : 0] + dayNumber + u' ' + monthName + u' ' + day.year;
}

// What an hour gives: nothing, its hour slot, or the whole day.
enum class Match { None, Hour, WholeDay };

// Rules A–D in order (the last that holds decides), then the rejections.
Match matchHour(int sc, int bc, int sd, int bd, int h, int sh)
{
    Match match = Match::None;
    if (bc > 4 && sh == sc && h == bc)
        match = Match::Hour;
    if (sh == sc && bd == bc)
        match = Match::Hour;
    if (sd == sc && h == bc)
        match = Match::Hour;
    if (sd == sc && bd == bc)
        match = Match::WholeDay;
    if (match == Match::None)
        return match;
    if (h == bd + 6 || h == bd - 6)
        return Match::None;
    if (sh - sd == 5 || sd - sh == 5)
        return Match::None;
    const auto inSet = [](int b) { return b == 1 || b == 2 || b == 7 || b == 8; };
    if (inSet(bd) || inSet(h)) {
        if (bd - h == 1 || h - bd == 1)
            return Match::None;
    } else if (bd + h == 15) {
        return Match::None;
    }
    return match;
}

int hourStem(int sd, int h)
{
    int sh = 2 * sd - 2 + h;
    while (sh > 10)
        sh -= 10;
    return sh;
}

// The date text of a day line whose date columns are plain digits, built
// from its bytes; nothing for any other line (dateText then reads it).
std::optional<QString> quickDateText(QByteArrayView line, const QDate &today)
{
    if (line.size() < 10 || line[4] != ' ' || line[7] != ' ')
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (line[i] < '0' || line[i] > '9')
            return std::nullopt;
    }
    const auto digits = [&line](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i)
            n = n * 10 + (line[i] - '0');
        return n;
    };
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    if (month < 1 || month > 12)
        return std::nullopt;
    static const QString weekdays[] = {u"จ."_s, u"อ."_s, u"พ."_s, u"พฤ."_s, u"ศ."_s, u"ส."_s, u"อา."_s};
    QDate date(year - 543, month, day);
    if (!date.isValid())
        date = today;
    QString text;
    text.reserve(32);
    text += weekdays[date.isValid() ? date.dayOfWeek() - 1 : 0];
    // The day without its leading zero ("05" → "5", "00" → "0").
    text += QLatin1Char(line[8] == '0' ? line[9] : line[8]);
    if (line[8] != '0')
        text += QLatin1Char(line[9]);
    text += u' ';
    text += zodiac::MonthNames().at(month - 1);
    text += u' ';
    text += QLatin1StringView(line.data(), 4);
    return text;
}

// The day after a day line's date, or an invalid date.
QDate nextDay(const calendar::CalendarDay &day)
{
    int y = 0, m = 0, d = 0;
    if (!zodiac::TryStrToInt(day.year, &y) || !zodiac::TryStrToInt(day.month, &m)
        || !zodiac::TryStrToInt(day.day, &d))
        return QDate();
    const QDate date(y - 543, m, d);
    return date.isValid() ? date.addDays(1) : QDate();
}

// Puts the month box back in its long form when the search ends, however.
class LongMonthRestore
{
public:
    explicit LongMonthRestore(CoinState &state) : m_state(state) {}
    ~LongMonthRestore()
    {
        const QStringList &items = zodiac::MonthComboItems();
        for (const QString &item : items) {
            if (item.left(2) == m_state.ComboBoxMM) {
                m_state.ComboBoxMM = item;
                break;
            }
        }
    }

private:
    CoinState &m_state;
};

// The hour last examined goes into the working fields when the search
// ends, however it ends.
struct LastHour
{
    CoinState &state;
    int sd = 0, bd = 0, sh = 0, h = 0;
    bool any = false;
    ~LastHour()
    {
        if (!any)
            return;
        state.LabelRasioneON = QString::number(sd);
        state.LabelRasioneBELOW = QString::number(bd);
        state.LabelRasiwayraON = QString::number(sh);
        state.LabelRasiwayraBELOW = QString::number(h);
    }
};

void search(CoinState &state, const SearchContext &context)
{
    const int sc = zodiac::StrToInt(state.LabelRasibon);
    const int bc = zodiac::StrToInt(state.LabelRasiLang);
    calendar::CalendarData &calendar = *context.calendar;
    LastHour last{state};
    bool taken[7] = {};
    int free = 6;

    // The file for the start year, its line of the start day, then day by
    // day; at the end of a file, on into the file of the next day.
    QString year = state.ComboBoxYY;
    QString month = state.ComboBoxMM;
    QString dayText = state.ComboBoxDD;
    QString loadedBefore;
    for (int files = 0; files < 16; ++files) {
        const QString name = calendar.FindCalendarFileForYear(zodiac::StrToInt(year));
        const QString path = calendar.LoadCalendarFile(name, context.ui);
        if (files > 0 && (path.isEmpty() || path == loadedBefore))
            break; // no further file holds the next day
        loadedBefore = calendar.LabelCurrentDataCalendar;
        const qsizetype start = calendar.FindCalendarDay(year, month, dayText);
        if (start < 0)
            break;
        const calendar::CalendarLines &lines = calendar.listboxcalendar;
        qsizetype lastLine = -1;
        for (qsizetype i = start; i < lines.size(); ++i) {
            const calendar::CalendarLines::DayCodes &codes = lines.dayCodes(i);
            if (codes.blank)
                continue; // a blank line, at the file's end for one
            lastLine = i;
            if (context.daysExamined)
                ++*context.daysExamined;
            int sd = codes.stem;
            int bd = codes.branch;
            if (sd < 0 || bd < 0) {
                // Not two plain digits: read exactly, or end with the error.
                const calendar::CalendarDay day = calendar.ReadCalendarDayAt(i);
                sd = day.stem;
                bd = day.branch;
            }
            // The hours of the day in order, up to the one that fills a
            // slot. Unless the day's branch is the coin's, no rule can hold
            // but at the coin's hour, so only that hour needs a look.
            const bool everyHour = bd == bc;
            int endHour = 12;
            for (int h = everyHour ? 4 : qMax(4, bc); h <= 12; ++h) {
                if (!everyHour && h != bc)
                    break;
                const Match match = matchHour(sc, bc, sd, bd, h, hourStem(sd, h));
                if (match == Match::None)
                    continue;
                const int first = match == Match::WholeDay ? 5 : 1;
                const int lastSlot = match == Match::WholeDay ? 6 : 4;
                int k = first;
                while (k <= lastSlot && taken[k])
                    ++k;
                if (k > lastSlot)
                    continue; // its slots are taken: the next hour
                taken[k] = true;
                --free;
                const std::optional<QString> quick = quickDateText(lines.bytesAt(i), context.today);
                state.*SlotDate(k) = quick ? *quick : dateText(calendar.ReadCalendarDayAt(i), context.today);
                if (match == Match::WholeDay) {
                    state.*SlotTime(k) = kWholeDay;
                } else {
                    zodiac::GetBranchHourSlot(h, state.*SlotTime(k));
                }
                endHour = h;
                break;
            }
            last.sd = sd;
            last.bd = bd;
            last.h = endHour;
            last.sh = hourStem(sd, endHour);
            last.any = true;
            if (free == 0)
                return;
        }
        // The loaded lines are used up: on with the day after the last one.
        const QDate next = lastLine >= 0 ? nextDay(calendar.ReadCalendarDayAt(lastLine)) : QDate();
        if (!next.isValid())
            break;
        year = QString::number(next.year() + 543);
        month = twoDigits(next.month());
        dayText = twoDigits(next.day());
    }
    state.LabelCoinDataEnd = DataEndMessage();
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

void SetStem(CoinState &state, int stem)
{
    state.LabelRasibon = twoDigits(stem);
}

void SetBranch(CoinState &state, int branch)
{
    state.LabelRasiLang = twoDigits(branch);
    zodiac::CodeToBranchName(QString::number(branch), state.LabelCoinDetail1);
}

PairState CheckPair(const CoinState &state)
{
    if (state.LabelRasibon == kNoStem || state.LabelRasiLang == kNoBranch)
        return PairState::Incomplete;
    const int sum = zodiac::StrToInt(state.LabelRasibon) + zodiac::StrToInt(state.LabelRasiLang);
    return sum % 2 ? PairState::Invalid : PairState::Valid;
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

void SetBirthYearAndAge(CoinState &state)
{
    QString born;
    zodiac::FindYearOfBorn(state.LabelRasibon, state.LabelRasiLang, state.ComboBoxYY, born);
    const int start = zodiac::StrToInt(state.ComboBoxYY);
    int year = zodiac::StrToInt(born);
    // A birth year after the start year is no birth year: the same pair a
    // cycle earlier.
    if (year > start)
        year -= 60;
    state.LabelCoinDetail2 = QString::number(year);
    state.LabelCoinDetail3 = QString::number(start - year + 1);
}

namespace {

PairState pairStep(CoinState &state, const SearchContext &context)
{
    const PairState pair = CheckPair(state);
    if (pair == PairState::Invalid) {
        state.pairReady = false;
        ClearAuspiceCoinResults(state);
    } else if (pair == PairState::Valid) {
        SetBirthYearAndAge(state);
        state.pairReady = true;
        ButtonCalAuspiceCoinClick(state, context);
    }
    return pair;
}

} // namespace

PairState StemChosen(CoinState &state, const SearchContext &context)
{
    const PairState pair = pairStep(state, context);
    if (pair == PairState::Valid)
        zodiac::CodeToBranchName(QString::number(zodiac::StrToInt(state.LabelRasiLang)), state.LabelCoinDetail1);
    return pair;
}

PairState BranchChosen(CoinState &state, const SearchContext &context)
{
    return pairStep(state, context);
}

bool DateBoxExit(CoinState &state, const QString &text, const QStringList &items,
                 const SearchContext &context)
{
    if (!items.contains(text))
        return false;
    if (state.pairReady) {
        SetBirthYearAndAge(state);
        ButtonCalAuspiceCoinClick(state, context);
    }
    return true;
}

int DaysInMonth(const QString &month, const QString &buddhistYear)
{
    if (month == u"04"_s || month == u"06"_s || month == u"09"_s || month == u"11"_s)
        return 30;
    if (month != u"02"_s)
        return 31;
    const int christian = zodiac::StrToInt(buddhistYear) - 543;
    const int lastTwo = zodiac::StrToInt(QString::number(christian).mid(2, 2));
    if (christian % 100 == 0 && christian % 400 != 0)
        return 28;
    return lastTwo % 4 == 0 ? 29 : 28;
}

void ButtonCalAuspiceCoinClick(CoinState &state, const SearchContext &context)
{
    for (int k = 1; k <= 6; ++k) {
        state.*SlotDate(k) = placeholder(k);
        // A slot left free shows no time of an earlier search.
        state.*SlotTime(k) = u"เวลา"_s;
    }
    state.LabelCoinDataEnd.clear();
    const LongMonthRestore restore(state);
    const qsizetype item = zodiac::MonthComboItems().indexOf(state.ComboBoxMM);
    if (item >= 0)
        state.ComboBoxMM = twoDigits(int(item) + 1);

    const int length = DaysInMonth(state.ComboBoxMM, state.ComboBoxYY);
    if (zodiac::StrToInt(state.ComboBoxDD) > length) {
        if (context.showMessage)
            context.showMessage(BadDateMessage());
        state.ComboBoxDD = QString::number(length);
    }
    search(state, context);
}

} // namespace coin
