#pragma once

#include <functional>

#include <memory>

#include <QStringList>
#include <QWidget>

class TGridModel;
class TMarkProject;
class TPointNote;
class TPointNoteLink;
class TfrmNoteLink;
class TNoteLinkActions;
class TOpenProject;
class TProjectUndo;
class TWorkspaceOptions;
class TWorkspacePlayer;
namespace Ui { class TPointNotePanel; }

// Page "Nota de posição": the note editor, its links and the notes grid.
//   ufrmProjetosNotes.cpp       the note editor and the notes grid
//   ufrmProjetosNotesLinks.cpp  the links: drops, the URL box, the link window, their grid
class TPointNotePanel : public QWidget
{
    Q_OBJECT
public:
    // Edits the notes of aOpen; changes are kept on aUndo; the editor is cleared as aOptions say;
    // the view of a linked project and the following of links are aActions' (the workspace's).
    TPointNotePanel(TOpenProject &aOpen, const TWorkspaceOptions &aOptions, TProjectUndo &aUndo,
                    TNoteLinkActions &aActions, QWidget *aParent = nullptr);
    // The player the editor reads and pauses (handed over once it is made; nullptr: none).
    void SetPlayer(TWorkspacePlayer *aPlayer) { FPlayer = aPlayer; }
    // A project was read into the workspace: every folder and mark link of it follows through
    // the workspace, also when reached from the follow-up page without being loaded here.
    void FollowLinksOfProject();
    ~TPointNotePanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    // The notes grid's and the links grid's models.
    const TGridModel *NotesModel() const { return FNotesModel; }
    const TGridModel *LinksModel() const { return FLinksModel; }
    // Every note of aProject into the notes grid in index order, as PointNoteGridPut would put
    // them one by one (deleted notes left out; a name met again rewrites its row).
    void PointNoteGridPutAll(const TMarkProject &aProject);
    // Adds or updates the row of aNote (key: aOldName when not empty, else its name); column 0
    // is not touched. A deleted note is not shown.
    void PointNoteGridPut(const TPointNote &aNote, const QString &aOldName);

