// zuvuruv-icon-gen ICON_NAME HICOLOR_FOLDER SIZE...
// zuvuruv-icon-gen --ico FILE.ico SIZE...
//
// Draws the maker's emblem (branding::drawEmblem, the same drawing as the
// window's icon and the printed logo) on a transparent square of each size
// and writes it as HICOLOR_FOLDER/<SIZE>x<SIZE>/apps/ICON_NAME.png, the
// layout of the hicolor icon theme; or, with --ico, every size into one
// Windows icon file (the Windows installer's shortcut icon).

#include "branding/Emblem.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    branding::drawEmblem(painter, QPointF(size / 2.0, size / 2.0), size / 2.0);
    painter.end();
    return image;
}

bool writePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    return writer.write(image) && file.commit();
}

// A Windows icon file: the directory of its images, then each image as PNG
// (which Windows reads inside an icon file since Vista). Sizes up to 256.
QByteArray iconFile(const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(drawIcon(size)))
            return QByteArray();
        images << png;
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const quint8 side = sizes.at(i) >= 256 ? 0 : quint8(sizes.at(i)); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images.at(i).size()) << offset;
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray &image : std::as_const(images))
        out.writeRawData(image.constData(), int(image.size()));
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: zuvuruv-icon-gen ICON_NAME HICOLOR_FOLDER SIZE...\n"
                             "       zuvuruv-icon-gen --ico FILE.ico SIZE...\n");
        return 2;
    }
    args.removeFirst();
    if (args.first() == u"--ico"_s) {
        args.removeFirst();
        const QString path = args.takeFirst();
        QList<int> sizes;
        for (const QString &sizeText : std::as_const(args)) {
            bool ok = false;
            const int size = sizeText.toInt(&ok);
            if (!ok || size < 8 || size > 256) {
                std::fprintf(stderr, "zuvuruv-icon-gen: not an icon size for a Windows icon: %s\n",
                             qPrintable(sizeText));
                return 2;
            }
            sizes << size;
        }
        const QByteArray bytes = iconFile(sizes);
        QSaveFile file(path);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit()) {
            std::fprintf(stderr, "zuvuruv-icon-gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        return 0;
    }
    const QString iconName = args.takeFirst();
    const QDir theme(args.takeFirst());
    for (const QString &sizeText : std::as_const(args)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "zuvuruv-icon-gen: not an icon size: %s\n", qPrintable(sizeText));
            return 2;
        }
        const QString folder = u"%1x%1/apps"_s.arg(size);
        if (!theme.mkpath(folder)) {
            std::fprintf(stderr, "zuvuruv-icon-gen: cannot create %s\n", qPrintable(theme.filePath(folder)));
            return 1;
        }
        const QString path = theme.filePath(folder + u'/' + iconName + u".png"_s);
        if (!writePng(drawIcon(size), path)) {
            std::fprintf(stderr, "zuvuruv-icon-gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
