// The note editor of the page "Nota de posição" and the grid of all notes.
#include "ufrmProjetosNotes.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "widgets/uPages.h"
#include "ui_ufrmProjetosNotes.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/uProjectUndo.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/uNoteLinkActions.h"
#include "playback/uWorkspacePlayer.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {
// The order of the cells is the order of the titles set in Retranslate, status first. Six cells go
// with the six columns of the notes model; a new column has to be added in all these places.
QStringList NoteCells(const TPointNote &aNote, const QString &aStatus)
{
    return {aStatus,
            aNote.iName(),
            QString::number(aNote.iPointIni()),
            QString::number(aNote.iPointFim()),
            aNote.iTimeIni(),
            aNote.iTimeFim()};
}
// The name is the key that links a grid row to its note: the grid's actions read it here and pass
// it to GetPointNote.
constexpr int kNoteNameColumn = 1;
constexpr int kPointNoteLeadIn = 250; // ms played before a note's start by its play button
// The placeholder put in the name box for a new note. ValidNoteName refuses it, so a note cannot
// be saved before it has been given a real name.
const QString kSemNome = QStringLiteral("Sem nome");

// The row of a view's current index, -1 without one.
int CurrentGridRow(const QTableView *aView)
{
    return TGridModel::GridRow(aView->currentIndex());
}
}

TPointNotePanel::TPointNotePanel(TOpenProject &aOpen, const TWorkspaceOptions &aOptions, TProjectUndo &aUndo,
                                 TNoteLinkActions &aActions, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TPointNotePanel>()), FOpen(aOpen), FOptions(aOptions), FUndo(aUndo),
      FActions(aActions)
{
    ui->setupUi(this);
    FLinksModel = new TGridModel(QStringList(), 6, this);
    ui->jvstrngrdPointNoteLinks->setModel(FLinksModel);
    ui->jvstrngrdPointNoteLinks->verticalHeader()->hide();
    ui->jvstrngrdPointNoteLinks->horizontalHeader()->setStretchLastSection(true);
    ui->jvstrngrdPointNoteLinks->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The links get more of the page's height than the note's text.
    ui->lay42->setStretchFactor(ui->mmoPointNoteText, 1);
    ui->lay42->setStretchFactor(ui->jvstrngrdPointNoteLinks, 2);
    // A note has a few links: their columns fit their texts, a long path scrolls sideways.
    ui->jvstrngrdPointNoteLinks->setWordWrap(false);
    ui->jvstrngrdPointNoteLinks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows as tall as their text, at least three of them in sight under the captions.
    QTableView *links = ui->jvstrngrdPointNoteLinks;
    links->verticalHeader()->setDefaultSectionSize(links->fontMetrics().height() + 6);
    links->setMinimumHeight(links->horizontalHeader()->sizeHint().height() + 3 * links->verticalHeader()->defaultSectionSize()
                            + 2 * links->frameWidth());
    FNotesModel = new TGridModel(QStringList(), 6, this);
    ui->jvstrngrdPointNoteALL->setModel(FNotesModel);
    ui->jvstrngrdPointNoteALL->verticalHeader()->hide();
    ui->jvstrngrdPointNoteALL->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its caption and texts ("Nome para exibição" whole).
    ui->jvstrngrdPointNoteALL->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *apagar2 = new QAction(ui->jvstrngrdPointNoteALL);
    apagar2->setObjectName(QStringLiteral("ApagarRecuperar2"));
    ui->jvstrngrdPointNoteALL->addAction(apagar2);
    connect(apagar2, &QAction::triggered, this,
            [this] { ApagarRecuperar2Click(CurrentGridRow(ui->jvstrngrdPointNoteALL)); });
    connect(ui->jvstrngrdPointNoteALL, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { jvstrngrdPointNoteALLDblClick(TGridModel::GridRow(aIndex)); });

    connect(ui->btnPointNoteNew, &QPushButton::clicked, this, &TPointNotePanel::btnPointNoteNewClick);
    connect(ui->btnPointNoteAdd, &QPushButton::clicked, this, &TPointNotePanel::btnPointNoteAddClick);
    connect(ui->btnPointNoteDel, &QPushButton::clicked, this, &TPointNotePanel::btnPointNoteDelClick);
    connect(ui->btnPointNoteClear, &QPushButton::clicked, this, &TPointNotePanel::btnPointNoteClearClick);
    connect(ui->btnPointNoteLinkIns, &QPushButton::clicked, this, &TPointNotePanel::btnPointNoteLinkInsClick);
    // Only the user's moves of the note bar count; the window's own settings of it do not.
    connect(ui->advtrckbrPointNotePosition, &QAbstractSlider::actionTriggered, this,
            [this] { advtrckbrPointNotePositionChange(ui->advtrckbrPointNotePosition->sliderPosition()); });
    ui->lblTrackPointNotePosition->installEventFilter(this);
    ui->lblTrackPointNotePosition->setToolTip(tr("Clique duas vezes para tomar a posição do player"));
    // Plays from a quarter of a second before the note, so that the tracking pass reaches it.
    connect(ui->jvImgPointNotePlay, &QToolButton::clicked, this, [this] {
        TWorkspacePlayer *player = FPlayer;
        TMediaEngine *engine = player ? player->Engine() : nullptr;
        if (!engine)
            return;
        player->SeekFromEditor(std::max(0, ui->advtrckbrPointNotePosition->value() - kPointNoteLeadIn));
        if (engine->IsPaused())
            engine->Resume();
    });
    connect(ui->lbl13, &QLabel::linkActivated, this, [this] { emit PontosValidosAsked(); });
    SetupLinks();
    Retranslate();
    // Entities of a project read again or freed are gone: the editor holds none of them.
    connect(&FOpen, &TOpenProject::projectAboutToReset, this, [this] {
        FEditedNote = nullptr;
        FInsertedNote.clear();
        if (!Editing())
            ui->btnPointNoteLinkIns->setEnabled(false);
    });
}

