#pragma once
// Replacing an installed program file with a new one, for the updater
// (the main program's file) and the Extra tab's update command (the
// companion program's file).
//
// The old program is never deleted before the new one is in place: the new
// file is copied beside the old one, read back and compared with the
// source, and then takes the old file's place in one rename. Any failure
// leaves the installed program exactly as it was, runnable. The status
// texts keep their meaning:
//   "Deleted Complete"       the old program is gone from its place
//   "Application not Delete" there was no old program to replace
//   "Update Complete"        the new program is in place
//   "Application not Update" nothing was changed

#include "platform/SafeFile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace update {

QString deletedComplete();      // "Deleted Complete"
QString notDeleted();           // "Application not Delete"
QString updateComplete();       // "Update Complete"
QString notUpdated();           // "Application not Update"

// The file names of the programs on this platform.
QString mainProgramFileName();      // "Zuvuruv.exe" on Windows, "Zuvuruv" elsewhere
QString companionProgramFileName(); // "TOVANE.exe" on Windows, "TOVANE" elsewhere

// What one update did: every status in the order shown (the label ends on
// the last one), and whether the new program is in place.
struct UpdateOutcome
{
    QStringList statuses;
    bool replaced = false;
    // Why nothing changed, when it did not: Thai, then English in brackets
    // (the folder that may not be written with the system's words, a full
    // disk, no settings). The window shows it after "Application not
    // Update", which stays as it is.
    QString cause;
    QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last(); }
};

// The status and its cause, for a box: "Application not Update" and the
// cause on the next line.
QString notUpdatedMessage(const UpdateOutcome &outcome);

// How far a copy has come: bytes done of the total. The new program is
// read in chunks (the first half of the total) and then written (the
// second half, reported when the write has ended).
using CopyProgress = std::function<void(qint64 done, qint64 total)>;

// The size of the chunks the new program is read in.
constexpr qint64 kCopyChunk = 1024 * 1024;

// Puts the source program in the target's place. The source must be a
// regular file of at most platform::kProgramFileLimit bytes and the
// target's folder an existing folder; otherwise nothing is written
// anywhere.
UpdateOutcome replaceProgramFile(const QString &source, const QString &target,
                                 const CopyProgress &progress = {});

// Copies a file to a place where no file of that name (in any letter case)
// lies yet; an existing one is never touched. True when it was copied.
bool copyIfAbsent(const QString &source, const QString &targetFolder, const QString &name);

// The folder named by a settings value, when it is one: an absolute path to
// an existing folder. Empty otherwise.
QString existingFolder(const QString &setting);

} // namespace update
