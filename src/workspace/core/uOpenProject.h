#pragma once

// The open project of the workspace and everything the workspace keeps about it: the mark project
// (and the read-only view project of a linked one), the four status sets, the positions last worked
// with and the names the editors loaded, the media file chosen in the file list and the project's
// folder, name and media extension.
//
// Every change of the project's entities goes through the named operations below, which address
// an entity by pointer (or by name where a user types one), never through the project's shared
// selection (iMark(), iPointNote(), ...), which the player and the tracking move while playing.
// Each operation emits the signal of what it changed, so that views (grids, follow-up lists,
// "Pontos válidos", a timeline) follow without being refilled by their callers:
//   projectAboutToReset()  the entities are about to go (a project is opened, read again or freed):
//                          a view keeps what it needs of them now, as names
//   projectReset()         the entities are new: every entity pointer handed out before is gone
//                          (marksReset(), notesReset() and groupsChanged() follow at once)
//   markInserted(m)        a new mark, appended after every other
//   markChanged(m)         a mark's name, positions, times, text or deletion flag
//   groupsChanged()        a group was added, removed from use, renamed, made default, or its
//                          members changed (a mark renamed in every group, too)
//   noteInserted(n) / noteChanged(n)    the same for point notes
//   linksChanged(n)        a link of note n was added or changed
//   statusChanged(set)     one of the four status sets changed
//   chosenFileChanged()    another media file is the one chosen
// Pointers stay valid until projectReset().

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "common/uSaveResult.h"
#include "workspace/core/uWorkspaceStatus.h"

class TMark;
class TMarkGroup;
class TMarkProject;
class TPointNote;
class TPointNoteLink;

// Which of the four status sets a status routine changes.
enum TWsStatusSet { wssStatus, wssProject, wssMark, wssPointNote };

// What the mark editor saves into a mark.
struct TMarkFields
{
    qint32 PointIni = 0;
    qint32 PointFim = 0;
    QString TimeIni, TimeFim, Duration; // "hh:mm:ss"
    QStringList Text;
    int Repetir = 1; // times the excerpt plays in a row (0: until stopped)
};

// What the note editor saves into a point note (its end is its start + 5 ms).
struct TPointNoteFields
{
    qint32 PointIni = 0;
    QString TimeText; // "hh:mm:ss" of the start, also kept as the end's
    QStringList Text;
};

class TOpenProject : public QObject
{
    Q_OBJECT
public:
    explicit TOpenProject(QObject *aParent = nullptr);
    ~TOpenProject() override;

    // ----- The project
    // The open project (nullptr when none).
    TMarkProject *Project() const { return FProject.get(); }
    // Takes aProject as the open project (nullptr frees it; a project before goes unwritten:
    // opened for explicit saves, freeing writes nothing). Emits projectReset().
    void SetProject(std::unique_ptr<TMarkProject> aProject);
    // Reads the open project's entities from its file (MFread); emits projectReset().
    void ReadProject();
    // Writes the open project and saves its file (nothing open: a success).
    TSaveResult Save();
    // The mark file being opened or open.
    QString MarkFileName() const { return FMarkFileName; }
    void SetMarkFileName(const QString &aName) { FMarkFileName = aName; }
    // The project is open and editable (a project, and mmrkAberto in the project set).
    bool IsOpenForEditing() const;
    // Counts the resets (projectReset): equal counts mean the same entities.
    quint64 Resets() const { return FResets; }

    // The read-only project of a followed link, with the companion files to delete when it goes.
    TMarkProject *ViewProject() const { return FViewProject.get(); }
    void SetViewProject(std::unique_ptr<TMarkProject> aProject);
    std::unique_ptr<TMarkProject> TakeViewProject();
    QString ViewName() const { return FViewName; }
    void SetViewName(const QString &aName) { FViewName = aName; }
    QString ViewNameOpened() const { return FViewNameOpened; }
    void SetViewNameOpened(const QString &aName) { FViewNameOpened = aName; }
    QStringList &ViewFilesToDelete() { return FViewFilesToDelete; }

