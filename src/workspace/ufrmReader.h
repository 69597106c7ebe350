#pragma once

// The reader: following a mark link plays that excerpt of the other project in windows of its
// own, with its own player, through a private working copy of the project (the project file is
// never written). Links followed inside the reader push projects on its list; when the excerpts
// of the project in front have played it is dropped and the one before resumes.
//
//   TfrmManager         invisible coordinator: the list of projects, the one in front
//   TfrmViewer          "Reader Viewer": the player, its slider, times and six navigation buttons
//   TfrmAcompanhamento  "Acompanhamento": the excerpt and point note reached, and the note's links
//   TfrmAuxProject      "Aux Reader": the project in front, read-only (button "Detalhes" of the
//                       viewer)

#include <functional>
#include <memory>

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "workspace/core/uReaderProjects.h"

class TMarkProjectTimelineSource;
class TTimelineView;
class QLabel;
class QTimer;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QStackedLayout;
class QTabWidget;
class QTableView;
class QToolButton;
class TAudioAnimation;
class TGridModel;
class TMediaEngine;
class TMarkProject;
class TWindowPlace;
class TPointNote;
class TTrackingLines;
class TPointNoteWatch;
class TVideoSurface;
struct TFollowUpView;

// The engine the viewer plays with (libvlc on the viewer's surface unless a test sets another).
std::function<TMediaEngine *(TVideoSurface *aSurface)> &ReaderEngineFactory();
// Where a folder link followed in the reader goes (the workspace's slide view); unset: the
// desktop's file manager.
std::function<void(const QString &aFolder)> &ReaderFolderJump();

class TfrmAcompanhamento : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAcompanhamento(QWidget *aOwner);
    ~TfrmAcompanhamento() override;

    // Keys, letter case ignored: "POINTNOTELINKSACOMPANHA", "MARKSACOMPANHA", "POINTNOTEALLACOMPANHA".
    void ClearControls(const QString &aKey);
    void FillMarks(const QStringList &aNames);

    QTabWidget *pgcAcompanha = nullptr;
    QTableView *jvstrngrdAcompanhaMark = nullptr;
    QLabel *lblAcompanhaMarkName = nullptr;
    QLabel *lblAcompanhaRepeat = nullptr; // "repetição 2 de 5"
    QPlainTextEdit *mmoAcompanhaMarkText = nullptr;
    QLabel *lblAcompanhaPNName = nullptr;
    QPlainTextEdit *mmoAcompanhaPNText = nullptr;
    QTableView *jvstrngrdAcompanhaPNLinks = nullptr;
    TGridModel *FMarkModel = nullptr;
    TGridModel *FLinksModel = nullptr;

    void Retranslate();
    // Whether the window came back where the user last put it (false: never placed yet).
    bool iPlaced() const { return FPlaced; }

protected:
    void closeEvent(QCloseEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    bool FPlaced = false;
    QWidget *FMarksPage = nullptr;
    QWidget *FNotesPage = nullptr;
};

class TfrmAuxProject : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAuxProject(QWidget *aOwner);

    // Keys, letter case ignored: "PROJECT"/"PROJECTALL", "MARKGROUPS", "MARKGROUPITENS",
    // "MARKMARKS", "MARKALL", "POINTNOTELINKS", "POINTNOTEALL".
    void ClearControls(const QString &aKey);
    // aFileName: the project's own file name (the project is read from a working copy).
    void Fill(TMarkProject *aProject, const QString &aFileName = QString());

    QLineEdit *edtProjectName = nullptr;
    QPlainTextEdit *mmoProjectText = nullptr;
    QLabel *lblProjectMidiaExt = nullptr;
    QTableView *jvstrngrdMarkMarks = nullptr;
    QTableView *jvstrngrdMarkGroupGroups = nullptr;
    QTableView *jvstrngrdMarkGroupItens = nullptr;
    QTableView *jvstrngrdPointNoteALL = nullptr;
    QTableView *jvstrngrdPointNoteLinks = nullptr;
    TGridModel *FMarksModel = nullptr;
    TGridModel *FGroupsModel = nullptr;
    TGridModel *FGroupItensModel = nullptr;
    TGridModel *FNotesModel = nullptr;
    TGridModel *FLinksModel = nullptr;

    void Retranslate();

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    QList<QStringList> FGroupMembers; // the items of each row of the groups grid
    QTabWidget *FPages = nullptr;
    QLabel *FlblName = nullptr;
    QLabel *FlblText = nullptr;
};

class TfrmManager;

class TExcerptLoop;
class TSpeedControl;

