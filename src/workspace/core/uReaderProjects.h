#pragma once

// The reader's list of open projects, free of windows: each entry reads a private working copy
// of a mark file (never the file itself), keeps what it plays and where it was, and deletes the
// copies it made when it goes. The reader's windows (manager, viewer, follow-up, detail) act on
// what these operations return.
//
// Companion files of a mark file P while a reader has it:
//   P.jBKP   a copy of P, made when none exists (the workspace's backup is used as it is)
//   P.jv001  the copy the project is loaded from; any P.jv001..P.jv100 on disk means "open in a
//            reader", and a second reader leaves the project alone.

#include <memory>

#include <QString>
#include <QStringList>
#include <vector>

class TMarkProject;

namespace Reader {

// What an entry plays: one linked excerpt, or the project's default group.
enum TPlayerWhat { pwTrecho, pwGrupo };

// Play state of one open project.
class TMarkInfo
{
public:
    TMarkInfo();
    ~TMarkInfo();
    TMarkInfo(const TMarkInfo &) = delete;
    TMarkInfo &operator=(const TMarkInfo &) = delete;

    const QStringList &iPlayList() const { return FPlayList; }
    void setiPlayList(const QStringList &aList) { FPlayList = aList; }
    qint32 iLastPoint() const { return FLastPoint; }
    void setiLastPoint(qint32 aValue) { FLastPoint = aValue; }
    // The loaded working copy; null when loading failed.
    TMarkProject *iProject() const { return FMarkProject.get(); }
    void setiProject(std::unique_ptr<TMarkProject> aProject);
    TPlayerWhat iPlayerWhat() const { return FPlayWath; }
    void setiPlayerWhat(TPlayerWhat aValue) { FPlayWath = aValue; }
    qint32 iPlayingIndex() const { return FPlayingIndex; }
    void setiPlayingIndex(qint32 aValue) { FPlayingIndex = aValue; }
    QString iMediaFullName() const { return FMediaFullName; }
    void setiMediaFullName(const QString &aValue) { FMediaFullName = aValue; }
    // Always opposite: setting either sets the other to its negation.
    bool iStoped() const { return FStoped; }
    void setiStoped(bool aValue) { FStoped = aValue; FPlaying = !aValue; }
    bool iPlaying() const { return FPlaying; }
    void setiPlaying(bool aValue) { FPlaying = aValue; FStoped = !aValue; }

private:
    QStringList FPlayList;
    qint32 FLastPoint = 0;
    std::unique_ptr<TMarkProject> FMarkProject;
    TPlayerWhat FPlayWath = pwTrecho;
    qint32 FPlayingIndex = 0;
    QString FMediaFullName;
    bool FStoped = true;
    bool FPlaying = false;
};

// Why an entry holds no project.
enum TLoadFailure {
    lfNone,
    lfName,  // more than one "@", or more than one "." after it
    lfInUse, // a working copy is on disk: another reader has the project
    lfCopy,  // a working copy could not be made
    lfMedia, // the media file is not where the project's name says
    lfConflictCopy // a sync tool's conflict copy: shown as a layer, never opened as a project
};

// One entry of the list. Construction loads the project from a working copy; destruction deletes
// every file the entry made, ignoring errors.
class TMarkProjectLista
{
public:
    TMarkProjectLista(const QString &aFullName, int aID);
    ~TMarkProjectLista();
    TMarkProjectLista(const TMarkProjectLista &) = delete;
    TMarkProjectLista &operator=(const TMarkProjectLista &) = delete;

    int iID() const { return FID; }
    QString iFullName() const { return FFullName; }
    QString NameOpened() const { return FNameOpened; }
    const QStringList &ListToDel() const { return FListToDel; }
    TMarkInfo &iMarkInfo() { return FMarkInfo; }
    const TMarkInfo &iMarkInfo() const { return FMarkInfo; }
    bool Loaded() const { return FMarkInfo.iProject() != nullptr; }
    TLoadFailure Failure() const { return FFailure; }
    // The message the user is shown for the failure; empty when none is shown (in use, loaded).
    QString FailureMessage() const;

private:
    void Load();

    int FID = 0;
    QString FFullName;
    QString FNameOpened;
    QStringList FListToDel;
    TMarkInfo FMarkInfo;
    TLoadFailure FFailure = lfNone;
};

// Working copies on record: every file an entry makes is listed in "ReaderCopies.txt" in the
// program folder until the entry deletes it, so that copies left by a run that was killed are
// found at the next start. Nothing is recorded while no program folder is set.
QString ReaderCopiesFile();
// Puts a copy on record before it is made / takes copies off the record once they are deleted
// (the reader's entries and the workspace's view of a linked project).
void RecordCopy(const QString &aCopy);
void ForgetCopies(const QStringList &aCopies);
// The recorded copies still on disk (left by a run that did not end normally).
QStringList LeftoverReaderCopies();
// Removes the recorded copies that are still on disk and empties the record; the files removed.
QStringList RemoveLeftoverReaderCopies();

// What ProjectShow asks of the windows.
struct TShowAction {
    bool Shown = false;           // false: the entry in front was already playing; nothing to do
    bool Play = false;            // play the entry's media
    qint32 SeekTo = -1;           // then seek here (ms), when not negative
    bool PlayFirstExcerpt = false; // then go to excerpt 0 of the play list (PlayNextTrecho(0))
};

// What ProjectDec asks of the windows.
enum TDecAction {
    daNothing,     // the entry is not the last, or the one in front still plays
    daCloseReader, // the first and only entry ended: the whole reader closes
    daShowPrevious // the last entry was dropped; ProjectShow(count - 1, playing) follows
};

// The manager's list: entries pushed by links, the one in front, the play-list flag.
class TReaderProjects
{
public:
    TReaderProjects();
    ~TReaderProjects();

    int iProjectIndex() const { return FProjectIndex; }
    int iProjectCount() const { return int(FList.size()); }
    bool HasPlayList() const { return FHasPlayList; }
    // The entry in front; null when the list is empty.
    TMarkProjectLista *iMarkProject() const;
    TMarkProjectLista *At(int aIndex) const;

    // Adds the project aPath at the end and puts it in front; its play list is the first default
    // group's marks when it has one. An entry that could not load is dropped at once (its copies
    // deleted) and the result is null; aFailure then says why.
    TMarkProjectLista *ProjectInc(const QString &aPath, QString *aFailure = nullptr);
    // As above; then the play list is only aMark (kind pwTrecho), replacing a default group's.
    TMarkProjectLista *ProjectInc(const QString &aPath, const QString &aMark, QString *aFailure = nullptr);
    // Puts entry aIndex (clamped) in front and says what to play; the entry is then playing.
    TShowAction ProjectShow(int aIndex, bool aPlay);
    // The viewer stopped with entry aID in front.
    TDecAction ProjectDec(int aID);
    // Destroys every entry (their copies deleted).
    void Clear();

private:
    std::vector<std::unique_ptr<TMarkProjectLista>> FList;
    int FProjectIndex = -1;
    bool FHasPlayList = false;
};

} // namespace Reader
