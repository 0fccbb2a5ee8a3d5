/*
 * Checks the coin's pair and start date, searches for the times and builds the envelope from them.
 * coinInputs returns either the checked values or the first refusal; the lambda in runCoin passes
 * the values to RunCoinReckoning, which fills the CoinState and returns how the search ended. Two
 * of those endings become failures here. Otherwise the envelope, the JSON values and the calendar
 * events are made from the filled state.
 */
#include "CoinCommand.h"
#include "CommandRun.h"

#include "calendar/CalendarData.h"
#include "coin/CoinEnvelope.h"
#include "coin/CoinReckoning.h"
#include "coin/CoinDates.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QTextStream>

#include <tuple>
#include <variant>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const QList<Option> &coinOptions()
{
    // The five options marked true are the ones coinUsage() shows without brackets; the list and
    // that text have to be changed together.
    static const QList<Option> options{
        {u"--stem"_s, u"N"_s, true},       {u"--branch"_s, u"N"_s, true}, {u"--year"_s, u"YYYY"_s, true},
        {u"--month"_s, u"MM"_s, true},     {u"--day"_s, u"DD"_s, true},   {u"--landscape"_s, QString()},
        {u"--center"_s, QString()},        {u"--json"_s, QString()},      {u"--pdf"_s, u"FILE"_s},
        {u"--ics"_s, u"FILE"_s},
    };
    return options;
}

// A whole number from..to written plainly ("7", not "07" or "+7").
std::optional<int> plainNumber(const QString &text, int from, int to)
{
    int n = 0;
    // Printing the number again and comparing it with the input catches other spellings: "07" is
    // read as 7, prints as "7" and is refused. The reading stands first, so n is compared only
    // after it has succeeded.
    if (!zodiac::TryStrToInt(text, &n) || QString::number(n) != text || n < from || n > to)
        return std::nullopt;
    return n;
}

} // namespace

QString coinUsage()
{
    return u"usage: zuvuruv-cli coin --stem N --branch N --year YYYY --month MM --day DD\n"
           "                        [--landscape] [--center] (--json | --pdf FILE) [--ics FILE]\n"
           "\n"
           "The six times to hand a coin over, as the tab \"ฤกษ์รับเหรียญ\" finds them.\n"_s
           + outputNotes()
           + u"  --stem N          the coin's stem, 1 … 10\n"
           "  --branch N        the coin's branch, 1 … 12 (both odd or both even)\n"
           "  --year YYYY       Buddhist year of the start date, a year of the calendar data\n"
           "  --month MM        month of the start date, 01 … 12\n"
           "  --day DD          day of the start date, 01 … the month's last day\n"
           "  --landscape       the envelope lies upright in the paper tray\n"
           "  --center          the envelope lies in the middle of the tray\n"
           "  --json            print every field and every envelope item as JSON\n"
           "  --pdf FILE        write the envelope as a PDF file (\"-\": to standard output)\n"
           "  --ics FILE        write the six times as a calendar file (.ics), alone or\n"
           "                    beside --json or --pdf\n"_s;
}

