// zuvuruv-document-gen SOURCE.txt OUTPUT.txt
//
// Turns a document kept in the sources as UTF-8 into the form that the
// program's folder holds: Windows-874 with CRLF line ends. A character that
// the Thai code page cannot hold stops the build.

#include "tools/common/Windows874.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zuvuruv-document-gen SOURCE OUTPUT\n");
        return 2;
    }
    try {
        QFile source(args.at(1));
        if (!source.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + args.at(1).toStdString());
        const QString text = tools::decodeUtf8Strict(source.readAll());
        tools::writeFileAtomically(args.at(2), tools::encodeWindows874Text(text));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zuvuruv-document-gen: %s: %s\n", qPrintable(args.at(1)), e.what());
        return 1;
    }
    return 0;
}
