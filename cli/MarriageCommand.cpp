/*
 * Reckons the wedding auspice from two birth years and up to four parents' branches. The shared
 * runner parses the options and reads the year list, then calls the step given in runMarriage.
 * That step fills a fresh MarriageState through applyInputs, runs the reckoning on it and packs
 * page, fields, items and date lists into one Reckoned for the runner to put out.
 */
#include "MarriageCommand.h"
#include "CommandRun.h"

#include "calendar/CalendarData.h"
#include "common/Error.h"
#include "common/ProgramInfo.h"
#include "marriage/MarriageDates.h"
#include "marriage/MarriageReckoning.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Entries without a third value are optional, and an empty value name marks a flag. Listing
// --dates here has an effect beyond parsing: beginCommand finds it and then refuses --ics without
// a range.
const QList<Option> &marriageOptions()
{
    static const QList<Option> options{
        {u"--groom"_s, u"YYYY"_s, true},       {u"--bride"_s, u"YYYY"_s, true},
        {u"--groom-father"_s, u"NN"_s},        {u"--groom-mother"_s, u"NN"_s},
        {u"--bride-father"_s, u"NN"_s},        {u"--bride-mother"_s, u"NN"_s},
        {u"--date"_s, u"YYYY-MM-DD"_s},        {u"--json"_s, QString()},
        {u"--pdf"_s, u"FILE"_s},               {u"--dates"_s, u"FROM:TO"_s},
        {u"--ics"_s, u"FILE"_s},
    };
    return options;
}

// Passes the values through the box rules of the marriage code, groom and bride first, then the
// parents. The first refusal ends the work and leaves the state partly filled, so the caller must
// drop it.
std::optional<Refusal> applyInputs(marriage::MarriageState &state, const Options &options,
                                   const QStringList &years)
{
    using marriage::Spouse;
    const std::pair<QString, Spouse> spouses[] = {{u"--groom"_s, Spouse::Groom}, {u"--bride"_s, Spouse::Bride}};
    for (const auto &[option, spouse] : spouses) {
        // The message shows the first and last year of the list. value(0) gives an empty text for
        // an empty list, but last() needs an entry, hence the test.
        if (!marriage::YearBoxExit(state, spouse, options.value(option), years))
            return Refusal{option, u"%1 is not a year of the list (%2 … %3)"_s.arg(
                                       quoted(options.value(option)), years.value(0), years.isEmpty() ? QString() : years.last())};
    }
    using marriage::Parent;
    const std::pair<QString, Parent> parents[] = {
        {u"--groom-father"_s, Parent::GroomFather},
        {u"--groom-mother"_s, Parent::GroomMother},
        {u"--bride-father"_s, Parent::BrideFather},
        {u"--bride-mother"_s, Parent::BrideMother},
    };
    for (const auto &[option, parent] : parents) {
        // A parent left out is treated exactly like "none", so ParentBoxExit runs for all four
        // boxes in either case.
        const QString nn = options.has(option) ? options.value(option) : u"none"_s;
        // "none" leaves the box empty; anything else must name an entry.
        const QString item = nn == u"none"_s ? QString() : branchItem(nn);
        // The first test is needed because branchItem answers a wrong number with the same empty
        // text that stands for "none". So "13" is refused, "none" passes on an empty item, and
        // "05" passes on the list entry beginning with 05.
        if ((nn != u"none"_s && item.isEmpty()) || !marriage::ParentBoxExit(state, parent, item))
            return Refusal{option, u"%1 is not a branch 01 … 12 or none"_s.arg(quoted(nn))};
    }
    return std::nullopt;
}

} // namespace

QString marriageUsage()
{
    return u"usage: zuvuruv-cli marriage --groom YYYY --bride YYYY [--groom-father NN|none]\n"
           "                            [--groom-mother NN|none] [--bride-father NN|none]\n"
           "                            [--bride-mother NN|none] [--date YYYY-MM-DD]\n"
           "                            (--json | --pdf FILE) [--dates FROM:TO [--ics FILE]]\n"
           "\n"
           "The wedding auspice, as the tab \"ฤกษ์แต่งงาน\" reckons it.\n"_s
           + outputNotes()
           + u"  --groom YYYY          the groom's Buddhist birth year, a year of the calendar data\n"
           "  --bride YYYY          the bride's Buddhist birth year\n"
           "  --groom-father NN     birth-year branch of the groom's father, 01 (ชวด) … 12 (กุน),\n"
           "                        or none (the default: not living or not given)\n"
           "  --groom-mother NN     the groom's mother, likewise\n"
           "  --bride-father NN     the bride's father, likewise\n"
           "  --bride-mother NN     the bride's mother, likewise\n"
           "  --date YYYY-MM-DD     the day of the page (default: today)\n"
           "  --json                print every field and every page item as JSON\n"
           "  --pdf FILE            write the page as a PDF file (\"-\": to standard output)\n"
           "  --dates FROM:TO       list the days from FROM to TO (YYYY-MM-DD, Christian years)\n"
           "                        whose day branch is in the day list, with --json as \"dates\"\n"
           "  --ics FILE            write the fully usable days of --dates as a calendar file\n"
           "                        (.ics); --json and --pdf may then be left out\n"_s;
}

int runMarriage(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err)
{
    // The step returns either a Reckoned or a status; refuse() gives the status, and the runner
    // then ends without putting anything out.
    return runCommand(args, env, {marriageUsage(), marriageOptions()}, out, err,
                      [](const CommandContext &c) -> StepResult {
                          marriage::MarriageState state;
                          if (auto refusal = applyInputs(state, c.options(), c.years))
                              return refuse(c.err, *refusal);
                          Reckoned result;
                          result.page = marriage::RunMarriageReckoning(
                              state, {c.call.today, c.env.dateSeparator, common::programCaption()});
                          // Fields and lists are read after the reckoning, so that they hold
                          // whatever it wrote to the state. The items come from result.page, which
                          // must be set by then.
                          result.fields = stateFieldsJson(state);
                          result.report = pageItemsJson(result.page);
                          result.lists = marriage::dateLists(state);
                          return result;
                      });
}

} // namespace cli
