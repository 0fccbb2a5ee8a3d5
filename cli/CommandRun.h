#pragma once
// The one shape of every reckoning command: --dates/--ics taken out, help,
// the options parsed with the output choice, the program's folder made the
// current directory, the calendar index and its year list read, then the
// command's own step inside the error guard (an error ends with status 1
// and its message). A command is its usage, its options and that step.

#include "Command.h"
#include "DatesOutput.h"

#include "calendar/CalendarData.h"

#include <functional>

namespace cli {

struct CommandDefinition
{
    QString usage;
    QList<Option> options;
    DatesCommand dates = DatesCommand::Reckoning;
};

// What a command's step works with.
struct CommandContext
{
    const Environment &env;
    const CommandCall &call;
    const DatesCall &dates;
    calendar::CalendarData &calendar;
    const QStringList &years; // the year lists' items
    QTextStream &out;
    QTextStream &err;

    const Options &options() const { return call.options; }
};

using CommandStep = std::function<int(const CommandContext &)>;

int runCommand(const QStringList &args, const Environment &env, const CommandDefinition &command, QTextStream &out,
               QTextStream &err, const CommandStep &step);

} // namespace cli
