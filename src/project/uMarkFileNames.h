#pragma once

// The parts of a mark file's name ("Aula1 @ ana.mmrk": the media's base name and the owner), and
// the copies that file synchronisation tools leave beside a mark file that changed on two
// computers at once; the mark files of a media by owner.

#include <QList>
#include <QString>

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