    // The editor's actions (buttons, bars, grids and their menus; also reached by tests).
    // "Nota" under the player and "Nova": begin a note at the player's position.
    void btnNoteAddClick();
    void btnPointNoteNewClick();
    // The note bar moved by the user to aPosition (ms).
    void advtrckbrPointNotePositionChange(int aPosition);
    void lblTrackPointNotePositionDblClick();
    void btnPointNoteAddClick();   // "Inserir"
    void btnPointNoteDelClick();   // "Apagar/Recuperar" of the editor
    void btnPointNoteClearClick(); // "Cancelar"
    void btnPointNoteLinkInsClick(); // "Inserir Link"
    // Notes grid (grid rows from 1): load the note of the row; its menu's "Apagar/Recuperar".
    void jvstrngrdPointNoteALLDblClick(int aRow);
    // Shows a note of the open project: its row selected in the notes grid and the note loaded
    // into the editor (aLink, when given, selected in the links grid). False when the grid has no
    // such note.
    bool ShowPointNote(const QString &aName, const QString &aLink = QString());
    void ApagarRecuperar2Click(int aRow);
    // Links grid: edit the link of the row; its menu's "Apagar/Recuperar" and
    // "Definir/Remover AutoOpen".
    void jvstrngrdPointNoteLinksDblClick(int aRow);
    void ApagarRecuperar1Click(int aRow);
    void DefinirAutoOpen1Click(int aRow);
    // Files and folders dropped on the links grid, in drop order.
    void DragDropFileTarget1Drop(const QStringList &aPaths);
    // Text that arrived in the URL box.
    void jvRichEdt1Change(const QString &aText);
    // The note bar back to the last note position (after "Salvar").
    void RestoreNoteBar();
    // The note the editor shows (nullptr: none, or a new one not stored yet).
    TPointNote *EditedNote() const { return FEditedNote; }
    // The note bar as the user moves it (its handler runs).
    void MoveNoteBar(qint32 aMs);
    // The media's length aLength (ms) became known: the note bar's range; the bar to the end when
    // asked.
    void ApplyMediaLength(qint32 aLength, bool aResetBar);
    // Clears the note editor ("PointNote"): name and text, the bar unless aKeepBar, the icons
    // unless aKeepIcons ("PointNoteIns"); the links grid ("PointNoteLinks"); the notes grid.
    void ClearNoteEditor(bool aKeepBar, bool aKeepIcons);
    void ClearLinks();
    void ClearNotes();
    void ShowFirstPages();
    // The editor's buttons enabled for a mode: "None", "New", "Edit".
    void Buttons(const QString &aMode);

signals:
    // The link "Pontos válidos" beside the note bar was clicked.
    void PontosValidosAsked();

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    TMarkProject *Project() const;
    bool ProjectOpen() const;
    bool NoteOpen() const;
    // The editor holds a note ("Nova"/"Nota" or a loaded one).
    bool Editing() const;
    // The player seen by the editor: the media bar's position, the position label's text.
    qint32 MediaBarPosition() const;
    QString PlayerPositionText() const;
    void SetMediaBarThumb(qint32 aPosition);
    void PausePlayer();
    void ShowNoteEditorPage();
    // Notes: insert, modify, rename or copy the note held by the editor; false when nothing was
    // saved. aOldName gets the name the note's grid row is found by.
    bool SavePointNote(const QString &aName, bool aFinish, QString *aOldName = nullptr);
    // Stores the note before a link is attached; false when the name was refused.
    bool StorePointNote();
    bool ValidNoteName(const QString &aName) const;
    void PointNoteGridStatus(const TPointNote &aNote, bool aDeleted);
    // The grid after an undo or redo deleted, recovered or made aNote again.
    void NoteShownByUndo(const TPointNote &aNote);
    void ToggleNoteDeleted(TPointNote *aNote);
    // Links.
    TPointNote *CurrentNote() const;
    void LinkGridPut(const TPointNoteLink &aLink);
    // The links grid shows aNote's links again when the editor holds aNote (after an undo).
    void LinksShowIfEdited(TPointNote *aNote);
    // Makes aChange to aLink of aNote (nullptr: aChange makes a new link) and keeps it as a step
    // of the undo history named aText. aChange returns the link changed (nullptr: none).
    TPointNoteLink *ChangeLink(TPointNote &aNote, TPointNoteLink *aLink, const QString &aText,
                               const std::function<TPointNoteLink *()> &aChange);
    void LinkGridStatus(const TPointNoteLink &aLink, bool aDeleted);
    void LinkGridAutoOpen(const TPointNoteLink &aLink, bool aAuto);
    void SetJumpHandlers(TPointNoteLink &aLink);
    // The note is stored (once) before its first link; false when it could not be.
    bool EnsureNoteStored();
    // A link window prepared for a new link.
    std::unique_ptr<TfrmNoteLink> NewLinkWindow(QWidget *aOwner);
    // Shows the link window modally. False when the project was closed or read again, or the
    // workspace went, while it was open: nothing held before may be used then.
    bool ExecLinkWindow(std::unique_ptr<TfrmNoteLink> &aWindow);
    void PrepareNewLink(TfrmNoteLink &aWindow, const QString &aTarget, int aKind);
    // The window lists the marks of a mark file its target names, through the view project.
    void ListMarksOfTargets(TfrmNoteLink &aWindow);
    // Shows a window prepared for a new link; on "Fechar" the link is inserted (with the mark
    // chosen when its target is a mark file). False when nothing was inserted.
    bool ExecNewLinkWindow(std::unique_ptr<TfrmNoteLink> &aWindow);
    // A new link of the current note from the window's content; aMarkName for a dropped mark file.
    TPointNoteLink *InsertLinkFromWindow(const TfrmNoteLink &aWindow, const QString &aMarkName);
    QString LinkNameFor(const TfrmNoteLink &aWindow, const TPointNoteLink *aExcept) const;
    void SetupLinks();
    bool LinksEventFilter(QObject *aWatched, QEvent *aEvent);

    const std::unique_ptr<Ui::TPointNotePanel> ui;
    TGridModel *FLinksModel = nullptr; // jvstrngrdPointNoteLinks
    TGridModel *FNotesModel = nullptr; // jvstrngrdPointNoteALL
    TOpenProject &FOpen;
    const TWorkspaceOptions &FOptions;
    TProjectUndo &FUndo;
    TNoteLinkActions &FActions;
    TWorkspacePlayer *FPlayer = nullptr;
    TPointNote *FEditedNote = nullptr; // the note the editor holds (loaded, or stored for its links)
    QString FInsertedNote; // the note just finished with "Inserir": "Inserir Link" adds to it
    int FUrlBoxLength = 0;
};
