#pragma once
// A command's outputs, put out together: the JSON on the output stream, the
// page as a PDF, the calendar file (.ics), each to a file or to standard
// output ("-" or /dev/stdout).
//
// Everything is made first (the listed days, the PDF's bytes, the
// calendar's bytes); then every file is staged through the safe writer
// beside its target, then what goes to standard output is written, and only
// then are the files put in place, devices and pipes first, the renames
// last. So a failure before the renames (a picture missing, a damaged
// calendar line, a folder named as a file, a full disk) leaves every target
// as it was, and the command ends with status 1 and the message in Thai and
// English.

#include "Command.h"

#include "dates/DateList.h"
#include "dates/Ics.h"

#include <optional>

namespace dates { class DayReader; }

namespace cli {

struct CommandContext;

// What a reckoning gives its outputs.
struct Reckoned
{
    QJsonObject fields; // every state field by its given name
    QJsonObject report; // the page's items
    report::Page page;
    // The auspice's and the wedding's usable branches, for --dates.
    std::optional<dates::BranchLists> lists;
    // The coin's six times, for --ics.
    QList<dates::IcsEvent> events;
};

// Puts the result out as the call's plan says; `days` reads the listed
// days when --dates was given. Returns the exit status.
int putOut(const CommandContext &context, const Reckoned &result, dates::DayReader *days);

} // namespace cli
