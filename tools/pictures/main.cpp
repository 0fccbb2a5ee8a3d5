// zuvuruv-picture-gen OUTPUT_FOLDER FILE_NAME...
//
// Draws the named pictures into the program's folder as BMP files. The build
// passes the whole set, each name in its canonical case; a name that the set
// does not know, a name in another case, or a picture of the set left out of
// the list stops the build, so the build's list of outputs and the set
// cannot drift apart.

#include "PictureSet.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include "tools/common/Windows874.h"

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;
using namespace tools::pictures;

namespace {

void writeBmp(const QImage &image, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        throw PictureError("cannot encode " + path.toStdString() + ": " + writer.errorString().toStdString());
    tools::writeFileAtomically(path, bytes);
}

} // namespace

int main(int argc, char *argv[])
{
    // A build tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zuvuruv-picture-gen OUTPUT_FOLDER FILE_NAME...\n");
        return 2;
    }
    args.removeFirst();
    const QDir folder(args.takeFirst());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "zuvuruv-picture-gen: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    try {
        const QStringList known = pictureFileNames();
        const QSet<QString> requested(args.cbegin(), args.cend());
        for (const QString &name : known) {
            if (!requested.contains(name))
                throw PictureError("the build does not list the picture " + name.toStdString());
        }
        for (const QString &name : args) {
            if (canonicalFileName(name) != name)
                throw PictureError("not a picture name in its canonical case: " + name.toStdString());
            writeBmp(drawPicture(name), folder.filePath(name));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zuvuruv-picture-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
