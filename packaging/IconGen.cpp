// zuvuruv-icon-gen ICON_NAME HICOLOR_FOLDER SIZE...
//
// Draws the maker's emblem (branding::drawEmblem, the same drawing as the
// window's icon and the printed logo) on a transparent square of each size
// and writes it as HICOLOR_FOLDER/<SIZE>x<SIZE>/apps/ICON_NAME.png, the
// layout of the hicolor icon theme.

#include "branding/Emblem.h"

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

} // namespace

int main(int argc, char *argv[])
{
    // A build tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: zuvuruv-icon-gen ICON_NAME HICOLOR_FOLDER SIZE...\n");
        return 2;
    }
    args.removeFirst();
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