// Defined here because the unique_ptr can delete ui only where Ui::TPointNotePanel is a complete
// type, which the ui header included above provides.
TPointNotePanel::~TPointNotePanel() = default;

void TPointNotePanel::Retranslate()
{
    ui->retranslateUi(this);
    // ShowPointNote looks for a link's display name at index 3 of this order, so moving that title
    // means changing the search too.
    FLinksModel->SetTitles({tr("Status"), tr("AutoOpen"), tr("Tipo"), tr("Nome para exibição"), tr("Link"), tr("Marca")});
    FNotesModel->SetTitles({tr("Status"), tr("Nome para exibição"), tr("Pos INI"), tr("Pos Fim"), tr("Time INI"), tr("Time Fim")});
    const QList<QPair<const char *, QString>> actions = {{"ApagarRecuperar2", tr("Apagar/Recuperar")},
                                                         {"ApagarRecuperar1", tr("Apagar/Recuperar")},
                                                         {"DefinirAutoOpen1", tr("Definir/Remover AutoOpen")}};
    // An action that cannot be found is passed over, so a renamed object name shows up only as a
    // menu entry without its text.
    for (const auto &[name, text] : actions)
        if (auto *action = findChild<QAction *>(QLatin1String(name)))
            action->setText(text);
}

bool TPointNotePanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if (aWatched == ui->lblTrackPointNotePosition && aEvent->type() == QEvent::MouseButtonDblClick) {
        lblTrackPointNotePositionDblClick();
        // Returning true ends the event here, so the label does not handle the double-click as
        // well.
        return true;
    }
    // The events of the links' widgets are handed whole to the part of the panel that deals with
    // links, including the decision whether they are consumed.
    if (aWatched == ui->jvstrngrdPointNoteLinks->viewport() || aWatched == ui->jvRichEdt1)
        return LinksEventFilter(aWatched, aEvent);
    return QWidget::eventFilter(aWatched, aEvent);
}

