/*
 * Turns a folder named in a settings file into a program replacement, once for the main program
 * and once for its companion. Both updates pass the raw setting through existingFolder; an empty
 * result ends them with a cause from folderSettingCause before a file is written. Otherwise the
 * source and target paths go to replaceProgramFile, whose outcome is handed back to the caller.
 * The companion update also prepares a script before the replacement and clears the write
 * protection after it.
 */
#include "Updates.h"

#include "common/Settings.h"
#include "platform/CodePageText.h"
#include "platform/IniFile.h"
#include "platform/SystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#include <string>
#endif

using namespace Qt::StringLiterals;

namespace update {

QString okPictureName()
{
    return u"OK.BMP"_s;
}

QString companionScriptName()
{
    return u"attovane.bat"_s;
}

QString companionSourceFolder()
{
    return u"UpdateTOVANE292"_s;
}

QStringList companionScriptLines(const QString &programPath)
{
    // On Windows C:/T/TOVANE.exe gives the middle line attrib "C:\T\TOVANE.exe" -r; the separators
    // are turned because attrib takes a forward slash for the start of an option.
    return {u"@Echo off"_s, u"attrib \""_s + QDir::toNativeSeparators(programPath) + u"\" -r"_s, u"Exit"_s};
}

namespace {

// Why a folder setting names no folder to update: no settings folder, no
// settings file, no value, or a value that is no existing folder.
QString folderSettingCause(const platform::IniFile &settings, const QString &section, const QString &key,
                           const QString &value)
{
    // Each check relies on those before it: without a path there is no file to name, and without a
    // value no folder to quote. The last return is what remains.
    const QString file = QDir::toNativeSeparators(settings.path());
    const QString where = u"[%1] %2"_s.arg(section, key);
    if (settings.path().isEmpty())
        return u"ไม่มีโฟลเดอร์ของไฟล์ตั้งค่า (%1)"_s.arg(platform::noSystemFolderCause());
    if (!settings.exists())
        return u"ไม่พบไฟล์ตั้งค่า \"%1\" จึงไม่รู้ว่าโปรแกรมอยู่ที่ใด (the settings file %1 is missing)"_s.arg(file);
    // Both values go in with one arg call, which fills the markers in a single pass, so a %2
    // inside the path is not taken for a marker.
    if (value.trimmed().isEmpty())
        return u"ไฟล์ตั้งค่า \"%1\" ไม่ได้ระบุโฟลเดอร์ของโปรแกรม (%2 is empty in %1)"_s.arg(file, where);
    return u"โฟลเดอร์ \"%2\" ที่ไฟล์ตั้งค่า \"%1\" ระบุไม่มีอยู่ (%3 in %1 names no existing folder: %2)"_s.arg(
        file, value.trimmed(), where);
}

} // namespace

MainUpdate UpdateMainProgram(const QString &workingFolder, const CopyProgress &progress)
{
    MainUpdate result;
    const platform::IniFile settings = common::settings::ownFile();
    // The raw text is kept because existingFolder returns an empty string on refusal, and the
    // cause has to quote what was set.
    const QString setting = settings.readString(u"DIR"_s, u"Current"_s);
    const QString installed = existingFolder(setting);
    if (installed.isEmpty()) {
        result.program.statuses << notUpdated();
        result.program.cause = folderSettingCause(settings, u"DIR"_s, u"Current"_s, setting);
        return result;
    }
    const QString source = platform::pathInFolder(workingFolder, mainProgramFileName());
    const QString target = platform::pathInFolder(installed, mainProgramFileName());
    result.program = replaceProgramFile(source, target, progress);
    // The picture is tried whatever became of the program, and its result does not change the
    // program's statuses.
    result.pictureAdded = copyIfAbsent(platform::pathInFolder(workingFolder, okPictureName()), installed,
                                       okPictureName());
    return result;
}

ProtectionStep platformProtectionStep()
{
#ifdef Q_OS_WIN
    return ProtectionStep::Script;
#else
    return ProtectionStep::Permissions;
#endif
}

CompanionUpdate UpdateCompanionProgram(const ScriptStarter &startScriptIn, ProtectionStep protection)
{
    CompanionUpdate result;
    if (!common::settings::companionFile().exists())
        return result;
    result.attempted = true;

    const QString setting = common::settings::companionFolder();
    const QString folder = existingFolder(setting);
    if (folder.isEmpty()) {
        result.program.statuses << notUpdated();
        result.program.cause = folderSettingCause(common::settings::companionFile(), u"DIR"_s, u"Current"_s, setting);
        return result;
    }
    const QString target = platform::pathInFolder(folder, companionProgramFileName());
    const QString script = platform::pathInFolder(folder, companionScriptName());
    bool scriptWritten = false;
    // Written before the replacement but started only after it, so that attrib meets the file then
    // in place; the flag carries a failed write down to that point.
    if (protection == ProtectionStep::Script)
        scriptWritten = bool(platform::writeTextLines(script, companionScriptLines(target)));

    const QString medium = QDir::fromNativeSeparators(common::settings::companionCdDrive());
    if (medium.isEmpty()) {
        result.program.statuses << notUpdated();
        result.program.cause = u"ไฟล์ตั้งค่า \"%1\" ไม่ได้ระบุแผ่นที่มีโปรแกรมใหม่ ([DIR] CDDrive is empty in %1)"_s.arg(
            QDir::toNativeSeparators(common::settings::companionFile().path()));
    } else {
        const QString source = platform::pathInFolder(
            QDir(medium).filePath(companionSourceFolder()), companionProgramFileName());
        result.program = replaceProgramFile(source, target);
    }

    // Reached after a failed replacement or an empty medium too; the step then acts on whatever
    // program is still in the folder.
    result.protectionStepTried = true;
    if (protection == ProtectionStep::Script) {
        // A script that could not be written is never started: that is a
        // failure to execute as much as a script the shell would not start.
        result.protectionStepRan = scriptWritten && startScriptIn && startScriptIn(script, folder);
    } else {
        // A missing program leaves nothing to unprotect and counts as done. Otherwise the owner's
        // write bit is added to the present permissions, so the other bits stay.
        const QFileInfo program(target);
        result.protectionStepRan =
            !program.exists() || QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    }
    return result;
}

bool startScript(const QString &script, const QString &folder)
{
#ifdef Q_OS_WIN
    // The shell's "open" of the script, in a normal window: a result above
    // 32 means it was started. (Through cmd.exe /c the interpreter would
    // always count as started, whatever became of the script.)
    if (!QFileInfo(script).isFile())
        return false;
    const std::wstring file = QDir::toNativeSeparators(script).toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(folder).toStdWString();
    // The HINSTANCE returned is no handle but a status number, hence the cast.
    const auto started = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, directory.c_str(), SW_SHOWNORMAL));
    return started > 32;
#else
    Q_UNUSED(script);
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace update
