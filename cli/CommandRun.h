#pragma once
// The one shape of every reckoning command: help, the options parsed once
// with where the outputs go, the program's folder made the current
// directory, the calendar index and its year list read, a --dates range
// checked against the calendar data, then the command's own step inside the
// error guard (an error ends with status 1 and its message), and last its
// outputs, put out together (Outputs.h). A command is its usage, its
// options and that step.

#include "Command.h"
#include "Outputs.h"

#include "calendar/CalendarData.h"

#include <functional>
#include <variant>

namespace cli {

struct CommandDefinition
{
    QString usage;
    QList<Option> options;
};

// What a command's step works with.
struct CommandContext
{
    const Environment &env;
    const CommandCall &call;
    calendar::CalendarData &calendar;
    const QStringList &years; // the year lists' items
    QTextStream &out;
    QTextStream &err;

    const Options &options() const { return call.options; }
};

// A step gives its result, or the exit status it ended with (a refusal or
// a failure already on the error stream).
using StepResult = std::variant<Reckoned, int>;
using CommandStep = std::function<StepResult(const CommandContext &)>;

int runCommand(const QStringList &args, const Environment &env, const CommandDefinition &command, QTextStream &out,
               QTextStream &err, const CommandStep &step);

} // namespace cli