// ---------------------------------------------------------------------------------------------
// What the editor sees of the workspace and its player

TMarkProject *TPointNotePanel::Project() const
{
    return FOpen.Project();
}

bool TPointNotePanel::ProjectOpen() const
{
    return Project() && FOpen.Status(wssProject).Has(mmrkAberto);
}

bool TPointNotePanel::NoteOpen() const
{
    return FOpen.Status(wssPointNote).Has(mmrkAberto);
}

// The enabled state of the insert button stands for the editing state, so whatever switches that
// button also decides the answer here.
bool TPointNotePanel::Editing() const
{
    return ui->btnPointNoteAdd->isEnabled();
}

qint32 TPointNotePanel::MediaBarPosition() const
{
    TWorkspacePlayer *player = FPlayer;
    if (!player)
        return 0;
    if (QWidget *panel = player->PlayerPanel())
        if (auto *bar = panel->findChild<QSlider *>(QStringLiteral("advtrckbrMediaTrack")))
            return bar->value();
    return player->Engine() ? player->Engine()->GetTime() : 0;
}

QString TPointNotePanel::PlayerPositionText() const
{
    TWorkspacePlayer *player = FPlayer;
    if (!player)
        return QStringLiteral("00:00:00");
    if (QWidget *panel = player->PlayerPanel())
        if (auto *label = panel->findChild<QLabel *>(QStringLiteral("lblTrackPositionTime")))
            return label->text();
    return TMediaEngine::TimeText(player->Engine() ? player->Engine()->GetTime() : 0);
}

void TPointNotePanel::SetMediaBarThumb(qint32 aPosition)
{
    TWorkspacePlayer *player = FPlayer;
    QWidget *panel = player ? player->PlayerPanel() : nullptr;
    auto *bar = panel ? panel->findChild<QSlider *>(QStringLiteral("advtrckbrMediaTrack")) : nullptr;
    if (!bar)
        return;
    // Only the thumb moves: the player keeps its position.
    const QSignalBlocker block(bar);
    bar->setValue(aPosition);
}

void TPointNotePanel::PausePlayer()
{
    TWorkspacePlayer *player = FPlayer;
    TMediaEngine *engine = player ? player->Engine() : nullptr;
    if (engine && engine->IsPlaying())
        engine->Pause();
}

void TPointNotePanel::ClearNoteEditor(bool aKeepBar, bool aKeepIcons)
{
    ui->edtPointNoteName->clear();
    ui->mmoPointNoteText->clear();
    if (!aKeepBar)
        ui->advtrckbrPointNotePosition->setValue(0);
    if (!aKeepIcons) {
        ui->jvImgPointNoteDel->hide();
        ui->jvImgPointNotePlay->hide();
    }
}

void TPointNotePanel::ClearLinks()
{
    FLinksModel->Clear();
}

void TPointNotePanel::ClearNotes()
{
    FNotesModel->Clear();
}

void TPointNotePanel::ApplyMediaLength(qint32 aLength, bool aResetBar)
{
    ui->advtrckbrPointNotePosition->setMaximum(qMax(0, aLength));
    if (aResetBar)
        ui->advtrckbrPointNotePosition->setValue(aLength);
}

void TPointNotePanel::ShowNoteEditorPage()
{
    ShowPage(ui->tsCriacaoNota);
}

// ---------------------------------------------------------------------------------------------
// The editor

void TPointNotePanel::btnNoteAddClick()
{
    btnPointNoteNewClick();
}

