#include "QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace platform {

QString qtTranslationFileName()
{
    return u"qtbase_th.qm"_s;
}

bool installQtTranslations(const QString &programFolder)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;

    // Loaded by name, not by QLocale::system(): a user whose LANG is C or
    // English still gets Thai.
    auto *system = new QTranslator(app);
    if (system->load(u"qtbase_th"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(system);
    else
        delete system;

    // Installed last, so searched first.
    auto *own = new QTranslator(app);
    if (!own->load(QDir(programFolder).filePath(qtTranslationFileName()))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

} // namespace platform
