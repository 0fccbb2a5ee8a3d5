#pragma once
// The system folder: where the settings files live (the program's own
// "TovaneAuspice.ini" and the companion program's "tovane.ini"), and the
// last place a data file is looked for.
//
// On Linux and macOS it is the program family's own folder in the user's
// configuration folder ($XDG_CONFIG_HOME/TOVANE, usually ~/.config/TOVANE),
// which holds the settings files too. On Windows it is the Windows folder
// (GetWindowsDirectoryW), where the data files and the companion's
// "tovane.ini" are looked for; the program's own settings live in the
// user's application-data folder (%APPDATA%/TOVANE), since a program without
// administrator rights may not write the Windows folder. Only an absolute folder counts: without
// XDG_CONFIG_HOME and HOME the user's home folder comes from the user
// database, and without one there is no system folder at all (never "/"
// or the current directory in its place). File names in it match without regard to
// letter case, so "TovaneAuspice.ini" and "tovaneauspice.ini" are one file.

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// When a file was last changed and how long it is: two equal stamps mean
// the file has not changed between them.
struct FileStamp
{
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 size = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file a path names (through a link), in one look at the
// file system; nothing when there is no such file or it is a folder.
std::optional<FileStamp> fileStamp(const QString &path);

// The system folder, or the empty text when there is none.
QString systemFolder();

// The folder of the program's own settings file: the system folder, or on
// Windows %APPDATA%/TOVANE; the empty text when there is none.
QString settingsFolder();

// A file in the settings folder, as systemFilePath gives one in the
// system folder.
QString settingsFilePath(const QString &name);

// Where Windows put a file of that path when a program without
// administrator rights wrote it into a protected folder such as the
// Windows folder: %LOCALAPPDATA%/VirtualStore and the path without its
// drive (an existing file there in any letter case). Empty elsewhere.
QString virtualStoreCopy(const QString &path);

// Why there is no system folder, in the system's manner of words (for a
// failed write's cause).
QString noSystemFolderCause();

// Points the system folder, and with it the settings folder, elsewhere
// (tests); an empty path restores both.
void setSystemFolder(const QString &path);

// The path of a file in the folder: an existing file whose name matches
// without regard to letter case, else the name as given in the folder.
QString pathInFolder(const QString &folder, const QString &name);

// The same in the system folder; the empty text when there is none.
QString systemFilePath(const QString &name);

// A file that comes with the program (a picture, a document): the path of
// the file of that name, without regard to letter case, in the program's
// folder (the current directory once the program has started), or the
// empty text when there is no such file.
QString findProgramFile(const QString &name);

// Where a data file named by the user or a data file is found: the name as
// given (absolute, or relative to the current directory), then in the
// current directory, then in the system folder. Names match without regard
// to letter case. Returns the empty text when it is in none of them.
QString searchDataFile(const QString &name);

// The folders searchDataFile looks in for that name, in order, each once,
// as absolute paths.
QStringList dataFileFolders(const QString &name);

// Makes the folder of the running program the current directory, so that
// it finds its pictures and data wherever it was started from.
bool enterProgramFolder();

} // namespace platform
