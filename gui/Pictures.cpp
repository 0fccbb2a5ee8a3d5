#include "Pictures.h"

#include <QApplication>
#include <QStyle>

#include "common/ProgramInfo.h"
#include "platform/SystemFolder.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace gui {

PictureError::PictureError(const QString &fileName)
    : common::Error(common::missingPictureMessage(fileName))
    , m_fileName(fileName)
{
}

QPixmap loadPicture(const QString &name)
{
    const QString path = platform::findProgramFile(name);
    QPixmap pixmap;
    if (path.isEmpty() || !pixmap.load(path))
        throw PictureError(name);
    return pixmap;
}

QIcon glyphIcon(const QString &name, std::optional<QStyle::StandardPixmap> fallback)
{
    QPixmap pixmap;
    const QString path = platform::findProgramFile(name);
    if (!path.isEmpty() && pixmap.load(path))
        return QIcon(pixmap);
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