    // ----- Status sets (only these routines change them; each emits statusChanged)
    TStatusMMrk Status(TWsStatusSet aSet) const;
    void SetStatusOpen(TWsStatusSet aSet);
    void SetStatusClosed(TWsStatusSet aSet);
    void SetStatusNone(TWsStatusSet aSet);
    void SetStatusModified(TWsStatusSet aSet, bool aFlag);
    void SetStatusSaved(TWsStatusSet aSet, bool aFlag);

    // ----- The file chosen and the project's fields
    // The media file of the player's caption (full path of the file chosen in the file list).
    QString ChosenFile() const { return FChosenFile; }
    void SetChosenFile(const QString &aPath);
    // Folder of the project (with a trailing "/"), the project name shown, the media extension
    // (without the dot; ".EXT" while none).
    QString Folder() const { return FFolder; }
    void SetFolder(const QString &aFolder);
    QString ProjectName() const { return FProjectName; }
    void SetProjectName(const QString &aName) { FProjectName = aName; }
    QString MediaExt() const { return FMediaExt; }
    void SetMediaExt(const QString &aExt) { FMediaExt = aExt; }

    // ----- Editing positions
    // The start and end of the mark and the note position last worked with (ms; -1: none yet).
    qint32 LastMarkIni() const { return FLastMarkIni; }
    qint32 LastMarkFim() const { return FLastMarkFim; }
    qint32 LastPointNoteIni() const { return FLastPointNoteIni; }
    void SetLastMark(qint32 aIni, qint32 aFim);
    void SetLastMarkIni(qint32 aIni) { FLastMarkIni = aIni; }
    void SetLastMarkFim(qint32 aFim) { FLastMarkFim = aFim; }
    void SetLastPointNoteIni(qint32 aIni) { FLastPointNoteIni = aIni; }
    void ForgetLastPositions() { FLastMarkIni = FLastMarkFim = FLastPointNoteIni = -1; }
    // True while the window moves the editors' bars itself (their handlers then do nothing).
    bool MarkMove() const { return FMarkMove; }
    void SetMarkMove(bool aOn) { FMarkMove = aOn; }
    // The start bar's value before "Alternar para Marca Final" / "Ultimo final".
    int OldPositionMarkInicio() const { return FOldPositionMarkInicio; }
    void SetOldPositionMarkInicio(int aValue) { FOldPositionMarkInicio = aValue; }
    // The name of the mark / note / link the editors loaded ("" when none).
    QString OldMarkName() const { return FOldMarkName; }
    void SetOldMarkName(const QString &aName) { FOldMarkName = aName; }
    QString OldPointNoteName() const { return FOldPointNoteName; }
    void SetOldPointNoteName(const QString &aName) { FOldPointNoteName = aName; }
    QString OldPointNoteLinkName() const { return FOldPointNoteLinkName; }
    void SetOldPointNoteLinkName(const QString &aName) { FOldPointNoteLinkName = aName; }

    // ----- Marks
    // The mark of a name (letter case ignored; the last of that name), nullptr when none.
    TMark *FindMark(const QString &aName) const;
    // A new mark aName (appended); nullptr without a project or when a live mark has that very name
    // (letter case counts).
    TMark *InsertMark(const QString &aName);
    // Renames aMark to aNewName: its old block leaves the mark file, and every group that lists
    // the old name (letter case ignored) lists the new one. False without a project.
    bool RenameMark(TMark *aMark, const QString &aNewName);
    // The editor's fields into aMark, which is live again afterwards.
    void UpdateMark(TMark *aMark, const TMarkFields &aFields);
    // Deletes (true) or recovers aMark.
    void SetMarkDeleted(TMark *aMark, bool aDeleted);
    // The colour of aMark ("#RRGGBB"; empty: its groups' colour).
    void SetMarkColour(TMark *aMark, const QString &aColour);

