#pragma once

// Names and guards of mark files: the mark file of a media file for a user, the name rules a
// mark file must pass before it is opened for editing, and its companion files (the backup of
// the project open for editing and the in-use markers of read-only openings).

#include <QList>
#include <QString>
#include <QStringList>

// Folder of aMediaFile + its base name (without the last extension) + " @ " + aUser + ".mmrk".
// "/v/Filme.avi" for "ana" gives "/v/Filme @ ana.mmrk".
QString MarkFileNameFor(const QString &aMediaFile, const QString &aUser);

enum TMarkNameCheck {
    mncOk,
    mncInconsistent, // more than one "@" in the path, or more than one "." after it
    mncNotOwner      // the name after the "@" is not the user's (letter case counts)
};

// Applies the name rules to the full path of a mark file for aUser. A path without "@" belongs to
// nobody.
TMarkNameCheck CheckMarkFileName(const QString &aMarkFile, const QString &aUser);
// The owner written in the path: the text after the "@" up to the first ".", blanks trimmed;
// empty when the path has no "@".
QString MarkFileOwner(const QString &aMarkFile);

// The media's base name as a mark file's name carries it: the file name up to the "@" (up to its
// first "." when it has no "@"), blanks trimmed.
QString MediaBaseName(const QString &aMarkFile);
// The media of a mark file: the mark file's folder + MediaBaseName + "." + aExt.
QString MediaFileFor(const QString &aMarkFile, const QString &aExt);

// A mark file's own name (no folder) taken apart: the media's base name before the "@", the owner
// after it, and whether the name is a copy that a file synchronisation tool left beside the
// owner's file when two computers changed it at the same time. iValid is false for names that
// are no one's mark file: no ".mmrk" end, not exactly one "@", more than the ".mmrk" dot after
// the "@" (other than a conflict mark), an empty owner.
struct TMarkFileNameParts
{
    QString iMediaBase;
    QString iOwner;
    bool iConflictCopy = false;
    bool iValid = false;
};
TMarkFileNameParts SplitMarkFileName(const QString &aFileName);
// Whether the file name of aMarkFile (the folder is not looked at) is a sync tool's conflict
// copy of a mark file: "Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk",
// "Aula1 @ ana (conflicted copy 2026-01-02 101112).mmrk" and the like (see the list in the
// source). Such a file is never opened as its owner's project.
bool IsConflictCopyName(const QString &aMarkFile);

struct TMarkFileOfMedia
{
    QString iPath;
    QString iOwner;
    bool iConflictCopy = false;
};
// The mark files beside aMediaFile for its base name, every owner, sorted by owner.
// The base name is the media file's name without its last extension, as MarkFileNameFor takes
// it, and must match exactly (letter case counts, as the media is found from the name when a
// project opens); the conflict copies of an owner come after the owner's own file. iPath is the
// media's folder as given + the file's name. Files only (links to files count); nothing is
// opened or written.
QList<TMarkFileOfMedia> MarkFilesOfMedia(const QString &aMediaFile);

// Backup of the project open for editing: aMarkFile + ".jBKP".
QString BackupFileName(const QString &aMarkFile);
// In-use marker aNumber (1..100) of a read-only opening: aMarkFile + ".jv" + three digits.
QString InUseMarkerName(const QString &aMarkFile, int aNumber);
// The first in-use marker that exists, looked for from 100 down to 1; empty when none.
QString FindInUseMarker(const QString &aMarkFile);
constexpr int kInUseMarkerMax = 100;

// Temporary files that a save of aMarkFile (or of its backup) killed in the middle left beside
// it: "." + the file's name + "." + a random word + ".tmp". Removes them; the files removed.
QStringList RemoveLeftoverSaveFiles(const QString &aMarkFile);

