#include "Pictures.h"

#include "platform/SystemFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace gui {

PictureError::PictureError(const QString &fileName)
    : std::runtime_error(fileName.toStdString())
    , m_fileName(fileName)
    , m_message(u"ไม่สามารถเปิดไฟล์ภาพ \"%1\" ได้ (Cannot open file \"%1\")"_s.arg(fileName))
{
}

QString findPicture(const QString &name)
{
    const QString path = platform::pathInFolder(QDir::currentPath(), name);
    return QFileInfo(path).isFile() ? path : QString();
}

QPixmap loadPicture(const QString &name)
{
    const QString path = findPicture(name);
    QPixmap pixmap;
    if (path.isEmpty() || !pixmap.load(path))
        throw PictureError(name);
    return pixmap;
}

QIcon glyphIcon(const QString &name, const QIcon &fallback)
{
    QPixmap pixmap;
    const QString path = findPicture(name);
    if (path.isEmpty() || !pixmap.load(path))
        return fallback;
    return QIcon(pixmap);
}

void showPicture(QLabel *image, const QString &name)
{
    const QPixmap pixmap = loadPicture(name);
    image->setScaledContents(true);
    image->setPixmap(pixmap);
}

} // namespace gui
