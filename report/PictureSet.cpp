#include "PictureSet.h"

#include "Page.h"
#include "platform/SystemFolder.h"

namespace report {

PictureSet PictureSet::load(const Page &page)
{
    PictureSet set;
    QHash<QString, QImage> byPath; // "os0.bmp" and "OS0.BMP" are read once
    for (const QString &name : page.pictureNames()) {
        const QString path = platform::findProgramFile(name);
        auto found = byPath.constFind(path);
        if (found == byPath.constEnd()) {
            QImage image;
            if (path.isEmpty() || !image.load(path)) {
                set.m_missing = name;
                return set;
            }
            found = byPath.insert(path, image);
        }
        set.m_pictures.insert(name, found.value());
    }
    return set;
}

} // namespace report
