#include "Settings.h"

#include <QDir>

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

platform::IniFile ownFile()
{
    return platform::IniFile::inSystemFolder(ownFileName());
}

platform::IniFile companionFile()
{
    return platform::IniFile::inSystemFolder(companionFileName());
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
