#pragma once
// The environment of a child process that finds no font at all: a
// fontconfig file that names no font folder (and a cache of its own in
// `folder`), on the offscreen platform.

#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace testenv {

inline QProcessEnvironment withoutFonts(const QString &folder)
{
    const QString config = folder + QStringLiteral("/fonts.conf");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n<cachedir>"
                   + QFile::encodeName(folder + QStringLiteral("/cache")) + "</cachedir>\n</fontconfig>\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace testenv
