/*
 * Reads and writes single keys of two ini files. The functions hold no state: each read or write
 * builds its IniFile anew through ownFile() or companionFile(), which settle the path first. For
 * the program's own file that step can also copy earlier settings into place, so even a plain read
 * may create the file. Write results go back to the caller, and cannotWriteMessage() words a
 * failed one for the user.
 */
#include "Settings.h"

#include "platform/CodePageText.h"
#include "platform/SafeFile.h"
#include "platform/SystemFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace common::settings {

QString ownFileName()
{
    return u"TovaneAuspice.ini"_s;
}

QString companionFileName()
{
    return u"tovane.ini"_s;
}

namespace {

// A file the path names, or the empty text.
QString existing(const QString &path)
{
    // A folder of that name counts as missing, because isFile() is asked.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

} // namespace

QString adoptEarlierSettings(const QString &path, const QStringList &earlier)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return QString();
    // Only the first candidate that exists is tried: if it cannot be read or copied, the search
    // ends there and does not go on to the next.
    for (const QString &candidate : earlier) {
        if (existing(candidate).isEmpty())
            continue;
        const std::optional<QByteArray> bytes = platform::readFileBytes(candidate);
        if (!bytes || !QDir().mkpath(QFileInfo(path).absolutePath()))
            return QString();
        // Two copies starting at once: the second finds the file there.
        const platform::FileLock lock(path);
        if (QFileInfo::exists(path))
            return QString();
        return platform::writeFileSafely(path, *bytes) ? candidate : QString();
    }
    return QString();
}

platform::IniFile ownFile()
{
    const QString path = platform::settingsFilePath(ownFileName());
    // Where the settings folder is not the system folder (Windows), the
    // settings an earlier version wrote into the Windows folder, or that
    // Windows redirected into the user's VirtualStore, are taken over once.
    if (platform::settingsFolder() != platform::systemFolder() && !path.isEmpty() && !QFileInfo::exists(path)) {
        const QString old = platform::systemFilePath(ownFileName());
        // The result is not needed: if nothing was copied, the IniFile below still gets the same
        // path, and the next call tries again as long as no file is there. With both old files
        // present, the Windows folder's copy wins by its place in the list.
        adoptEarlierSettings(path, {old, platform::virtualStoreCopy(old)});
    }
    return platform::IniFile(path);
}

platform::IniFile companionFile()
{
    // The companion program writes its file into the Windows folder; without
    // administrator rights Windows put it into the user's VirtualStore.
    const QString path = platform::systemFilePath(companionFileName());
    if (existing(path).isEmpty()) {
        if (const QString redirected = existing(platform::virtualStoreCopy(path)); !redirected.isEmpty())
            return platform::IniFile(redirected);
    }
    return platform::IniFile(path);
}

QString boolText(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

platform::WriteResult writeRun(bool running)
{
    return ownFile().writeString(u"Application"_s, u"Run"_s, boolText(running));
}

platform::WriteResult writePrintOption(PrintOption changed, bool landscape, bool centerOnPage)
{
    // The last field marks a key to be written only when the file lacks it. A click on Landscape
    // gives false for Landscape, which is written, and true for CenterOnPage, which keeps the
    // value already in the file.
    return ownFile().writeStrings(
        {{u"Options"_s, u"Landscape"_s, boolText(landscape), changed != PrintOption::Landscape},
         {u"Options"_s, u"CenterOnPage"_s, boolText(centerOnPage), changed != PrintOption::CenterOnPage}});
}

platform::WriteResult writeStartOfRun(const QString &folder)
{
    return ownFile().writeStrings({{u"Application"_s, u"Run"_s, boolText(true)},
                                   {u"DIR"_s, u"Current"_s, folder}});
}

QString readLandscape()
{
    return ownFile().readString(u"Options"_s, u"Landscape"_s);
}

QString readCenterOnPage()
{
    return ownFile().readString(u"Options"_s, u"CenterOnPage"_s);
}

platform::WriteResult writeCurrentDirectory(const QString &folder)
{
    return ownFile().writeString(u"DIR"_s, u"Current"_s, folder);
}

QString cannotWriteMessage(const platform::IniFile &file, const platform::WriteResult &result)
{
    // An empty path means there was no settings folder, so there is no file name to show and the
    // message names the missing home folder instead.
    if (file.path().isEmpty())
        return u"ไม่มีโฟลเดอร์สำหรับเก็บการตั้งค่า เพราะไม่ได้กำหนดโฟลเดอร์บ้านของผู้ใช้ (HOME)"
               " โปรแกรมจะทำงานต่อด้วยค่าเริ่มต้น (%1)"_s.arg(result.error());
    return u"ไม่สามารถบันทึกการตั้งค่าลงในไฟล์ \"%1\" ได้ โปรแกรมจะทำงานต่อด้วยค่าเริ่มต้น"
           " (Cannot write the settings file \"%1\": %2)"_s.arg(QDir::toNativeSeparators(file.path()),
                                                                result.error());
}

QString companionFolder()
{
    return companionFile().readString(u"DIR"_s, u"Current"_s);
}

QString companionCdDrive()
{
    return companionFile().readString(u"DIR"_s, u"CDDrive"_s);
}

} // namespace common::settings
