#pragma once
// The settings files, shared by the program and the updater.
//
// "TovaneAuspice.ini", the program's own:
//   [Application] Run          "True" while the program runs, "False" after
//   [Options]     Landscape    "True"/"False": envelope upright in the tray
//   [Options]     CenterOnPage "True"/"False": envelope centred in the tray
//   [DIR]         Current      the program's folder (the updater reads it)
// It lives in the settings folder (platform/SystemFolder.h): on Windows the
// user's %APPDATA%/TOVANE, which takes over, once, a copy an earlier version
// left in the Windows folder or its VirtualStore.
// "tovane.ini", the companion program's, read only, in the system folder
// (on Windows also its VirtualStore copy when the first is missing):
//   [DIR] Current  its folder;  [DIR] CDDrive  where its update source lies
// A missing key reads as the empty text; "True" is compared exactly.

#include "platform/IniFile.h"

#include <QString>

namespace common::settings {

QString ownFileName();        // "TovaneAuspice.ini"
QString companionFileName();  // "tovane.ini"

platform::IniFile ownFile();
platform::IniFile companionFile();

// Copies the first existing file of `earlier` to `path` when there is no
// file at `path` yet (its folder made). Gives the file copied, or the
// empty text when nothing was copied.
QString adoptEarlierSettings(const QString &path, const QStringList &earlier);

QString boolText(bool value); // "True" / "False"

// A write that fails leaves the file as it was and says why.
platform::WriteResult writeRun(bool running);
// A click on one placement box writes that box's option; the other is
// written only when the file lacks it. Two copies of the program, each
// changing one option, so keep each other's choice.
enum class PrintOption { Landscape, CenterOnPage };
platform::WriteResult writePrintOption(PrintOption changed, bool landscape, bool centerOnPage);
QString readLandscape();
QString readCenterOnPage();
platform::WriteResult writeCurrentDirectory(const QString &folder);
// Run "True" and the program's folder, in one write at the start of a run.
platform::WriteResult writeStartOfRun(const QString &folder);

// The message for a settings file that could not be written.
QString cannotWriteMessage(const platform::IniFile &file, const platform::WriteResult &result);

QString companionFolder();   // [DIR] Current of "tovane.ini"
QString companionCdDrive();  // [DIR] CDDrive of "tovane.ini"

} // namespace common::settings
