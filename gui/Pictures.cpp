#include "Pictures.h"

#include <QApplication>
#include <QStyle>

#include "common/ProgramInfo.h"
#include "platform/SystemFolder.h"
#include "report/PictureFile.h"

#include <QLabel>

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

QPixmap loadPicture(const QString &name)
{
    const QString path = platform::findProgramFile(name);
    if (path.isEmpty())
        throw PictureError(name);
    const report::PictureRead read = report::readWholePicture(path);
    if (!read.ok())
        throw PictureError(name, read.fault);
    return QPixmap::fromImage(read.image);
}

QIcon glyphIcon(const QString &name, std::optional<QStyle::StandardPixmap> fallback)
{
    const QString path = platform::findProgramFile(name);
    if (!path.isEmpty()) {
        // A damaged glyph is as good as none: never half a picture.
        const report::PictureRead read = report::readWholePicture(path);
        if (read.ok())
            return QIcon(QPixmap::fromImage(read.image));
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
