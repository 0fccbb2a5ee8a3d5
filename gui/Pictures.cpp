#include "Pictures.h"

#include <QApplication>
#include <QStyle>

#include "common/ProgramInfo.h"
#include "platform/SystemFolder.h"
#include "report/PictureFile.h"

#include <QLabel>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace gui {

PictureError::PictureError(const QString &fileName)
    : common::Error(common::missingPictureMessage(fileName))
    , m_fileName(fileName)
{
}

PictureError::PictureError(const QString &fileName, const QString &damage)
    : common::Error(common::damagedPictureMessage(fileName, damage))
    , m_fileName(fileName)
{
}

namespace {

// A picture of the program's folder decoded whole, kept in the pixmap cache
// for as long as its file does not change (the tabs show the same pictures
// again on every click); nothing when it is damaged (why in fault).
std::optional<QPixmap> wholePixmap(const QString &path, QString *fault)
{
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(path);
    const QString key = u"zuvuruv-picture|%1|%2|%3"_s.arg(path).arg(stamp ? stamp->modified : 0).arg(
        stamp ? stamp->size : -1);
    QPixmap pixmap;
    if (stamp && QPixmapCache::find(key, &pixmap))
        return pixmap;
    const report::PictureRead read = report::readWholePicture(path);
    if (!read.ok()) {
        *fault = read.fault;
        return std::nullopt;
    }
    pixmap = QPixmap::fromImage(read.image);
    if (stamp)
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap loadPicture(const QString &name)
{
    const QString path = platform::findProgramFile(name);
    if (path.isEmpty())
        throw PictureError(name);
    QString fault;
    const std::optional<QPixmap> pixmap = wholePixmap(path, &fault);
    if (!pixmap)
        throw PictureError(name, fault);
    return *pixmap;
}

QIcon glyphIcon(const QString &name, std::optional<QStyle::StandardPixmap> fallback)
{
    const QString path = platform::findProgramFile(name);
    if (!path.isEmpty()) {
        // A damaged glyph is as good as none: never half a picture.
        QString fault;
        if (const std::optional<QPixmap> pixmap = wholePixmap(path, &fault))
            return QIcon(*pixmap);
    }
    // The style's icon is looked up only when needed: it costs a file read.
    return fallback ? QApplication::style()->standardIcon(*fallback) : QIcon();
}

void showPicture(QLabel *image, const QString &name)
{
    const QPixmap pixmap = loadPicture(name);
    image->setScaledContents(true);
    image->setPixmap(pixmap);
}

} // namespace gui
