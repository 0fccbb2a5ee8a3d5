#include "Updates.h"

#include "common/Settings.h"
#include "platform/CodePageText.h"
#include "platform/SystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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
    return {u"@Echo off"_s, u"attrib \""_s + QDir::toNativeSeparators(programPath) + u"\" -r"_s, u"Exit"_s};
}

MainUpdate UpdateMainProgram(const QString &workingFolder, const CopyProgress &progress)
{
    MainUpdate result;
    const QString installed = existingFolder(common::settings::ownFile().readString(u"DIR"_s, u"Current"_s));
    if (installed.isEmpty()) {
        result.program.statuses << notUpdated();
        result.program.cause = u"no installed folder in the settings"_s;
        return result;
    }
    const QString source = platform::pathInFolder(workingFolder, mainProgramFileName());
    const QString target = platform::pathInFolder(installed, mainProgramFileName());
    result.program = replaceProgramFile(source, target, progress);
    result.pictureAdded = copyIfAbsent(platform::pathInFolder(workingFolder, okPictureName()), installed,
                                       okPictureName());
    return result;
}

CompanionUpdate UpdateCompanionProgram(const ScriptStarter &startScriptIn)
{
    CompanionUpdate result;
    if (!common::settings::companionFile().exists())
        return result;
    result.attempted = true;

    const QString folder = existingFolder(common::settings::companionFolder());
    if (folder.isEmpty()) {
        result.program.statuses << notUpdated();
        result.program.cause = u"no companion folder in tovane.ini"_s;
        return result;
    }
    const QString target = platform::pathInFolder(folder, companionProgramFileName());
#ifdef Q_OS_WIN
    const QString script = platform::pathInFolder(folder, companionScriptName());
    platform::writeTextLines(script, companionScriptLines(target));
#endif

    const QString medium = QDir::fromNativeSeparators(common::settings::companionCdDrive());
    if (medium.isEmpty()) {
        result.program.statuses << notUpdated();
        result.program.cause = u"no update medium in tovane.ini"_s;
    } else {
        const QString source = platform::pathInFolder(
            QDir(medium).filePath(companionSourceFolder()), companionProgramFileName());
        result.program = replaceProgramFile(source, target);
    }

#ifdef Q_OS_WIN
    result.protectionStepRan = startScriptIn(script, folder);
#else
    Q_UNUSED(startScriptIn);
    // No script here: the new file's write protection is cleared directly.
    const QFileInfo program(target);
    result.protectionStepRan =
        !program.exists() || QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
#endif
    return result;
}

bool startScript(const QString &script, const QString &folder)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(u"cmd.exe"_s, {u"/c"_s, QDir::toNativeSeparators(script)}, folder);
#else
    Q_UNUSED(script);
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace update
