#include "PictureSet.h"

#include "Page.h"
#include "platform/SystemFolder.h"

#include <QDir>
#include <QFileInfo>

namespace report {

PictureSet PictureSet::load(const Page &page)
{
    PictureSet set;
    const QString folder = QDir::currentPath();
    QHash<QString, QImage> byPath; // "os0.bmp" and "OS0.BMP" are read once
    for (const QString &name : page.pictureNames()) {
        const QString path = platform::pathInFolder(folder, name);
        auto found = byPath.constFind(path);
        if (found == byPath.constEnd()) {
            QImage image;
            if (!QFileInfo(path).isFile() || !image.load(path)) {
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
