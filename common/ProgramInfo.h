#pragma once
// Who the program is: its name and version (from the project's version), the
// caption of its window, and the maker's texts that the windows, the pages,
// the command-line companion and the updater show.

#include <QString>

namespace common {

QString programName();    // "TOVANE - Zuvuruv"
QString programVersion(); // "2.88.0"
QString programCaption(); // name and version: the main window's title

QString makerName();
QString makerWebAddress();
QString rightsNotice();        // the tabs' notice, with the maker's name
QString shortRightsNotice();   // the pages' footer: year and "สงวนลิขสิทธิ์"

// The message for a picture of the program's folder that cannot be loaded.
QString missingPictureMessage(const QString &pictureName);
// The message for a picture that is there but does not decode whole (cut
// short, not a picture); cause in English, the decoder's or the system's.
QString damagedPictureMessage(const QString &pictureName, const QString &cause);

} // namespace common
