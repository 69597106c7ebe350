#include "ufrmProjetosMarks.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSplitter>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QTime>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"
#include "widgets/uPages.h"
#include "ui_ufrmProjetosMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/uMarkPictures.h"
#include "workspace/uProjectUndo.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/uProjectUndo.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {
constexpr int kMarkNameColumn = 2;
constexpr int kMarkFimColumn = 4;
const QString kSemNome = QStringLiteral("Sem nome");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

// Seconds of a "hh:mm:ss" text; -1 when it is no time.
int SecondsOf(const QString &aText)
{
    // Splits on the colon and folds the parts from left to right. A part has no upper limit, so
    // "00:75:00" counts as 4500 seconds.
    const QStringList parts = aText.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    int total = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // Negative parts are refused, so a valid result is 0 or more and -1 stays free to mean "no
        // time".
        if (!ok || value < 0)
            return -1;
        // For "01:02:03" the total goes 1, then 62, then 3723.
        total = total * 60 + value;
    }
    return total;
}
} // namespace

TMarksPanel::TMarksPanel(TOpenProject &aOpen, const TWorkspaceOptions &aOptions, TProjectUndo &aUndo, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TMarksPanel>()), FOpen(aOpen), FOptions(aOptions), FUndo(aUndo)
{
    ui->setupUi(this);
    FGroupsModel = new TGroupsModel(aOpen, this);
    ui->jvstrngrdMarkGroupGroups->setModel(FGroupsModel);
    ui->jvstrngrdMarkGroupGroups->verticalHeader()->hide();
    ui->jvstrngrdMarkGroupGroups->horizontalHeader()->setStretchLastSection(true);
    // "Status" and "Default" hold one short word: the name gets the rest.
    for (int col : {0, 1})
        ui->jvstrngrdMarkGroupGroups->horizontalHeader()->setSectionResizeMode(col, QHeaderView::ResizeToContents);
    auto *marks = new TMarkPicturesModel(aOpen, this);
    FMarksModel = marks;
    ui->jvstrngrdMarkMarks->setModel(FMarksModel);
    ui->jvstrngrdMarkMarks->verticalHeader()->hide();
    ui->jvstrngrdMarkMarks->horizontalHeader()->setStretchLastSection(true);
    ui->jvstrngrdMarkMarks->horizontalHeader()->setDefaultSectionSize(84);
    FMarkPictures = new TMarkGridPictures(ui->jvstrngrdMarkMarks, marks, aOpen, this);
    FGroupItensModel = new TGroupItemsModel(aOpen, this);
    // "Cor": the palette of the timeline's menu, for the mark loaded and the group selected.
    auto colourButton = [this](const char *aName, auto aFill) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(aName));
        button->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(button);
        menu->setObjectName(QLatin1String(aName) + QStringLiteral("Menu"));
        button->setMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, menu, aFill] {
            menu->clear();
            aFill(menu);
        });
        return button;
    };
    FMarkColour = colourButton("btnMarkColour", [this](QMenu *aMenu) {
        if (FEditedMark && FOpen.IsOpenForEditing())
            TTimelinePanel::AddColourPalette(aMenu, QStringLiteral("actMarkColour"), FEditedMark, nullptr, FOpen, FUndo);
    });
    ui->lay29->insertWidget(ui->lay29->indexOf(ui->btn3), FMarkColour);
    FGroupColour = colourButton("btnMarkGroupColour", [this](QMenu *aMenu) {
        const int row = SelectedGroupRow();
        if (row >= 0 && FOpen.IsOpenForEditing())
            TTimelinePanel::AddColourPalette(aMenu, QStringLiteral("actGroupColour"), nullptr, FGroupsModel->GroupAt(row),
                                             FOpen, FUndo);
    });
    ui->lay31->addWidget(FGroupColour, 0, Qt::AlignLeft);
    ui->jvstrngrdMarkGroupItens->setModel(FGroupItensModel);
    ui->jvstrngrdMarkGroupItens->verticalHeader()->hide();
    ui->jvstrngrdMarkGroupItens->horizontalHeader()->setStretchLastSection(true);

    // The labels that act on a double-click.
    for (QLabel *label : {ui->lblTrackMarkInicio, ui->lblTrackMarkFim, ui->lbl6, ui->lblFinalAnterior})
        label->installEventFilter(this);
    connect(ui->lbl8, &QLabel::linkActivated, this, [this] { emit PontosValidosAsked(false); });
    connect(ui->lbl12, &QLabel::linkActivated, this, [this] { emit PontosValidosAsked(true); });
    connect(ui->advtrckbrMarkInicio, &QSlider::valueChanged, this, &TMarksPanel::advtrckbrMarkInicioChange);
    connect(ui->advtrckbrMarkFim, &QSlider::valueChanged, this, &TMarksPanel::advtrckbrMarkFimChange);
    connect(ui->btnMarkNew, &QPushButton::clicked, this, &TMarksPanel::btnMarkNewClick);
    connect(ui->btnMarkAdd, &QPushButton::clicked, this, &TMarksPanel::btnMarkAddClick);
    connect(ui->btnMarkDel, &QPushButton::clicked, this, &TMarksPanel::btnMarkDelClick);
    connect(ui->btn3, &QPushButton::clicked, this, &TMarksPanel::btn3Click);
    connect(ui->jvstrngrdMarkMarks, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { jvstrngrdMarkMarksDblClick(TGridModel::GridRow(aIndex)); });
    connect(ui->jvImgMarkPlay, &QToolButton::clicked, this, [this] {
        if (FPlayer && !ui->edtMarkName->text().isEmpty())
            FPlayer->PreviewMark(ui->edtMarkName->text());
    });
    // The list of all marks has more columns than the groups: it gets the larger share.
    ui->splMarkGroups->setStretchFactor(0, 1);
    ui->splMarkGroups->setStretchFactor(1, 2);
    ui->splMarkGroups->setSizes({300, 600});
    SetupGroups();
    // The play button of the start bar.
    connect(ui->btnPlayFromMarkIni, &QToolButton::clicked, this, [this] {
        if (FPlayer)
            FPlayer->PlayFromMarkIni();
    });
    Retranslate();
    // Entities of a project read again or freed are gone: the editor holds none of them.
    connect(&FOpen, &TOpenProject::projectAboutToReset, this, [this] { FEditedMark = nullptr; });
}