namespace {

// The coin's own inputs: the pair, then the start date as the tab's boxes
// take it (the year an item of the year list, the month its long item,
// the day "01" … "31"); the refusal of the first one that is wrong.
std::variant<std::tuple<int, int, coin::StartDate>, Refusal> coinInputs(const Options &options,
                                                                        const QStringList &years)
{
    const std::optional<int> stem = plainNumber(options.value(u"--stem"_s), 1, 10);
    if (!stem)
        return Refusal{u"--stem"_s, u"%1 is not a stem 1 … 10"_s.arg(quoted(options.value(u"--stem"_s)))};
    const std::optional<int> branch = plainNumber(options.value(u"--branch"_s), 1, 12);
    if (!branch)
        return Refusal{u"--branch"_s, u"%1 is not a branch 1 … 12"_s.arg(quoted(options.value(u"--branch"_s)))};
    // Stem and branch advance together through cycles of 10 and 12, both even, so odd stays with
    // odd and even with even. Stem 3 with branch 11 adds up to 14 and passes; stem 1 with branch 2
    // gives 3 and is refused.
    if ((*stem + *branch) % 2)
        return Refusal{u"--stem/--branch"_s,
                       u"stem %1 and branch %2 are no pair of the sixty-year cycle (both odd or both even)"_s
                           .arg(*stem)
                           .arg(*branch)};

    const QString year = options.value(u"--year"_s);
    const QString month = options.value(u"--month"_s);
    const QString day = options.value(u"--day"_s);
    // Two characters are required, so "7" is refused though plainNumber would take it. One leading
    // zero is then removed, because plainNumber refuses it: "07" becomes 7, "12" stays whole, and
    // "00" becomes 0, which is below the range. The size is tested first because front() needs a
    // character.
    const std::optional<int> monthNumber = month.size() == 2 && month.front().isDigit()
                                               ? plainNumber(month.mid(month.front() == u'0' ? 1 : 0), 1, 12)
                                               : std::nullopt;
    // The month is passed as its item in the month list, which counts from 0: month 07 is item 6.
    // A month that could not be read is passed as an empty text, leaving its refusal to
    // AcceptStartDate along with the other two boxes.
    const auto accepted = coin::AcceptStartDate(
        day, monthNumber ? zodiac::MonthComboItems().at(*monthNumber - 1) : QString(), year, years);
    if (const auto *refused = std::get_if<coin::DateBox>(&accepted)) {
        switch (*refused) {
        case coin::DateBox::Day:
            return Refusal{u"--day"_s, u"%1 is not a day 01 … 31"_s.arg(quoted(day))};
        case coin::DateBox::Month:
            return Refusal{u"--month"_s, u"%1 is not a month 01 … 12"_s.arg(quoted(month))};
        // The year leaves the switch, and the return below it is its refusal.
        case coin::DateBox::Year:
            break;
        }
        return Refusal{u"--year"_s, u"%1 is not a year of the list (%2 … %3)"_s.arg(
                                        quoted(year), years.value(0), years.isEmpty() ? QString() : years.last())};
    }
    // The tab's day box offers 01 … 31 in every month and its search starts
    // from the month's last day; a command line refuses a day the month has
    // not, like every other wrong input, rather than reckon from another day.
    const coin::StartDate start = std::get<coin::StartDate>(accepted);
    const int days = coin::DaysInMonth(start.month, start.year);
    // Day 31 with month 04 gets this far, finds 30 days and is refused here.
    if (start.day > days)
        return Refusal{u"--day"_s, u"%1 is past the end of the month: %2/%3 has %4 days"_s.arg(quoted(day), month, year)
                                       .arg(days)};
    return std::tuple{*stem, *branch, start};
}

} // namespace

int runCoin(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err)
{
    return runCommand(args, env, {coinUsage(), coinOptions()}, out, err, [](const CommandContext &c) -> StepResult {
        const auto inputs = coinInputs(c.options(), c.years);
        if (const auto *refusal = std::get_if<Refusal>(&inputs))
            return refuse(c.err, *refusal);
        // The refusal has already returned, so the variant holds its first alternative. The three
        // names refer into inputs, which lives until the lambda ends.
        const auto &[stem, branch, start] = std::get<0>(inputs);

        coin::SearchContext context;
        context.calendar = &c.calendar;
        context.today = c.call.today;
        // Messages of the search go to the error stream, so that JSON or a PDF on standard output
        // is not mixed with them.
        context.showMessage = [&c](const QString &message) { c.err << u"zuvuruv-cli: "_s << message << Qt::endl; };
        coin::CoinState state;
        const auto reckoned = coin::RunCoinReckoning(state, stem, branch, start, context);
        // An error here is a failure the reckoning itself reports; a search that ran but could not
        // use the data is told apart by run.end below.
        if (!reckoned)
            return fail(c.err, reckoned.error());
        const coin::CoinRun &run = *reckoned;
        // Without its calendar file the search found nothing: no envelope.
        if (run.end == coin::SearchEnd::NoDataFile) {
            // An empty file name means that the index led to no file for the year; otherwise the
            // file was named but could not be read. One arg() fills both the Thai and the English
            // half, since it replaces each %1.
            return fail(c.err, run.fileName.isEmpty()
                                   ? u"ไม่มีแฟ้มปฏิทินของปี %1 ใน HOROSCOPE.INI"
                                     " (no calendar file of the index HOROSCOPE.INI covers the year %1)"_s.arg(start.year)
                                   : u"ไม่สามารถอ่านแฟ้มปฏิทิน \"%1\" ได้ (the calendar file \"%1\" could not be read)"_s.arg(
                                         run.fileName));
        }
        if (run.end == coin::SearchEnd::StartNotInData) {
            // Month and day are padded to two digits, so April 5 of 2569 reads 2569-04-05, with
            // the Buddhist year as it was entered.
            const QString date = u"%1-%2-%3"_s.arg(start.year)
                                     .arg(start.month, 2, 10, QLatin1Char('0'))
                                     .arg(start.day, 2, 10, QLatin1Char('0'));
            return fail(c.err, u"ข้อมูลปฏิทินไม่มีบรรทัดของวันเริ่มต้น %1"
                               " (the calendar data has no line for the start date %1)"_s.arg(date));
        }
        Reckoned result;
        // Built after both endings above are ruled out, so that a failed search yields no
        // envelope.
        result.page = coin::BuildCoinEnvelope(state, c.options().has(u"--landscape"_s), c.options().has(u"--center"_s));
        result.fields = stateFieldsJson(state);
        result.report = pageItemsJson(result.page);
        result.events = coin::calendarEvents(run, state);
        return result;
    });
}

} // namespace cli
