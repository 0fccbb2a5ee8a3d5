#pragma once
// A file of the build's program folder put into a test's own folder: a
// symbolic link where the system has them, a copy on Windows (whose
// QFile::link makes a shortcut, which no program reads as the file).

#include <QFile>
#include <QString>

namespace testsupport {

inline bool linkOrCopy(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return QFile::copy(from, to);
#else
    return QFile::link(from, to);
#endif
}

} // namespace testsupport
