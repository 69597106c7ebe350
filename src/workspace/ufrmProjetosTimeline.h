#pragma once

// The workspace's timeline, under the player over the whole width: the open project's marks and
// notes (TTimelineView over the project, following TOpenProject's signals and the player's
// position), the media's waveform, and the undo and redo of mark changes ("Desfazer", "Refazer":
// Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y). What the timeline asks for is done through the editors, the
// player and the open project's operations.

#include <memory>

#include <QDateTime>
#include <QWidget>

class QAction;
class QMenu;
class TMarkGroup;
class QToolButton;
class QUndoCommand;
class QUndoStack;
class TMarksPanel;
class TPointNotePanel;
class TWorkspacePlayer;
class TMark;
class TOpenProject;
class TMarkProjectTimelineSource;
class TProjectUndo;
class TTimelineView;
class TThumbnailProducer;
class TWaveformProducer;

class TTimelinePanel : public QWidget
{
    Q_OBJECT
public:
    // Changes are kept on aUndo (the open project's undo history, made by the window).
    // Over aOpen and aPlayer (nullptr: none), as a child of aWindow, where its undo keys act;
    // what it asks for is done by aMarks, aNotes and the player.
    TTimelinePanel(TOpenProject &aOpen, TProjectUndo &aUndo, TWorkspacePlayer *aPlayer, TMarksPanel &aMarks,
                   TPointNotePanel &aNotes, QWidget *aWindow);
    ~TTimelinePanel() override;

    // The player goes before the window: nothing of it is used afterwards.
    void ForgetPlayer() { FPlayer = nullptr; }
    TTimelineView *View() const { return FView; }
    QUndoStack *UndoStack() const;
    TProjectUndo *Undo() const { return &FUndoStack; }
    // The small palette of colours into aMenu (its actions named aPrefix + "#rrggbb" and
    // aPrefix + "none"): aGroup's colour when given, else aMark's; each choice is a change of aOpen
    // kept on aUndo.
    static void AddColourPalette(QMenu *aMenu, const QString &aPrefix, TMark *aMark, TMarkGroup *aGroup,
                                 TOpenProject &aOpen, TProjectUndo &aUndo);
    // Pushes a change of the open project (dropped when none is open for editing).
    void Push(QUndoCommand *aCommand);
    QAction *UndoAction() const { return FUndo; }
    QAction *RedoAction() const { return FRedo; }
    void Retranslate();

private:
    void ProjectReset();
    void MarkChanged(TMark *aMark);
    void ShowPlayingExcerpt();
    void MediaLength(qint32 aMs);
    // The waveform of the media file chosen, unless it is the one shown.
    void RequestWaveform();
    void MoveMark(int aIndex, qint32 aStart, qint32 aEnd);
    void ProposeRange(qint32 aStart, qint32 aEnd);
    void SelectMark(int aIndex);
    // The mark's menu: a small palette for the mark and for each of its groups.
    void ShowMarkMenu(int aIndex, const QPoint &aGlobal);

    TOpenProject &FOpen;
    TWorkspacePlayer *FPlayer;
    TMarksPanel &FMarks;
    TPointNotePanel &FNotes;
    std::unique_ptr<TMarkProjectTimelineSource> FSource;
    TTimelineView *FView = nullptr;
    TProjectUndo &FUndoStack;
    TWaveformProducer *FWaveform = nullptr;
    TThumbnailProducer *FThumbnails = nullptr;
    QAction *FUndo = nullptr;
    QAction *FRedo = nullptr;
    QToolButton *FUndoButton = nullptr;
    QToolButton *FRedoButton = nullptr;
    QToolButton *FFitButton = nullptr;
    QMenu *FMarkMenu = nullptr;
    QString FWaveformFile;
    QString FExcerptName; // the excerpt drawn as playing
    QDateTime FWaveformStamp;
};
