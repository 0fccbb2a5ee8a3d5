/*
 * Takes a command from its arguments to its exit status: the shared checks come first, then the
 * command's own step, then putOut. Each stage can end the call with a status, and later stages
 * rely on what earlier ones filled in.
 */
#include "CommandRun.h"
#include "DatesOutput.h"

#include "common/Error.h"

#include <memory>

namespace cli {

int runCommand(const QStringList &args, const Environment &env, const CommandDefinition &command, QTextStream &out,
               QTextStream &err, const CommandStep &step)
{
    CommandCall call;
    if (const auto ended = beginCommand(args, env, command.usage, command.options, call, out, err))
        return *ended;

    // Must outlive the step and putOut, since both run with the program's folder as current
    // directory; the old one returns on every way out.
    const ProgramFolderScope folder(env.programFolder);
    calendar::CalendarData calendarData;
    QStringList years;
    if (const auto failed = readYearList(folder, env, calendarData, years, err))
        return *failed;
    // A range the data does not cover is refused before anything is
    // reckoned.
    std::unique_ptr<dates::DayReader> days;
    // Without --dates the reader stays null, and putOut is given that null pointer.
    if (call.plan.dates) {
        days = std::make_unique<dates::DayReader>(calendarData);
        if (auto refusal = checkRange(*days, *call.plan.dates))
            return refuse(err, *refusal);
    }
    try {
        const CommandContext context{env, call, calendarData, years, out, err};
        StepResult result = step(context);
        if (const int *ended = std::get_if<int>(&result))
            return *ended;
        return putOut(context, std::get<Reckoned>(result), days.get());
    } catch (const common::Error &e) {
        return fail(err, e);
    }
}

} // namespace cli
