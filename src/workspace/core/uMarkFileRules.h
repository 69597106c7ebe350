#pragma once

// Names and guards of mark files: the mark file of a media file for a user, the name rules a
// mark file must pass before it is opened for editing, and its companion files (the backup of
// the project open for editing and the in-use markers of read-only openings).

#include <QString>
#include <QStringList>

// The parts of a mark file's name, the conflict copies of sync tools and the mark files of a
// media by owner (TMarkFileOfMedia, MarkFilesOfMedia) are the project layer's, shared with the
// command line.
#include "project/uMarkFileNames.h"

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

// What the user is told when a sync tool's conflict copy is to be opened as a project (for
// editing, in the reader or as a linked project's view): it never is; it is shown as a layer.
// In the user's language (context "TMarkFileRules").
QString ConflictCopyRefusalText(const QString &aMarkFile);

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

