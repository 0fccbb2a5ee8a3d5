#pragma once
// The two updates, free of widgets:
//
// UpdateMainProgram: the updater program's work on each activation. It
// reads the installed folder from the main program's settings ("DIR" /
// "Current"), puts the new main program from the updater's working folder
// in its place and adds the picture "OK.BMP" when none is there yet.
//
// UpdateCompanionProgram: the Extra tab's command. It reads the companion
// program's folder and the update medium from "tovane.ini", puts the
// companion's new program from the medium in its place, then clears the
// new file's write protection: through the script "attovane.bat" on
// Windows, directly elsewhere (there is no script file there).
//
// A folder setting that is empty or names no existing folder is refused
// with "Application not Update": nothing is written or deleted anywhere.

#include "ProgramUpdate.h"

#include <functional>

namespace update {

QString okPictureName(); // "OK.BMP"

struct MainUpdate
{
    UpdateOutcome program;
    bool pictureAdded = false;
};

MainUpdate UpdateMainProgram(const QString &workingFolder, const CopyProgress &progress = {});

struct CompanionUpdate
{
    bool attempted = false; // false: no "tovane.ini", nothing happened
    UpdateOutcome program;
    // The write protection step was tried: not when the companion's folder
    // was refused (nothing was attempted then).
    bool protectionStepTried = false;
    // It ran (the script was written and started, or the protection was
    // cleared); tried but not run means "Falled to execute".
    bool protectionStepRan = false;
    bool protectionStepFailed() const { return protectionStepTried && !protectionStepRan; }
};

// Starts the script file in its folder; true when it was started.
using ScriptStarter = std::function<bool(const QString &script, const QString &folder)>;

// How the new file's write protection is cleared: by the script
// "attovane.bat" started through the shell (Windows), or directly on the
// file (elsewhere, where there are no such scripts).
enum class ProtectionStep { Script, Permissions };
ProtectionStep platformProtectionStep();

QString companionScriptName(); // "attovane.bat"
QString companionSourceFolder(); // "UpdateTOVANE292"

// The script's three lines for the companion's program file (its path in
// quotes, so that a folder with blanks works).
QStringList companionScriptLines(const QString &programPath);

CompanionUpdate UpdateCompanionProgram(const ScriptStarter &startScript,
                                       ProtectionStep protection = platformProtectionStep());

// Opens a script with the shell (verb "open") in its folder, not waiting
// for it; true when the shell started it. False on a platform without such
// scripts.
bool startScript(const QString &script, const QString &folder);

} // namespace update