    // ----- Groups
    TMarkGroup *FindGroup(const QString &aName) const; // exact name
    // The group aName (made when missing) with aMembers, default or not.
    TMarkGroup *PutGroup(const QString &aName, const QStringList &aMembers, bool aDefault, int aRepetir = 1);
    void SetGroupMembers(TMarkGroup *aGroup, const QStringList &aMembers);
    void SetGroupDeleted(TMarkGroup *aGroup, bool aDeleted);
    // The colour of aGroup's marks that have none of their own ("#RRGGBB" or empty).
    void SetGroupColour(TMarkGroup *aGroup, const QString &aColour);
    // Sets aGroup's members, default flag and deleted flag at once (undo and redo of the group
    // operations above).
    void SetGroupState(TMarkGroup *aGroup, const QStringList &aMembers, bool aDefault, bool aDeleted);
    // aName becomes the only default group.
    void SetGroupDefault(const QString &aName);

    // ----- Point notes and links
    TPointNote *FindPointNote(const QString &aName) const; // letter case ignored, last match
    // A new note aName; nullptr without a project or when a live note has the name (letter case
    // ignored).
    TPointNote *InsertPointNote(const QString &aName);
    // Renames aNote; its old section leaves the mark file.
    bool RenamePointNote(TPointNote *aNote, const QString &aNewName);
    void UpdatePointNote(TPointNote *aNote, const TPointNoteFields &aFields);
    void SetPointNoteDeleted(TPointNote *aNote, bool aDeleted);
    // A new link aName of aNote (nullptr without one).
    TPointNoteLink *InsertLink(TPointNote *aNote, const QString &aName);
    // A link of aNote changed (its fields set by the link window): the views follow.
    void LinkChanged(TPointNote *aNote);
    void SetLinkDeleted(TPointNote *aNote, TPointNoteLink *aLink, bool aDeleted);
    void SetLinkAutoOpen(TPointNote *aNote, TPointNoteLink *aLink, bool aAuto);

signals:
    void projectAboutToReset();
    void projectReset();
    void marksReset();
    void notesReset();
    void markInserted(TMark *aMark);
    void markChanged(TMark *aMark);
    void groupsChanged();
    void noteInserted(TPointNote *aNote);
    void noteChanged(TPointNote *aNote);
    void linksChanged(TPointNote *aNote);
    void statusChanged(TWsStatusSet aSet);
    // Another media file was chosen (ChosenFile), or none.
    void chosenFileChanged();

private:
    void EmitReset();
    TStatusMMrk &StatusSet(TWsStatusSet aSet);
    void ChangeStatus(TWsStatusSet aSet, void (*aRoutine)(TStatusMMrk &));

    std::unique_ptr<TMarkProject> FProject;
    std::unique_ptr<TMarkProject> FViewProject;
    QString FMarkFileName;
    QString FViewName, FViewNameOpened;
    QStringList FViewFilesToDelete;
    TStatusMMrk FStatus;
    TStatusMMrk FStatusProject{mmrkNone};
    TStatusMMrk FStatusMark{mmrkNone};
    TStatusMMrk FStatusPointNote{mmrkNone};
    QString FChosenFile, FFolder, FProjectName, FMediaExt;
    qint32 FLastMarkIni = -1, FLastMarkFim = -1, FLastPointNoteIni = -1;
    bool FMarkMove = false;
    int FOldPositionMarkInicio = 0;
    QString FOldMarkName, FOldPointNoteName, FOldPointNoteLinkName;
    quint64 FResets = 0;
};

// Whether what an editor held before a modal question (a message box, a small window) still
// stands after it: the question's event loop may close the program meanwhile (a termination
// signal, a logout), which saves and frees the project and may delete the window. Made before
// the question; after it, Holds() says whether the editor and the project's entities it held are
// still there. Nothing held across the question is used when it does not.
class TQuestionGuard
{
public:
    TQuestionGuard(QObject *aEditor, TOpenProject &aOpen) : FEditor(aEditor), FOpen(&aOpen), FResets(aOpen.Resets()) {}
    bool Holds() const { return FEditor && FOpen && FOpen->Resets() == FResets; }

private:
    QPointer<QObject> FEditor;
    QPointer<TOpenProject> FOpen;
    quint64 FResets;
};