class TfrmViewer : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmViewer(TfrmManager *aManager);
    ~TfrmViewer() override;

    TMediaEngine *Engine() const { return FEngine; }
    // Plays aMedia from its start: the video surface for a video, the animation otherwise.
    void PlayMedia(const QString &aMedia);
    // Plays aMedia from aFromMs (from its start when aFromMs <= 0). A video's picture stays
    // covered until the engine reports a position there: a seek made while the media opens takes
    // hold only after its first pictures, which are those of the media's start.
    void PlayMediaFrom(const QString &aMedia, qint32 aFromMs);
    // The picture is covered while the media goes to where it is to be seen.
    bool PictureHeld() const { return FHoldUntil >= 0; }
    // The excerpt of play-list line aLine, and point note aIndex of the project in front, shown
    // on the follow-up window.
    void MarkShow(int aLine);
    void PointNoteShow(int aIndex);
    void FillAcompanhaLinks(TPointNote &aNote);
    // The project in front on the viewer's timeline (read-only); nullptr: none.
    void ShowOnTimeline(const TMarkProject *aProject);
    TTimelineView *Timeline() const { return FTimeline; }
    // Links followed inside the reader.
    void DoJumpMark(const QString &aLink, const QString &aMark);
    void DoJumpFolder(const QString &aFolder);

    TVideoSurface *vlcMP1 = nullptr;
    TAudioAnimation *jvGifAnim1 = nullptr;
    QSlider *advTrckBrMediaTrack = nullptr;
    QLabel *lblTrackBeginTime = nullptr;
    QLabel *lblTrackPositionTime = nullptr;
    QLabel *lblTrackFinalTime = nullptr;
    QToolButton *jvImgFirst = nullptr;
    QToolButton *jvImgPrior = nullptr;
    QToolButton *jvImgPlay = nullptr;
    QToolButton *jvImgPause = nullptr;
    QToolButton *jvImgNext = nullptr;
    QToolButton *jvImgLast = nullptr;
    QToolButton *btnDetalhes = nullptr; // brings the "Aux Reader" window to screen
    TSpeedControl *FSpeed = nullptr;     // cmbVelocidade and the keys - + =

    void Retranslate();
    // Whether the window came back where the user last put it (false: never placed yet).
    bool iPlaced() const { return FPlaced; }

protected:
    void closeEvent(QCloseEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    void Navigate(int aIndex);
    void TogglePlay();
    void OnTime(qint32 aMs);
    void OnLength(qint32 aMs);
    void OnStopped();
    // The tracking pass of one position event: position, point notes, excerpts, each queued on
    // the user-interface thread.
    void StartTrackingPass();
    void PointNotesStep(qint32 aPoint);
    void MarksStep(qint32 aPoint);
    // The controls of the reader's follow-up window (all null while it is gone).
    TFollowUpView FollowUpView() const;

    // Uncovers the picture held by PlayMediaFrom.
    void ReleasePicture();

    TfrmManager *FManager;
    QStackedLayout *FDisplay = nullptr;
    QWidget *FHold = nullptr;   // the black cover over a video still going to its position
    qint32 FHoldUntil = -1;     // the position awaited, -1 when nothing is held
    QTimer *FHoldTimer = nullptr;
    TMediaEngine *FEngine = nullptr;
    std::unique_ptr<TTrackingLines> FTrackingLines;
    // The repeats of the excerpts of the project in front, and the position of the last pass.
    std::unique_ptr<TExcerptLoop> FLoop;
    qint32 FLoopPoint = -1;
    std::unique_ptr<TPointNoteWatch> FNoteWatch;
    std::unique_ptr<TMarkProjectTimelineSource> FTimelineSource;
    TTimelineView *FTimeline = nullptr;
    bool FPlaced = false;
    bool FSliderMove = false;
};

class TfrmManager : public QWidget
{
    Q_OBJECT
public:
    TfrmManager();
    ~TfrmManager() override;

    Reader::TReaderProjects &Projects() { return FProjects; }
    int iProjectIndex() const { return FProjects.iProjectIndex(); }
    int iProjectCount() const { return FProjects.iProjectCount(); }
    Reader::TMarkProjectLista *iMarkProject() const { return FProjects.iMarkProject(); }
    int iLanguageIndex() const { return FLanguageIndex; }
    void setiLanguageIndex(int aIndex) { FLanguageIndex = aIndex; }
    // The window the reader's windows open centred on when the user has not placed them yet.
    void setiOwnerWindow(QWidget *aWindow) { FOwnerWindow = aWindow; }

    // Adds a project (with the mark of a link: its play list is that mark). A project that cannot
    // be read is told (when there is something to tell) and not added: false.
    bool ProjectInc(const QString &aPath, const QString &aMark = QString());
    void ProjectShow(int aIndex, bool aPlay);
    void ProjectDec(int aID);
    void PlayNextTrecho(int aIndex);
    void PutOnGridAcompanhaMarks(const QStringList &aNames);
    void FreeAll();
    void SetLanguages(int aIndex);

    TfrmViewer *Viewer() const { return FViewer; }
    TfrmAcompanhamento *Acompanhamento() const { return FAcompanhamento; }
    TfrmAuxProject *AuxProject() const { return FAuxProject; }

    // Double-clicks on the follow-up window's grids (grid rows, from 1).
    void AcompanhaMarkDblClick(int aRow);
    void AcompanhaLinkDblClick(int aRow);

protected:
    void closeEvent(QCloseEvent *aEvent) override;

private:
    Reader::TReaderProjects FProjects;
    int FLanguageIndex = 0;
    QPointer<TfrmViewer> FViewer;
    QPointer<TfrmAcompanhamento> FAcompanhamento;
    QPointer<TfrmAuxProject> FAuxProject;
    QPointer<QWidget> FOwnerWindow;
    bool FClosing = false;
};

// The reader open now, if any.
QPointer<TfrmManager> &frmManager();

// A mark link followed from the workspace: any reader open is closed (its working copies gone)
// and a new one plays excerpt aMark of project aLink. False when the project could not be read
// (the reader is then closed again).
bool StartReader(const QString &aLink, const QString &aMark, int aLanguageIndex);
// Closes the reader, if one is open (the workspace going away).
void CloseReader();

// A reader window's place and size, section "Posicao" of aIniName (the current values as
// defaults), read at creation and written at closing. Load tells whether a place was stored.
bool LoadReaderPlacement(QWidget *aWindow, const TWindowPlace &aPlace);
void SaveReaderPlacement(const QWidget *aWindow, const TWindowPlace &aPlace);