void TPointNotePanel::btnPointNoteNewClick()
{
    if (!ProjectOpen() || FOpen.Status(wssPointNote).Has(mmrkModificado))
        return;
    FOpen.SetStatusOpen(wssPointNote);
    // Another note is now the one being edited: it is stored afresh before its first link.
    FOpen.SetStatusSaved(wssPointNote, false);
    ShowNoteEditorPage();
    Buttons(QStringLiteral("New"));
    if (!ui->edtPointNoteName->text().isEmpty()) {
        ui->btnPointNoteAdd->setFocus();
    } else {
        ui->edtPointNoteName->setText(kSemNome);
        ui->edtPointNoteName->setFocus();
        ui->edtPointNoteName->selectAll();
    }
    const qint32 position = MediaBarPosition();
    ui->advtrckbrPointNotePosition->setValue(position);
    ui->lblTrackPointNotePosition->setText(TMediaEngine::TimeText(position));
    PausePlayer();
}

void TPointNotePanel::advtrckbrPointNotePositionChange(int aPosition)
{
    if (FOpen.MarkMove())
        return;
    FOpen.SetMarkMove(true);
    FOpen.SetLastPointNoteIni(aPosition);
    SetMediaBarThumb(aPosition);
    ui->lblTrackPointNotePosition->setText(TMediaEngine::TimeText(aPosition));
    FOpen.SetMarkMove(false);
}

// Takes over the player's position and also its shown time text. Neither the player nor the media
// bar is moved.
void TPointNotePanel::lblTrackPointNotePositionDblClick()
{
    ui->advtrckbrPointNotePosition->setValue(MediaBarPosition());
    ui->lblTrackPointNotePosition->setText(PlayerPositionText());
}

bool TPointNotePanel::ValidNoteName(const QString &aName) const
{
    // A note's section in the mark file is named "PointNote@" followed by the name, so '@' is kept
    // out of names.
    if (aName.isEmpty() || aName == kSemNome || aName.contains(u'@')) {
        ShowMessage(tr("Nome da Nota de posição incorreto"));
        return false;
    }
    return true;
}

void TPointNotePanel::btnPointNoteAddClick()
{
    const QString name = ui->edtPointNoteName->text();
    if (!ValidNoteName(name))
        return;
    // The play button is hidden only after a successful save; when it fails the editor stays as it
    // was.
    if (SavePointNote(name, true))
        ui->jvImgPointNotePlay->hide();
}

