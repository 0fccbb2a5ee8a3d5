#include "Settings.h"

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

void writeRun(bool running)
{
    ownFile().writeString(u"Application"_s, u"Run"_s, boolText(running));
}

void writePrintOptions(bool landscape, bool centerOnPage)
{
    const platform::IniFile file = ownFile();
    file.writeString(u"Options"_s, u"Landscape"_s, boolText(landscape));
    file.writeString(u"Options"_s, u"CenterOnPage"_s, boolText(centerOnPage));
}

QString readLandscape()
{
    return ownFile().readString(u"Options"_s, u"Landscape"_s);
}

QString readCenterOnPage()
{
    return ownFile().readString(u"Options"_s, u"CenterOnPage"_s);
}

void writeCurrentDirectory(const QString &folder)
{
    ownFile().writeString(u"DIR"_s, u"Current"_s, folder);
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
