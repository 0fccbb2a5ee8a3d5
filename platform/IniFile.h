#pragma once
// Settings files in the old INI form, with the old functions' behaviour:
//   - a missing file, section or key reads as the empty text;
//   - section and key names match without regard to letter case, blanks
//     around keys and values are ignored;
//   - a write creates the folder, the file, the section and the key as
//     needed, rewrites only the key's own line and keeps every other line
//     of the file byte for byte (bytes outside the code page included);
//   - every access opens the file anew; nothing is cached;
//   - a write reads the file as it is at that moment and changes only its
//     own keys, holding the file's lock (FileLock) from the read to the
//     rename, so two processes writing one file never lose each other's
//     keys.
// Lines before the first section belong to no section. Text is Windows-874.

#include "SafeFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The same rules on a file's bytes in memory.
namespace ini {

QString readValue(const QByteArray &file, const QString &section, const QString &key);

// The file's bytes with the key written; nothing when a section or key
// name holds a line break (it would forge lines of its own).
std::optional<QByteArray> withValue(const QByteArray &file, const QString &section,
                                    const QString &key, const QString &value);

} // namespace ini

class IniFile
{
public:
    explicit IniFile(QString path);

    // A settings file by bare name in the system folder, matched without
    // regard to letter case.
    static IniFile inSystemFolder(const QString &name);

    const QString &path() const { return m_path; }
    bool exists() const;

    QString readString(const QString &section, const QString &key) const;

    // Fails, with the cause, when the file could not be read or written or
    // a name holds a line break; the old file then stays as it was.
    WriteResult writeString(const QString &section, const QString &key, const QString &value) const;

    // Several keys in one write of the file: all of them or none.
    struct Entry
    {
        QString section;
        QString key;
        QString value;
        // Written only when the file holds no value for the key, so that
        // what another process wrote there is kept.
        bool onlyWhenMissing = false;
    };
    WriteResult writeStrings(const QList<Entry> &entries) const;

private:
    QString m_path;
};

} // namespace platform