bool TPointNotePanel::SavePointNote(const QString &aName, bool aFinish, QString *aOldName)
{
    TOpenProject &open = FOpen;
    TMarkProject *project = Project();
    if (!project)
        return false;
    const QString edited = ui->edtPointNoteName->text();
    const QString loaded = open.OldPointNoteName();
    // The grid compares names with their letter case.
    const bool found = FNotesModel->FindRow(kNoteNameColumn, aName, Qt::CaseSensitive) >= 1;
    const bool inPlace = (!loaded.isEmpty() && loaded == edited) || found;
    // The note the editor holds, when it is the one a name stands for; else the project's note of
    // that name.
    auto noteNamed = [this, &open](const QString &aNoteName) {
        if (FEditedNote && FEditedNote->iName().compare(aNoteName, Qt::CaseInsensitive) == 0)
            return FEditedNote;
        return open.FindPointNote(aNoteName);
    };
    QString oldName, renamedFrom;
    TPointNote *note = nullptr;
    bool inserted = false;
    if (inPlace) {
        note = noteNamed(aName);
        if (!note)
            return false;
        renamedFrom = note->iName();
        open.RenamePointNote(note, aName); // the letter case typed
        oldName = loaded;
    } else {
        bool renamed = false;
        if (!loaded.isEmpty() && loaded != edited) {
            // The program may close while the question is open: nothing held before it is used
            // after it then.
            const TQuestionGuard question(this, open);
            renamed = TDialogService::Instance().Ask(
                this, AppTitle(),
                tr("Se você está mudando o nome da Nota de posição clique em sim.") + u'\r'
                    + tr("Caso esteja criando uma Nota de posição baseada em outra clique em não."));
            if (!question.Holds())
                return false;
            if (renamed) {
                note = noteNamed(loaded);
                if (!note)
                    return false;
                // The next write keeps the note only under its new name.
                renamedFrom = note->iName();
                open.RenamePointNote(note, edited);
                oldName = loaded;
            }
        }
        if (!renamed) {
            project->GetPointNotes();
            for (const QString &existing : project->iPointNotesList()) {
                if (existing.compare(aName, Qt::CaseInsensitive) == 0) {
                    ShowMessage(tr("Já existe uma Nota de posição com o nome %1.").arg(existing));
                    return false;
                }
            }
            note = open.InsertPointNote(aName);
            inserted = true;
        }
    }
    if (!note)
        return false;
    const TPointNoteFields before = PointNoteFieldsOf(*note);
    open.SetLastPointNoteIni(note->iPointIni());
    TPointNoteFields fields;
    fields.PointIni = ui->advtrckbrPointNotePosition->value();
    fields.TimeText = PlayerPositionText();
    fields.Text = ui->mmoPointNoteText->toPlainText().split(u'\n');
    open.UpdatePointNote(note, fields);
    // Undone: a new note goes (is deleted), a changed one gets its position and text back.
    if (inserted) {
        auto *command = new TPointNoteDeletedCommand(open, note, false,
                                                     tr("inserir a nota \"%1\"").arg(note->iName()), true);
        command->Shown = [this](TPointNote *aNote) { NoteShownByUndo(*aNote); };
        FUndo.Push(command);
    }
    else
        FUndo.Push(
            new TPointNoteFieldsCommand(open, note, before, fields, tr("alterar a nota \"%1\"").arg(note->iName()),
                                        true, renamedFrom));
    FEditedNote = note;
    if (aOldName)
        *aOldName = oldName;
    if (aFinish) {
        ClearNoteEditor(FOptions.PointNoteTrechoAnterior(), false);
        ClearLinks();
        // Its links can still be given: "Inserir Link" loads it again.
        FInsertedNote = note->iName();
        Buttons(QStringLiteral("None"));
        FOpen.SetStatusClosed(wssPointNote);
        FOpen.SetStatusSaved(wssPointNote, false);
        project->GetPointNotes();
        PointNoteGridPut(*note, oldName);
        open.SetOldPointNoteName(QString());
        FEditedNote = nullptr;
    }
    return true;
}

bool TPointNotePanel::StorePointNote()
{
    const QString name = ui->edtPointNoteName->text();
    if (!ValidNoteName(name))
        return false;
    QString oldName;
    if (!SavePointNote(name, false, &oldName))
        return false;
    FOpen.SetStatusSaved(wssPointNote, true);
    // The stored note is the one in the editor from now on: later "Inserir" updates it in place,
    // and the notes grid lists it.
    if (TPointNote *note = FEditedNote) {
        PointNoteGridPut(*note, oldName);
        FOpen.SetOldPointNoteName(note->iName());
    }
    return true;
}

void TPointNotePanel::btnPointNoteClearClick()
{
    FInsertedNote.clear();
    ClearNoteEditor(FOptions.PointNoteTrechoAnterior(), false);
    ClearLinks();
    Buttons(QStringLiteral("None"));
    // Nothing is edited any more: no note to attach links to.
    FOpen.SetOldPointNoteName(QString());
    FEditedNote = nullptr;
    FOpen.SetStatusSaved(wssPointNote, false);
    if (FOpen.Status(wssPointNote).Has(mmrkAberto))
        FOpen.SetStatusClosed(wssPointNote);
}

void TPointNotePanel::MoveNoteBar(qint32 aMs)
{
    ui->advtrckbrPointNotePosition->setValue(aMs);
}

void TPointNotePanel::ShowFirstPages()
{
    ui->pgcPointNote->setCurrentIndex(0);
}

void TPointNotePanel::RestoreNoteBar()
{
    if (FOpen.LastPointNoteIni() != -1)
        ui->advtrckbrPointNotePosition->setValue(FOpen.LastPointNoteIni());
}

