/*
 * Turns the options of the auspice command into the tab's state, runs the reckoning on it and
 * gathers what can be written out. runCommand gets the usage and the option list and calls the
 * lambda in runAuspice with the context. There applyInputs fills one AuspiceState and stops at the
 * first refused input; the reckoning then works on that same state, and the page, the JSON values
 * and the date lists are taken from the two.
 */
#include "AuspiceCommand.h"
#include "CommandRun.h"

#include "auspice/AuspiceInputs.h"
#include "auspice/AuspiceReckoning.h"
#include "calendar/CalendarData.h"
#include "common/ProgramInfo.h"
#include "auspice/AuspiceDates.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const QList<Option> &auspiceOptions()
{
    // The options marked true are the ones the usage shows without brackets. An empty value name,
    // as for --json, goes with an option that is written without a value. A new option needs its
    // line in auspiceUsage() as well.
    static const QList<Option> options{
        {u"--back"_s, u"DEG"_s, true},     {u"--prominent"_s, u"DEG"_s, true},
        {u"--perform"_s, u"DEG"_s, true},  {u"--person1"_s, u"NN"_s, true},
        {u"--person2"_s, u"NN|none"_s, true}, {u"--year"_s, u"YYYY"_s, true},
        {u"--date"_s, u"YYYY-MM-DD"_s},    {u"--json"_s, QString()},
        {u"--pdf"_s, u"FILE"_s},           {u"--dates"_s, u"FROM:TO"_s},
        {u"--ics"_s, u"FILE"_s},
    };
    return options;
}

// The inputs applied in the user's order with the tab's leave rules; the
// first one the tab would refuse is the refusal.
std::optional<Refusal> applyInputs(auspice::AuspiceState &state, const Options &options,
                                   const QStringList &years)
{
    // Each input is first written into the state as the box would hold it and then judged by the
    // tab's leave function, which reads it from there.
    state.ComboBoxBudhaYearProcess = options.value(u"--year"_s);
    // The list may be empty: value(0) then gives an empty text, but last() needs an entry, hence
    // the test before it.
    if (!auspice::ComboBoxBudhaYearProcessExit(state, years))
        return Refusal{u"--year"_s, u"%1 is not a year of the list (%2 … %3)"_s.arg(
                                        quoted(state.ComboBoxBudhaYearProcess), years.value(0),
                                        years.isEmpty() ? QString() : years.last())};
    // The order of this table is the order of the refusals: with both --back and --perform wrong,
    // the message names --back.
    const struct
    {
        QString option;
        zodiac::Direction direction;
    } directions[] = {{u"--back"_s, zodiac::Direction::BackOfHome},
                      {u"--prominent"_s, zodiac::Direction::Prominent},
                      {u"--perform"_s, zodiac::Direction::Perform}};
    for (const auto &[option, direction] : directions) {
        // edit is a pointer to a member of the state, so the one loop body fills a different field
        // for each direction.
        state.*zodiac::ViewOf(direction).edit = options.value(option);
        if (!auspice::LeaveDirectionEdit(state, direction))
            return Refusal{option, u"%1 is not a degree (0 - 359.9)"_s.arg(quoted(options.value(option)))};
    }
    state.ComboBoxperson1 = branchItem(options.value(u"--person1"_s));
    if (!auspice::ComboBoxperson1Exit(state))
        return Refusal{u"--person1"_s,
                       u"%1 is not a branch 01 … 12"_s.arg(quoted(options.value(u"--person1"_s)))};
    const QString p2 = options.value(u"--person2"_s);
    // The word "none" is replaced by the text the tab itself uses for no second person; other
    // values go through branchItem like person 1.
    state.ComboBoxperson2 = p2 == u"none"_s ? auspice::NoPersonText() : branchItem(p2);
    // A field that is empty after the leave function is refused as well, because the command line
    // wants either a branch or the word none.
    if (!auspice::ComboBoxperson2Exit(state) || state.ComboBoxperson2.isEmpty())
        return Refusal{u"--person2"_s, u"%1 is not a branch 01 … 12 or none"_s.arg(quoted(p2))};
    return std::nullopt;
}

QJsonObject auspiceReportJson(const report::Page &page)
{
    QJsonObject items = pageItemsJson(page);
    for (const auspice::YearStarCell &cell : auspice::YearStarCells()) {
        // The colour of a year star cell is not in its text, so it gets a key of its own beside
        // the item, the item's name with ".color" added. The pointer is used untested: the page
        // must hold an item for each cell of YearStarCells().
        const bool red = page.item(cell.item)->colour == QColor(Qt::red);
        items.insert(cell.item + u".color"_s, red ? u"red"_s : u"normal"_s);
    }
    return items;
}

} // namespace

QString auspiceUsage()
{
    return u"usage: zuvuruv-cli auspice --back DEG --prominent DEG --perform DEG\n"
           "                           --person1 NN --person2 NN|none --year YYYY\n"
           "                           [--date YYYY-MM-DD] (--json | --pdf FILE)\n"
           "                           [--dates FROM:TO [--ics FILE]]\n"
           "\n"
           "The ceremony and house auspice, as the tab \"ฤกษ์ยาม\" reckons it.\n"_s
           + outputNotes()
           + u"  --back DEG        back of the house, a degree 0 … 359.9 (\"45\", \"12.5\")\n"
           "  --prominent DEG   prominent direction\n"
           "  --perform DEG     direction of the work\n"
           "  --person1 NN      birth-year branch of person 1, 01 (ชวด) … 12 (กุน)\n"
           "  --person2 NN|none birth-year branch of person 2, or none\n"
           "  --year YYYY       Buddhist year of the work, a year of the calendar data\n"
           "  --date YYYY-MM-DD the day of the reckoning (default: today)\n"
           "  --json            print every field and every report item as JSON\n"
           "  --pdf FILE        write the page as a PDF file (\"-\": to standard output)\n"
           "  --dates FROM:TO   list the days from FROM to TO (YYYY-MM-DD, Christian years)\n"
           "                    whose day branch is usable, with --json as \"dates\"\n"
           "  --ics FILE        write the fully usable days of --dates as a calendar file\n"
           "                    (.ics); --json and --pdf may then be left out\n"_s;
}

int runAuspice(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err)
{
    return runCommand(args, env, {auspiceUsage(), auspiceOptions()}, out, err,
                      [](const CommandContext &c) -> StepResult {
                          auspice::AuspiceState state;
                          // A refusal returns before the reckoning starts, so no result is handed
                          // back to be written.
                          if (auto refusal = applyInputs(state, c.options(), c.years))
                              return refuse(c.err, *refusal);
                          Reckoned result;
                          result.page = auspice::RunAuspiceReckoning(
                              state, {c.call.today, c.env.dateSeparator, common::programCaption()});
                          // Read after the reckoning, so that the fields show the state as the
                          // reckoning left it, not just the inputs.
                          result.fields = stateFieldsJson(state);
                          result.report = auspiceReportJson(result.page);
                          result.lists = auspice::dateLists(state);
                          return result;
                      });
}

} // namespace cli
