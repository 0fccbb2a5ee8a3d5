#include "CommandRun.h"

#include "common/Error.h"

namespace cli {

int runCommand(const QStringList &args, const Environment &env, const CommandDefinition &command, QTextStream &out,
               QTextStream &err, const CommandStep &step)
{
    CommandCall call;
    DatesCall datesCall;
    QStringList commandArgs = args;
    if (const auto ended = takeDatesOptions(commandArgs, env, command.dates, datesCall, err))
        return *ended;
    if (const auto ended = beginCommand(commandArgs, env, command.usage, command.options, call, out, err))
        return *ended;

    const ProgramFolderScope folder(env.programFolder);
    calendar::CalendarData calendarData;
    QStringList years;
    if (const auto failed = readYearList(folder, env, calendarData, years, err))
        return *failed;
    try {
        return step({env, call, datesCall, calendarData, years, out, err});
    } catch (const common::Error &e) {
        return fail(err, e);
    }
}

} // namespace cli