// ---------------------------------------------------------------------------------------------
// Deleting and recovering notes

void TPointNotePanel::ToggleNoteDeleted(TPointNote *aNote)
{
    if (!aNote)
        return;
    const bool deleted = !aNote->isDeleted();
    auto *command = new TPointNoteDeletedCommand(
        FOpen, aNote, deleted,
        (deleted ? tr("apagar a nota \"%1\"") : tr("recuperar a nota \"%1\"")).arg(aNote->iName()));
    command->Shown = [this](TPointNote *aNote) { NoteShownByUndo(*aNote); };
    FUndo.Push(command);
    ui->jvImgPointNoteDel->setVisible(deleted);
    PointNoteGridStatus(*aNote, deleted);
}

void TPointNotePanel::NoteShownByUndo(const TPointNote &aNote)
{
    // A note made again after "Salvar" dropped it has no row in the grid any more.
    if (aNote.isDeleted() || FNotesModel->FindRow(kNoteNameColumn, aNote.iName(), Qt::CaseSensitive) >= 1)
        PointNoteGridStatus(aNote, aNote.isDeleted());
    else
        PointNoteGridPut(aNote, QString());
}

void TPointNotePanel::btnPointNoteDelClick()
{
    // The note shown in the editor, whatever the tracking selected meanwhile.
    ToggleNoteDeleted(FEditedNote);
}

void TPointNotePanel::ApagarRecuperar2Click(int aRow)
{
    TMarkProject *project = Project();
    const QString name = aRow >= 1 ? FNotesModel->Cell(kNoteNameColumn, aRow) : QString();
    if (!project || name.isEmpty())
        return;
    ToggleNoteDeleted(FOpen.FindPointNote(name));
}

void TPointNotePanel::PointNoteGridStatus(const TPointNote &aNote, bool aDeleted)
{
    // The row is found with letter case, and a note without a row is ignored. A deleted note keeps
    // its row here, so the same menu can recover it, but PointNoteGridPutAll leaves it out when it
    // fills the grid.
    const int row = FNotesModel->FindRow(kNoteNameColumn, aNote.iName(), Qt::CaseSensitive);
    if (row >= 1)
        FNotesModel->SetCell(0, row, aDeleted ? tr("Deletada") : QString());
}

// ---------------------------------------------------------------------------------------------
// The notes grid

void TPointNotePanel::jvstrngrdPointNoteALLDblClick(int aRow)
{
    PausePlayer();
    TMarkProject *project = Project();
    const QString name = aRow >= 1 ? FNotesModel->Cell(kNoteNameColumn, aRow) : QString();
    TPointNote *note = project && !name.isEmpty() ? FOpen.FindPointNote(name) : nullptr;
    if (!note)
        return;
    FEditedNote = note;
    FInsertedNote.clear();
    FOpen.SetLastPointNoteIni(note->iPointIni());
    ui->advtrckbrPointNotePosition->setValue(note->iPointIni());
    ui->edtPointNoteName->setText(name);
    ui->lblTrackPointNotePosition->setText(note->iTimeIni());
    FOpen.SetOldPointNoteName(name);
    ui->mmoPointNoteText->setPlainText(note->iText().join(u'\n'));
    ClearLinks();
    FOpen.SetOldPointNoteLinkName(QString());
    for (int i = 0; i < note->iLinkCount(); ++i) {
        TPointNoteLink *link = note->LinkAt(i);
        if (!link)
            continue;
        SetJumpHandlers(*link);
        LinkGridPut(*link);
    }
    Buttons(QStringLiteral("Edit"));
    FOpen.SetStatusOpen(wssPointNote);
    // Another note is now the one being edited.
    FOpen.SetStatusSaved(wssPointNote, false);
    ShowNoteEditorPage();
    ui->jvImgPointNoteDel->setVisible(note->isDeleted());
    ui->jvImgPointNotePlay->show();
}

