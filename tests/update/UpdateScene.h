#pragma once
// A system folder with the settings, an installed program and an update
// medium in a temporary place, for the tests of the updates.

#include <QtTest>

#include "common/Settings.h"
#include "platform/SystemFolder.h"
#include "update/Updates.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace updatetest {

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void put(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (permissions)
        QVERIFY(QFile::setPermissions(path, permissions));
}

// A full disk in the system's words.
#ifdef Q_OS_WIN
const QString kDiskFull = QStringLiteral("Disk full");
#else
const QString kDiskFull = QStringLiteral("No space left on device");
#endif

const QFile::Permissions kRunnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                     | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup;

// A system folder with the settings, an installed program and an update
// medium, each in a folder of its own (the installed one with a blank in
// its name).
struct Scene
{
    QTemporaryDir root;
    QString system = root.filePath(u"system"_s);
    QString installed = root.filePath(u"Program Files/Zuvuruv"_s);
    QString medium = root.filePath(u"medium"_s);
    QString program = installed + u'/' + update::mainProgramFileName();

    Scene()
    {
        for (const QString &folder : {system, installed, medium})
            QDir().mkpath(folder);
        platform::setSystemFolder(system);
        setCurrent(QDir::toNativeSeparators(installed));
        put(program, "old program", kRunnable);
        put(medium + u'/' + update::mainProgramFileName(), "new program");
        put(medium + u"/OK.BMP"_s, "picture");
    }
    ~Scene() { platform::setSystemFolder(QString()); }

    void setCurrent(const QString &folder)
    {
        QVERIFY(common::settings::writeCurrentDirectory(folder));
    }

    QStringList filesUnder(const QString &folder) const
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }
};

} // namespace updatetest
