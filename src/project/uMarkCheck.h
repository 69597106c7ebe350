#pragma once

// Health of mark projects: links whose target is gone, "MARK" links to a mark the other project
// no longer has, marks and notes beyond the media's length, group members that name no mark and
// names listed twice in a group. FindMovedTargets and ApplyMovedTargets point links whose target
// moved at the one file of the same name found under a folder.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Tells the length of a media file without playing it. Implementations live with the media
// engine; the project layer only asks.
class TMediaLengthProbe
{
public:
    virtual ~TMediaLengthProbe();
    // Length in ms, or -1 when it cannot be told (not a media file, unknown format, no engine).
    virtual qint64 LengthMs(const QString &aMediaFile) = 0;
};

enum TCheckProblemKind {
    cpkUnreadable,       // the mark file could not be read
    cpkMediaMissing,     // the project's media file is not beside it
    cpkLinkFileMissing,  // a "FILE" link's file is gone
    cpkLinkFolderMissing,// a "FOLDER" link's folder is gone
    cpkLinkProjectMissing, // a "MARK" link's mark file is gone
    cpkLinkMarkMissing,  // a "MARK" link's mark is not in the other project
    cpkBeyondMedia,      // a mark or note lies past the media's end
    cpkGroupMemberMissing, // a group lists a name no mark has
    cpkGroupDuplicate,   // a group lists a mark twice
};
// Word of a kind for JSON ("link-file-missing", ...).
QString CheckProblemKindWord(TCheckProblemKind aKind);

struct TCheckProblem
{
    TCheckProblemKind Kind = cpkUnreadable;
    QString Entity;   // the mark, group or note concerned
    QString Link;     // links: the link's display name
    QString Target;   // links: the target; group problems: the member name
    QString Message;  // one line for people
    // Links whose target moved: the candidates found under the repair folder, and the new
    // target when exactly one was found and the link was changed.
    QStringList Candidates;
    QString FixedTo;
    // Links: where the link sits (note and link index in the project).
    int NoteIndex = -1;
    int LinkIndex = -1;
};

struct TProjectCheck
{
    QString MarkFile;
    QString MediaFile;
    qint64 MediaLengthMs = -1;  // -1: unknown
    QString MediaLengthNote;    // why the length is unknown
    QList<TCheckProblem> Problems;
    QString BackupFile;         // copy made before links were rewritten
    QString WriteError;         // why rewritten links could not be saved
    // Problems that remain (a rewritten link no longer counts).
    int Open() const;
};

// Checks one mark file. aProbe (optional) tells the media's length; without one, or when it
// cannot, the length checks are left out and MediaLengthNote says why. The file is only read.
TProjectCheck CheckProject(const QString &aMarkFile, TMediaLengthProbe *aProbe);

// The files and folders under a folder by file name (recursively; a folder reached again through
// a symbolic link is not entered twice), where moved link targets are looked for.
class TMovedTargetFinder
{
public:
    explicit TMovedTargetFinder(const QString &aFolder);
    // Full paths of the files / folders named aName (exactly), sorted.
    QStringList Files(const QString &aName) const { return FFiles.value(aName); }
    QStringList Folders(const QString &aName) const { return FFolders.value(aName); }

private:
    QHash<QString, QStringList> FFiles;
    QHash<QString, QStringList> FFolders;
};

// For each link of aCheck whose file, folder or mark file is missing, looks for entries of the
// same file name in aFinder (files for "FILE" and "MARK" links, folders for "FOLDER" links) and
// fills the problem's candidates. Returns how many links have exactly one candidate.
int FindMovedTargets(TProjectCheck &aCheck, const TMovedTargetFinder &aFinder);

// Rewrites every link that FindMovedTargets gave exactly one candidate. The mark file is refused
// while the workspace or a reader has it open; otherwise a copy of it is saved beside it
// (aCheck.BackupFile) and the project writes itself atomically. Returns the number of links
// rewritten (their problems get FixedTo); on failure aCheck.WriteError says why and the file is as
// it was.
int ApplyMovedTargets(TProjectCheck &aCheck);
