#include "CoinCommand.h"
#include "DatesOutput.h"

#include "calendar/CalendarData.h"
#include "coin/CoinEnvelope.h"
#include "coin/CoinReckoning.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const QList<Option> &coinOptions()
{
    static const QList<Option> options{
        {u"--stem"_s, u"N"_s, true},       {u"--branch"_s, u"N"_s, true}, {u"--year"_s, u"YYYY"_s, true},
        {u"--month"_s, u"MM"_s, true},     {u"--day"_s, u"DD"_s, true},   {u"--landscape"_s, QString()},
        {u"--center"_s, QString()},        {u"--json"_s, QString()},      {u"--pdf"_s, u"FILE"_s},
    };
    return options;
}

// A whole number from..to written plainly ("7", not "07" or "+7").
std::optional<int> plainNumber(const QString &text, int from, int to)
{
    int n = 0;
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
           "The six times to hand a coin over, as the tab \"ฤกษ์รับเหรียญ\" finds them.\n"
           "  --stem N          the coin's stem, 1 … 10\n"
           "  --branch N        the coin's branch, 1 … 12 (both odd or both even)\n"
           "  --year YYYY       Buddhist year of the start date, a year of the calendar data\n"
           "  --month MM        month of the start date, 01 … 12\n"
           "  --day DD          day of the start date, 01 … 31\n"
           "  --landscape       the envelope lies upright in the paper tray\n"
           "  --center          the envelope lies in the middle of the tray\n"
           "  --json            print every field and every envelope item as JSON\n"
           "  --pdf FILE        write the envelope as a PDF file\n"
           "  --ics FILE        write the six times as a calendar file (.ics), alone or\n"
           "                    beside --json or --pdf\n"_s;
}

int runCoin(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err)
{
    CommandCall call;
    DatesCall datesCall;
    QStringList commandArgs = args;
    if (const auto ended = takeDatesOptions(commandArgs, env, DatesCommand::Coin, datesCall, err))
        return *ended;
    if (const auto ended = beginCommand(commandArgs, env, coinUsage(), coinOptions(), call, out, err))
        return *ended;
    const Options &options = call.options;
    const std::optional<int> stem = plainNumber(options.value(u"--stem"_s), 1, 10);
    if (!stem)
        return refuse(err, {u"--stem"_s, u"\"%1\" is not a stem 1 … 10"_s.arg(options.value(u"--stem"_s))});
    const std::optional<int> branch = plainNumber(options.value(u"--branch"_s), 1, 12);
    if (!branch)
        return refuse(err, {u"--branch"_s, u"\"%1\" is not a branch 1 … 12"_s.arg(options.value(u"--branch"_s))});
    if ((*stem + *branch) % 2)
        return refuse(err, {u"--stem/--branch"_s,
                            u"stem %1 and branch %2 are no pair of the sixty-year cycle (both odd or both even)"_s
                                .arg(*stem).arg(*branch)});

    const ProgramFolderScope folder(env.programFolder);
    calendar::CalendarData calendarData;
    QStringList years;
    if (const auto failed = readYearList(folder, env, calendarData, years, err))
        return *failed;

    // The start date as the tab's boxes take it: the year an item of the
    // year list, the month its long item, the day "01" … "31".
    const QString year = options.value(u"--year"_s);
    const QString month = options.value(u"--month"_s);
    const QString day = options.value(u"--day"_s);
    const std::optional<int> monthNumber = month.size() == 2 && month.front().isDigit()
                                               ? plainNumber(month.mid(month.front() == u'0' ? 1 : 0), 1, 12)
                                               : std::nullopt;
    const auto accepted = coin::AcceptStartDate(
        day, monthNumber ? zodiac::MonthComboItems().at(*monthNumber - 1) : QString(), year, years);
    if (const auto *refused = std::get_if<coin::DateBox>(&accepted)) {
        switch (*refused) {
        case coin::DateBox::Day:
            return refuse(err, {u"--day"_s, u"\"%1\" is not a day 01 … 31"_s.arg(day)});
        case coin::DateBox::Month:
            return refuse(err, {u"--month"_s, u"\"%1\" is not a month 01 … 12"_s.arg(month)});
        case coin::DateBox::Year:
            return refuse(err, {u"--year"_s, u"\"%1\" is not a year of the list (%2 … %3)"_s.arg(
                                                 year, years.value(0), years.isEmpty() ? QString() : years.last())});
        }
    }
    const coin::StartDate start = std::get<coin::StartDate>(accepted);

    coin::SearchContext context;
    context.calendar = &calendarData;
    context.today = call.today;
    context.showMessage = [&err](const QString &message) {
        err << u"zuvuruv-cli: "_s << message << Qt::endl;
    };
    try {
        coin::CoinState state;
        const coin::CoinRun run = coin::RunCoinReckoning(state, *stem, *branch, start, context);
        // Without its calendar file the search found nothing: no envelope.
        if (run.end == coin::SearchEnd::NoDataFile) {
            return fail(err, run.fileName.isEmpty()
                                 ? u"no calendar file of the index HOROSCOPE.INI covers the year %1"_s.arg(start.year)
                                 : u"the calendar file \"%1\" could not be read"_s.arg(run.fileName));
        }
        if (run.end == coin::SearchEnd::StartNotInData) {
            return fail(err, u"the calendar data has no line for the start date %1-%2-%3"_s.arg(start.year)
                                 .arg(start.month, 2, 10, QLatin1Char('0'))
                                 .arg(start.day, 2, 10, QLatin1Char('0')));
        }

        const report::Page page = coin::BuildCoinEnvelope(state, options.has(u"--landscape"_s),
                                                          options.has(u"--center"_s));
        return putOutWithCoinTimes(datesCall, state, call.choice, stateFieldsJson(state), pageItemsJson(page), page,
                                   out, err);
    } catch (const common::Error &e) {
        return fail(err, e);
    }
}

} // namespace cli