bool TPointNotePanel::ShowPointNote(const QString &aName, const QString &aLink)
{
    const int row = FNotesModel->FindName(kNoteNameColumn, aName);
    if (row < 1)
        return false;
    // FindName counts rows from 1, the model's index and the view from 0: grid row 3 is index row
    // 2.
    const QModelIndex index = FNotesModel->index(row - 1, kNoteNameColumn);
    ui->jvstrngrdPointNoteALL->setCurrentIndex(index);
    ui->jvstrngrdPointNoteALL->selectRow(row - 1);
    ui->jvstrngrdPointNoteALL->scrollTo(index);
    // Opens the note as a double-click does. This has to come before the search for the link,
    // because it is what fills the links grid.
    jvstrngrdPointNoteALLDblClick(row);
    if (!aLink.isEmpty()) {
        // The links grid shows the display name in its fourth column.
        const int link = FLinksModel->FindRow(3, aLink, Qt::CaseSensitive);
        // A link that is not found selects nothing, but the note is shown all the same and the
        // result stays true.
        if (link >= 1)
            ui->jvstrngrdPointNoteLinks->selectRow(link - 1);
    }
    return true;
}

// Builds all rows first and adds them in a single step. They go after any rows already in the
// grid, so it should be empty when this is called.
void TPointNotePanel::PointNoteGridPutAll(const TMarkProject &aProject)
{
    QList<QStringList> rows;
    QHash<QString, int> rowOfName;
    const int count = aProject.iCountNotes();
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const TPointNote *note = aProject.PointNoteAt(i);
        if (!note || note->isDeleted())
            continue;
        // Names that differ only in letter case share one row: with "Abc" and later "ABC", the
        // second rewrites the row of the first, which keeps its place and its status cell.
        const QString key = note->iName().toLower();
        const auto found = rowOfName.constFind(key);
        if (found != rowOfName.constEnd()) {
            rows[*found] = NoteCells(*note, rows[*found].value(0));
            continue;
        }
        // The index is taken before the append and is therefore the index of the row about to be
        // added.
        rowOfName.insert(key, int(rows.size()));
        rows.append(NoteCells(*note, QString()));
    }
    FNotesModel->AppendRows(rows);
}

void TPointNotePanel::PointNoteGridPut(const TPointNote &aNote, const QString &aOldName)
{
    if (aNote.isDeleted())
        return;
    // The old name wins as the key because the grid still shows it after a rename; searching for
    // the new one would add a second row.
    const QString key = aOldName.isEmpty() ? aNote.iName() : aOldName;
    const int row = FNotesModel->FindRow(kNoteNameColumn, key);
    // No row has the name yet, so the note goes to the end of the grid with an empty status.
    if (row < 0) {
        FNotesModel->AppendRow(NoteCells(aNote, QString()));
        return;
    }
    const QStringList cells = NoteCells(aNote, QString());
    for (int col = 1; col <= 5; ++col)
        FNotesModel->SetCell(col, row, cells[col]);
}

void TPointNotePanel::Buttons(const QString &aMode)
{
    const auto &n = *ui;
    if (aMode == QLatin1String("None")) {
        n.btnPointNoteNew->setEnabled(true);
        n.btnPointNoteAdd->setEnabled(false);
        n.btnPointNoteDel->setEnabled(false);
        n.btnPointNoteLinkIns->setEnabled(!FInsertedNote.isEmpty());
    } else if (aMode == QLatin1String("New")) {
        n.btnPointNoteNew->setEnabled(false);
        n.btnPointNoteAdd->setEnabled(true);
        n.btnPointNoteDel->setEnabled(false);
        n.btnPointNoteLinkIns->setEnabled(true);
    } else if (aMode == QLatin1String("Edit")) {
        n.btnPointNoteNew->setEnabled(false);
        n.btnPointNoteAdd->setEnabled(true);
        n.btnPointNoteDel->setEnabled(true);
        n.btnPointNoteLinkIns->setEnabled(true);
    }
}
