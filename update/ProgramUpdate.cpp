#include "ProgramUpdate.h"

#include "platform/SystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace update {

QString deletedComplete()
{
    return u"Deleted Complete"_s;
}

QString notDeleted()
{
    return u"Application not Delete"_s;
}

QString updateComplete()
{
    return u"Update Complete"_s;
}

QString notUpdated()
{
    return u"Application not Update"_s;
}

QString mainProgramFileName()
{
#ifdef Q_OS_WIN
    return u"Zuvuruv.exe"_s;
#else
    return u"Zuvuruv"_s;
#endif
}

QString companionProgramFileName()
{
#ifdef Q_OS_WIN
    return u"TOVANE.exe"_s;
#else
    return u"TOVANE"_s;
#endif
}

QString existingFolder(const QString &setting)
{
    const QString path = QDir::fromNativeSeparators(setting.trimmed());
    if (path.isEmpty() || QDir::isRelativePath(path))
        return QString();
    const QFileInfo info(path);
    return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

UpdateOutcome replaceProgramFile(const QString &source, const QString &target, const CopyProgress &progress)
{
    UpdateOutcome outcome;
    const auto refuse = [&outcome](const QString &cause) {
        outcome.statuses << notUpdated();
        outcome.cause = cause;
        return outcome;
    };
    const QFileInfo from(source);
    if (!from.exists() || from.isSymLink() || !from.isFile())
        return refuse(u"the new program is not a file: "_s + source);
    const QFileInfo to(target);
    if (!to.absoluteDir().exists())
        return refuse(u"the program's folder does not exist: "_s + to.absolutePath());
    if (to.exists() && !to.isFile())
        return refuse(u"the program's place is not a file: "_s + target);

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const qint64 size = from.size();
    const qint64 total = 2 * size;
    QByteArray program;
    program.reserve(size);
    if (progress)
        progress(0, total);
    // Read in chunks, so that the window can say how far it has come.
    while (!file.atEnd() && file.error() == QFileDevice::NoError) {
        const QByteArray chunk = file.read(kCopyChunk);
        if (chunk.isEmpty())
            break;
        program += chunk;
        if (progress)
            progress(qMin<qint64>(program.size(), size), total);
    }
    if (file.error() != QFileDevice::NoError || program.size() != size)
        return refuse(u"the new program could not be read whole"_s);

    const bool hadOld = to.exists();
    platform::WriteOptions options{.executable = true, .verify = true};
    // The write is the second half of the way.
    if (progress)
        options.progress = [&progress, size](qint64 done, qint64) { progress(size + done, 2 * size); };
    const platform::WriteResult written = platform::writeFileSafely(target, program, options);
    if (!written)
        return refuse(written.error());
    if (progress)
        progress(total, total);
    outcome.statuses << (hadOld ? deletedComplete() : notDeleted()) << updateComplete();
    outcome.replaced = true;
    return outcome;
}

bool copyIfAbsent(const QString &source, const QString &targetFolder, const QString &name)
{
    const QFileInfo from(source);
    if (!from.isFile() || targetFolder.isEmpty())
        return false;
    if (QFileInfo::exists(platform::pathInFolder(targetFolder, name)))
        return false;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return bool(platform::writeFileSafely(QDir(targetFolder).filePath(name), bytes));
}

} // namespace update
