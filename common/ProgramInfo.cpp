/*
 * Builds the program's fixed texts on request; the caption and the long rights notice are composed
 * from the other functions and follow their changes.
 */
#include "ProgramInfo.h"

#include "common/ProgramVersion.h"

using namespace Qt::StringLiterals;

namespace common {

QString programName()
{
    return u"TOVANE - Zuvuruv"_s;
}

QString programVersion()
{
    // Without a length, fromUtf16 reads up to the terminating zero, so the macro must be
    // zero-terminated.
    return QString::fromUtf16(ZUVURUV_VERSION_TEXT);
}

QString programCaption()
{
    return programName() + u' ' + programVersion();
}

QString makerName()
{
    return u"บ้านโหรตะวันนา"_s;
}

QString makerWebAddress()
{
    return u"www.tawanna-hora.example"_s;
}

QString rightsNotice()
{
    return u"© 2569 "_s + makerName() + u" สงวนลิขสิทธิ์"_s;
}

QString shortRightsNotice()
{
    return u"© 2569 สงวนลิขสิทธิ์"_s;
}

QString missingPictureMessage(const QString &pictureName)
{
    return u"ไม่สามารถเปิดไฟล์ภาพ \"%1\" ได้ (Cannot open file \"%1\")"_s.arg(pictureName);
}

QString damagedPictureMessage(const QString &pictureName, const QString &cause)
{
    // Both places are filled in one pass, so a "%2" inside the picture's name stays as it is.
    return u"ไฟล์ภาพ \"%1\" เสียหาย ใช้ไม่ได้ (The picture file \"%1\" is damaged: %2)"_s.arg(pictureName, cause);
}

} // namespace common