// Defined here, where the generated Ui class is complete, because the unique_ptr needs the full
// type to delete it.
TMarksPanel::~TMarksPanel() = default;

void TMarksPanel::Retranslate()
{
    ui->retranslateUi(this);
    FGroupsModel->SetTitles({tr("Status"), tr("Default"), tr("Nome do Grupo")});
    FMarksModel->SetTitles({tr("Status"), tr("Track"), tr("Nome"), tr("Pos INI"), tr("Pos Fim"), tr("Time INI"), tr("Time Fim"), tr("Duração")});
    FGroupItensModel->SetTitles({tr("Nome da marca")});
    FMarkColour->setText(tr("Cor"));
    FMarkColour->setToolTip(tr("Cor da marca carregada (sem cor própria, a de seu grupo)"));
    FGroupColour->setText(tr("Cor do grupo"));
    FGroupColour->setToolTip(tr("Cor das marcas do grupo selecionado que não têm cor própria"));
    RetranslateKeys();
}

// Handles two unrelated things: double-clicks on the four time labels, and dragging rows in the
// marks grid. A double-click on another object goes on to the base class, so opening a mark from
// the grid still works.
bool TMarksPanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if (aEvent->type() == QEvent::MouseButtonDblClick) {
        if (aWatched == ui->lblTrackMarkInicio)
            lblTrackMarkInicioDblClick();
        else if (aWatched == ui->lblTrackMarkFim)
            lblTrackMarkFimDblClick();
        else if (aWatched == ui->lbl6)
            lbl6DblClick();
        else if (aWatched == ui->lblFinalAnterior)
            lblFinalAnteriorDblClick();
        else
            return QWidget::eventFilter(aWatched, aEvent);
        return true;
    }
    if (aWatched == ui->jvstrngrdMarkMarks->viewport()) {
        // Dragging a row of the marks grid onto another moves it there.
        auto *view = ui->jvstrngrdMarkMarks;
        switch (aEvent->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(aEvent);
            // Each press starts from a clean state, so a drag that never saw its release cannot
            // carry over into the next one.
            FDragging = false;
            FDragRow = -1;
            if (e->button() == Qt::LeftButton) {
                const int row = TGridModel::GridRow(view->indexAt(e->position().toPoint()));
                // Mark rows run from 1 to RowCount() - 2. Row 0 and the last row are refused, and
                // so a drag can't start from them.
                if (row >= 1 && row < FMarksModel->RowCount() - 1) {
                    FDragRow = row;
                    FDragStart = e->position().toPoint();
                }
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *e = static_cast<QMouseEvent *>(aEvent);
            // A press becomes a drag after the pointer has moved the platform's start distance;
            // below that it stays an ordinary click and the view handles it.
            if (FDragRow > 0 && (e->buttons() & Qt::LeftButton) && !FDragging
                && (e->position().toPoint() - FDragStart).manhattanLength() >= QApplication::startDragDistance()) {
                FDragging = true;
                view->viewport()->setCursor(Qt::ClosedHandCursor);
            }
            if (FDragging)
                return true; // no rubber-band selection while a row travels
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *e = static_cast<QMouseEvent *>(aEvent);
            if (FDragging) {
                view->viewport()->unsetCursor();
                int target = TGridModel::GridRow(view->indexAt(e->position().toPoint()));
                // With a RowCount() of 5 the marks are in rows 1 to 3, so the last valid target is
                // 3.
                const int last = FMarksModel->RowCount() - 2;
                if (target < 1 || target > last)
                    target = last; // dropped below the rows: to the end
                MoveMarkRow(FDragRow, target);
                // The selection follows the moved mark. The view counts from 0, hence the minus
                // one.
                view->selectRow(target - 1);
                FDragging = false;
                FDragRow = -1;
                // The release that ends a drag is consumed here, so the view does not also treat
                // it as the end of a click.
                return true;
            }
            FDragRow = -1;
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

TMarkProject *TMarksPanel::OpenProject() const
{
    return FOpen.Status(wssProject).Has(mmrkAberto) ? FOpen.Project() : nullptr;
}

qint32 TMarksPanel::PlayerTime() const
{
    TWorkspacePlayer *player = FPlayer;
    return player && player->Engine() ? player->Engine()->GetTime() : 0;
}

void TMarksPanel::SetBar(QSlider *aBar, qint32 aValue)
{
    const bool moving = FOpen.MarkMove();
    FOpen.SetMarkMove(true);
    aBar->setValue(aValue);
    FOpen.SetMarkMove(moving);
}

// ---------------------------------------------------------------------------------------------
// Grid rows

qint32 TMarksPanel::MarkStart() const { return ui->advtrckbrMarkInicio->value(); }
qint32 TMarksPanel::MarkEnd() const { return ui->advtrckbrMarkFim->value(); }
void TMarksPanel::SetMarkStart(qint32 aMs) { SetBar(ui->advtrckbrMarkInicio, aMs); }
void TMarksPanel::SetMarkEnd(qint32 aMs) { SetBar(ui->advtrckbrMarkFim, aMs); }

void TMarksPanel::MoveMarkBar(bool aEnd, qint32 aMs)
{
    (aEnd ? ui->advtrckbrMarkFim : ui->advtrckbrMarkInicio)->setValue(aMs);
}

void TMarksPanel::ShowFirstPages()
{
    ui->pgcMarcasEGrupos->setCurrentIndex(0);
    ui->pgcMarkGroupItens->setCurrentIndex(0);
}

void TMarksPanel::MarkGridPutAll()
{
    FMarksModel->Reload();
}

void TMarksPanel::ClearMarkEditor(bool aKeepBars)
{
    FEditedMark = nullptr;
    ui->edtMarkName->clear();
    ui->mmoMarkText->clear();
    ui->seMarkRepetir->setValue(1);
    if (!aKeepBars) {
        TOpenProject &open = FOpen;
        TWorkspacePlayer *player = FPlayer;
        TMediaEngine *engine = player ? player->Engine() : nullptr;
        const bool moving = open.MarkMove();
        open.SetMarkMove(true);
        ui->advtrckbrMarkInicio->setValue(0);
        if (engine && engine->GetLength() > 0)
            ui->advtrckbrMarkFim->setValue(engine->GetLength());
        else
            ui->advtrckbrMarkFim->setValue(ui->advtrckbrMarkFim->maximum());
        open.SetMarkMove(moving);
        ui->lblTrackMarkInicio->setText(QStringLiteral("00:00:00"));
        ui->lblTrackMarkFim->setText(engine ? engine->GetLengthText() : QStringLiteral("00:00:00"));
        ui->lblTrackMarkDif->setText(ui->lblTrackMarkFim->text());
    }
    ui->jvImgMarkDeleted->hide();
    ui->jvImgMarkPlay->hide();
}

// ---------------------------------------------------------------------------------------------
// Bars and labels

void TMarksPanel::advtrckbrMarkInicioChange(int aValue)
{
    if (FOpen.MarkMove())
        return;
    FOpen.SetLastMarkIni(aValue);
    // The time text of the bar's position; the player itself is not moved (its position would
    // only go there and back).
    ui->lblTrackMarkInicio->setText(TMediaEngine::TimeText(aValue));
    ShowDuration();
}

void TMarksPanel::advtrckbrMarkFimChange(int aValue)
{
    if (FOpen.MarkMove())
        return;
    FOpen.SetLastMarkFim(aValue);
    ui->lblTrackMarkFim->setText(TMediaEngine::TimeText(aValue));
    ShowDuration();
}

// Works from the label texts, not the bars, so the duration agrees with the whole seconds shown:
// 00:01:10 to 00:02:00 gives 00:00:50. An unreadable time or an end before the start gives
// 00:00:00.
void TMarksPanel::ShowDuration()
{
    const int ini = SecondsOf(ui->lblTrackMarkInicio->text());
    const int fim = SecondsOf(ui->lblTrackMarkFim->text());
    const int diff = (ini < 0 || fim < 0) ? 0 : qMax(0, fim - ini);
    ui->lblTrackMarkDif->setText(QTime(0, 0).addSecs(diff).toString(kTimeFormat));
}

void TMarksPanel::lblTrackMarkInicioDblClick()
{
    const qint32 position = PlayerTime();
    ui->advtrckbrMarkInicio->setValue(position);
    // Set directly as well, because the slider sends no signal when its value does not change, and
    // the label would then keep its old text.
    ui->lblTrackMarkInicio->setText(TMediaEngine::TimeText(position));
    ShowDuration();
}

void TMarksPanel::lblTrackMarkFimDblClick()
{
    TWorkspacePlayer *player = FPlayer;
    if (player && player->Engine() && player->Engine()->IsPlaying())
        player->Engine()->Pause();
    const qint32 position = PlayerTime();
    ui->advtrckbrMarkFim->setValue(position);
    ui->lblTrackMarkFim->setText(TMediaEngine::TimeText(position));
    if (ui->advtrckbrMarkFim->value() < ui->advtrckbrMarkInicio->value())
        lblTrackMarkInicioDblClick();
    ShowDuration();
}

void TMarksPanel::lbl6DblClick()
{
    QSlider *ini = ui->advtrckbrMarkInicio;
    QSlider *fim = ui->advtrckbrMarkFim;
    if (ini->value() == fim->value()) {
        ini->setValue(FOpen.OldPositionMarkInicio());
        return;
    }
    FOpen.SetOldPositionMarkInicio(ini->value());
    ini->setValue(fim->value());
    fim->setValue(fim->maximum());
}

void TMarksPanel::lblFinalAnteriorDblClick()
{
    if (!FOpen.Status(wssProject).Has(mmrkAberto))
        return;
    const int lastRow = FMarksModel->RowCount() - 2;
    if (lastRow < 1)
        return;
    bool ok = false;
    const int lastFim = FMarksModel->Cell(kMarkFimColumn, lastRow).toInt(&ok);
    if (!ok)
        return;
    FOpen.SetOldPositionMarkInicio(ui->advtrckbrMarkInicio->value());
    ui->advtrckbrMarkInicio->setValue(lastFim);
    TWorkspacePlayer *player = FPlayer;
    const qint32 length = player && player->Engine() ? player->Engine()->GetLength() : 0;
    ui->advtrckbrMarkFim->setValue(length > 0 ? length : ui->advtrckbrMarkFim->maximum());
}

void TMarksPanel::RestoreMarkBars()
{
    if (FOpen.LastMarkIni() == -1)
        return;
    SetBar(ui->advtrckbrMarkInicio, FOpen.LastMarkIni());
    SetBar(ui->advtrckbrMarkFim, FOpen.LastMarkFim());
    // The time labels follow the bars they describe.
    ui->lblTrackMarkInicio->setText(TMediaEngine::TimeText(ui->advtrckbrMarkInicio->value()));
    ui->lblTrackMarkFim->setText(TMediaEngine::TimeText(ui->advtrckbrMarkFim->value()));
    ShowDuration();
}

// ---------------------------------------------------------------------------------------------
// The mark editor

void TMarksPanel::btnMarkNewClick()
{
    if (!FOpen.Status(wssProject).Has(mmrkAberto) || FOpen.Status(wssMark).Has(mmrkModificado))
        return;
    FOpen.SetStatusOpen(wssMark);
    if (!ui->edtMarkName->text().isEmpty()) {
        Buttons(QStringLiteral("New"));
        ui->btnMarkAdd->setFocus();
        return;
    }
    ui->edtMarkName->setText(kSemNome);
    ui->edtMarkName->setFocus();
    ui->edtMarkName->selectAll();
    Buttons(QStringLiteral("New"));
}

void TMarksPanel::ApplyMediaLength(qint32 aLength, bool aResetStart, bool aResetEnd)
{
    for (QSlider *bar : {ui->advtrckbrMarkInicio, ui->advtrckbrMarkFim})
        bar->setMaximum(qMax(0, aLength));
    if (aResetStart)
        ui->advtrckbrMarkInicio->setValue(0);
    if (aResetEnd)
        ui->advtrckbrMarkFim->setValue(aLength);
    // The end label tells the end bar's time.
    ui->lblTrackMarkFim->setText(TMediaEngine::TimeText(ui->advtrckbrMarkFim->value()));
}

bool TMarksPanel::EditorShown() const
{
    return PageShown(ui->tsMarcasEditor);
}

void TMarksPanel::ProposeMark(qint32 aStart, qint32 aEnd)
{
    ShowPage(ui->tsMarcasEditor);
    ui->advtrckbrMarkInicio->setValue(aStart);
    ui->advtrckbrMarkFim->setValue(aEnd);
    btnMarkNewClick();
    ui->edtMarkName->setFocus();
    ui->edtMarkName->selectAll();
}

void TMarksPanel::btnMarkAddClick()
{
    const QString name = ui->edtMarkName->text();
    // The '@' is refused because marks are stored under headers of the form "Mark@" plus the name.
    if (name == kSemNome || name.isEmpty() || name.contains(QLatin1Char('@'))) {
        ShowMessage(tr("Nome da marca de trecho incorreto"));
        return;
    }
    SaveMark(name);
    ui->jvImgMarkPlay->hide();
}

bool TMarksPanel::SaveMark(const QString &aName)
{
    TOpenProject &open = FOpen;
    if (!open.Project())
        return false;
    const QString editName = ui->edtMarkName->text();
    const QString oldMarkName = open.OldMarkName();
    const bool found = FMarksModel->FindRow(kMarkNameColumn, aName, Qt::CaseSensitive) >= 1;
    const bool inPlace = (!oldMarkName.isEmpty() && oldMarkName == editName) || found;
    // The mark the editor loaded, when it is the one a name stands for; else the project's mark
    // of that name.
    auto markNamed = [this, &open](const QString &aMarkName) {
        if (FEditedMark && FEditedMark->iNome().compare(aMarkName, Qt::CaseInsensitive) == 0)
            return FEditedMark;
        return open.FindMark(aMarkName);
    };

    // Names are told apart without letter case in the file: a new name that differs from another
    // mark's only in case would take that mark's place at the save. Renaming the mark itself to
    // another case is fine.
    for (int i = 0; i < open.Project()->iCountMarks(); ++i) {
        const TMark *other = open.Project()->MarkAt(i);
        if (other && other != FEditedMark && other->iNome() != aName
            && other->iNome().compare(aName, Qt::CaseInsensitive) == 0) {
            ShowMessage(tr("Já existe uma marca de trecho com o nome %1.").arg(other->iNome()));
            return false;
        }
    }

    TMark *mark = nullptr;
    bool inserted = false;
    QString renamedFrom;
    bool rename = false;
    if (!inPlace && !oldMarkName.isEmpty() && oldMarkName != editName) {
        // The program may close while the question is open: nothing held before it is used
        // after it then.
        const TQuestionGuard question(this, open);
        rename = TDialogService::Instance().Ask(this, AppTitle(),
                                                tr("Se você está mudando o nome da marca clique em sim.") + QLatin1Char('\n')
                                                    + tr("Caso esteja criando uma marca baseada em outra clique em não."));
        if (!question.Holds())
            return false;
    }
    if (inPlace && (mark = markNamed(aName))) {
        renamedFrom = mark->iNome();
        open.RenameMark(mark, aName); // the letter case typed
    } else if (rename && (mark = markNamed(oldMarkName))) {
        // Rename: the old block leaves the mark file, and the groups follow the new name.
        renamedFrom = mark->iNome();
        open.RenameMark(mark, editName);
    } else {
        mark = open.InsertMark(aName);
        inserted = true;
    }
    if (!mark)
        return false;
    const TMarkFields before = MarkFieldsOf(*mark);

    open.SetLastMark(mark->iPointIni(), mark->iPointFim());
    TMarkFields fields;
    fields.PointIni = ui->advtrckbrMarkInicio->value();
    fields.PointFim = ui->advtrckbrMarkFim->value();
    fields.TimeIni = ui->lblTrackMarkInicio->text();
    fields.TimeFim = ui->lblTrackMarkFim->text();
    fields.Duration = ui->lblTrackMarkDif->text();
    const QString text = ui->mmoMarkText->toPlainText();
    fields.Text = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    fields.Repetir = ui->seMarkRepetir->value();
    open.UpdateMark(mark, fields);
    // Undone: a new mark goes (is deleted), a changed one gets its fields back.
    if (inserted)
        FUndo.Push(
            new TMarkDeletedCommand(open, mark, false, tr("inserir \"%1\"").arg(mark->iNome()), true));
    else
        FUndo.Push(
            new TMarkFieldsCommand(open, mark, before, fields, tr("alterar \"%1\"").arg(mark->iNome()), true,
                                   renamedFrom));

    ClearMarkEditor(FOptions.MarkTrechoAnterior());
    Buttons(QStringLiteral("None"));
    open.SetOldMarkName(QString());
    return true;
}

void TMarksPanel::btnMarkDelClick()
{
    // The mark shown in the editor, whatever the player or the tracking selected meanwhile.
    if (!FEditedMark)
        return;
    const bool deleting = !FEditedMark->isDeleted();
    FUndo.Push(new TMarkDeletedCommand(
        FOpen, FEditedMark, deleting,
        (deleting ? tr("apagar \"%1\"") : tr("recuperar \"%1\"")).arg(FEditedMark->iNome())));
    ui->jvImgMarkDeleted->setVisible(FEditedMark->isDeleted());
}

void TMarksPanel::btn3Click()
{
    ClearMarkEditor(FOptions.MarkTrechoAnterior());
    Buttons(QStringLiteral("None"));
}

void TMarksPanel::jvstrngrdMarkMarksDblClick(int aRow)
{
    TOpenProject &open = FOpen;
    TMark *mark = FMarksModel->MarkAt(aRow);
    if (!open.Project() || !mark)
        return;
    open.SetMarkMove(true);
    TWorkspacePlayer *player = FPlayer;
    if (player && player->Engine() && player->Engine()->IsPlaying())
        player->Engine()->Pause();
    const QString name = mark->iNome();
    FEditedMark = mark;
    open.SetLastMark(mark->iPointIni(), mark->iPointFim());
    ui->advtrckbrMarkFim->setValue(mark->iPointFim());
    ui->advtrckbrMarkInicio->setValue(mark->iPointIni());
    ui->lblTrackMarkInicio->setText(mark->iTimeIni());
    ui->lblTrackMarkFim->setText(mark->iTimeFim());
    ui->lblTrackMarkDif->setText(mark->iDuration());
    ui->edtMarkName->setText(name);
    open.SetOldMarkName(name);
    ui->mmoMarkText->setPlainText(mark->iText().join(QLatin1Char('\n')));
    ui->seMarkRepetir->setValue(mark->iRepetir());
    ui->jvImgMarkDeleted->setVisible(mark->isDeleted());

    Buttons(QStringLiteral("Edit"));
    open.SetStatusOpen(wssMark);
    ui->pgcMarcasEGrupos->setCurrentWidget(ui->tsMarcasEditor);
    ui->jvImgMarkPlay->show();
    open.SetMarkMove(false);
}

bool TMarksPanel::ShowMark(const QString &aName)
{
    const int row = FMarksModel->FindName(kMarkNameColumn, aName);
    if (row < 1)
        return false;
    ShowPage(this);
    const QModelIndex index = FMarksModel->index(row - 1, kMarkNameColumn);
    ui->jvstrngrdMarkMarks->setCurrentIndex(index);
    ui->jvstrngrdMarkMarks->selectRow(row - 1);
    ui->jvstrngrdMarkMarks->scrollTo(index);
    jvstrngrdMarkMarksDblClick(row);
    return true;
}

void TMarksPanel::Buttons(const QString &aMode)
{
    const auto &m = *ui;
    if (aMode == QLatin1String("None")) {
        m.btnMarkNew->setEnabled(true);
        m.btnMarkAdd->setEnabled(false);
        m.btnMarkDel->setEnabled(false);
    } else if (aMode == QLatin1String("New")) {
        m.btnMarkNew->setEnabled(false);
        m.btnMarkAdd->setEnabled(true);
        m.btnMarkDel->setEnabled(false);
    } else if (aMode == QLatin1String("Edit")) {
        m.btnMarkNew->setEnabled(false);
        m.btnMarkAdd->setEnabled(true);
        m.btnMarkDel->setEnabled(true);
    }
}
