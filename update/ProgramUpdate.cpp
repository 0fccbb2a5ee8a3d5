#include "ProgramUpdate.h"

#include "platform/CodePageText.h"
#include "platform/SafeFile.h"
#include "platform/SystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QScopeGuard>

#include <string>

#include <qt_windows.h>
#endif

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

QString notUpdatedMessage(const UpdateOutcome &outcome)
{
    return outcome.cause.isEmpty() ? notUpdated() : notUpdated() + u'\n' + outcome.cause;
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
    const auto refuse = [&outcome](const QString &thai, const QString &english) {
        outcome.statuses << notUpdated();
        outcome.cause = thai + u" ("_s + english + u')';
        return outcome;
    };
    const QString from = QDir::toNativeSeparators(source);
    const QFileInfo to(target);
    const QString folder = QDir::toNativeSeparators(to.absolutePath());
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || sourceInfo.isSymLink() || !sourceInfo.isFile())
        return refuse(u"ไม่พบโปรแกรมใหม่ \"%1\""_s.arg(from), u"the new program %1 is missing or not a file"_s.arg(from));
    if (sourceInfo.size() > platform::kProgramFileLimit)
        return refuse(u"โปรแกรมใหม่ \"%1\" ใหญ่เกินกว่าจะเป็นโปรแกรมได้"_s.arg(from),
                      u"the new program %1 is larger than any program"_s.arg(from));
    if (!to.absoluteDir().exists())
        return refuse(u"ไม่มีโฟลเดอร์ของโปรแกรม \"%1\""_s.arg(folder), u"the program's folder %1 does not exist"_s.arg(folder));
    if (to.exists() && !to.isFile())
        return refuse(u"ที่ของโปรแกรม \"%1\" ไม่ใช่แฟ้ม"_s.arg(QDir::toNativeSeparators(target)),
                      u"the program's place %1 is not a file"_s.arg(QDir::toNativeSeparators(target)));

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(u"อ่านโปรแกรมใหม่ \"%1\" ไม่ได้: %2"_s.arg(from, file.errorString()),
                      u"the new program %1 cannot be read: %2"_s.arg(from, file.errorString()));
    const qint64 size = sourceInfo.size();
    const qint64 total = 2 * size;
    QByteArray program;
    program.reserve(size);
    if (progress)
        progress(0, total);
    // Read in chunks, so that the window can say how far it has come.
    while (!file.atEnd() && file.error() == QFileDevice::NoError && program.size() <= size) {
        const QByteArray chunk = file.read(kCopyChunk);
        if (chunk.isEmpty())
            break;
        program += chunk;
        if (progress)
            progress(qMin<qint64>(program.size(), size), total);
    }
    if (file.error() != QFileDevice::NoError || program.size() != size)
        return refuse(u"อ่านโปรแกรมใหม่ \"%1\" ได้ไม่ครบ"_s.arg(from),
                      u"the new program %1 could not be read whole"_s.arg(from));

    const bool hadOld = to.exists();
#ifdef Q_OS_WIN
    // A program file marked read-only (as an installer may leave it) is
    // replaced all the same: the mark comes off for the write and goes
    // back if the write fails, so that the old program stays as it was.
    const std::wstring nativeTarget = QDir::toNativeSeparators(target).toStdWString();
    const DWORD attributes = hadOld ? ::GetFileAttributesW(nativeTarget.c_str()) : INVALID_FILE_ATTRIBUTES;
    const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (readOnly)
        ::SetFileAttributesW(nativeTarget.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    auto restoreReadOnly = qScopeGuard([&] {
        if (readOnly)
            ::SetFileAttributesW(nativeTarget.c_str(), attributes);
    });
#endif
    platform::WriteOptions options{.executable = true, .verify = true, .progress = {}};
    // The write is the second half of the way.
    if (progress)
        options.progress = [&progress, size](qint64 done, qint64) { progress(size + done, 2 * size); };
    const platform::WriteResult written = platform::writeFileSafely(target, program, options);
    // The safe writer says why in the system's words: a folder that may not
    // be written, a read-only disk, a full disk.
    // A running program cannot be replaced on Windows: the old one stays
    // whole, and the user is told to close it.
    if (!written && written.error() == platform::fileInUseCause()) {
        const QString program = QDir::toNativeSeparators(target);
        return refuse(u"โปรแกรม \"%1\" กำลังทำงานอยู่ จึงเขียนทับไม่ได้ ปิดโปรแกรมนี้ก่อนแล้วลองใหม่"_s.arg(program),
                      u"%1 is in use and cannot be replaced: close it and try again"_s.arg(program));
    }
    if (!written)
        return refuse(u"เขียนโปรแกรมใหม่ลงในโฟลเดอร์ \"%1\" ไม่ได้: %2"_s.arg(folder, written.error()),
                      u"the new program cannot be written into %1: %2"_s.arg(folder, written.error()));
#ifdef Q_OS_WIN
    restoreReadOnly.dismiss(); // the new program is written and may be written again
#endif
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
    const std::optional<QByteArray> bytes = platform::readFileBytes(source, platform::kPictureFileLimit);
    if (!bytes)
        return false;
    return bool(platform::writeFileSafely(QDir(targetFolder).filePath(name), *bytes));
}

} // namespace update
