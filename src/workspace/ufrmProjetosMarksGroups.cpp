// Groups of marks: inserting a group from the selected marks, the groups grid and its menu, a
// group's items and their removal, the selection of marks in the marks grid, and moving rows of
// the marks grid by dragging.
#include "ufrmProjetosMarks.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>

#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "widgets/uPages.h"
#include "ui_ufrmProjetosMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/uProjectUndo.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/uProjectUndo.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/ufrmSelectSome.h"

namespace {
constexpr int kGroupNameColumn = TGroupsModel::kName;

// The action gets no text here. RetranslateKeys finds it by its object name and sets the text, so
// a new name needs a branch there too. The view owns the action.
QAction *AddMenuAction(QWidget *aView, const char *aObjectName)
{
    auto *action = new QAction(aView);
    action->setObjectName(QLatin1String(aObjectName));
    aView->addAction(action);
    return action;
}

QAction *AddSeparator(QWidget *aView)
{
    auto *action = new QAction(aView);
    action->setSeparator(true);
    aView->addAction(action);
    return action;
}

// Grid rows count from 1 and the view's rows from 0; GridRow converts, and the callers go back
// with row - 1.
int SelectedRow(const QTableView *aView)
{
    const QModelIndex index = aView->currentIndex();
    return index.isValid() ? TGridModel::GridRow(index) : -1;
}
} // namespace

void TMarksPanel::ClearGroupEditor()
{
    ui->edtMarkGroupName->clear();
    ui->chkGrupoDefault->setChecked(false);
    ui->seGrupoRepetir->setValue(1);
}

void TMarksPanel::SetupGroups()
{
    connect(ui->btnMarkGroupAdd, &QPushButton::clicked, this, &TMarksPanel::btnMarkGroupAddClick);
    connect(ui->jvstrngrdMarkGroupGroups, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &aIndex) {
                jvstrngrdMarkGroupGroupsClick(TGridModel::GridRow(aIndex));
                const TMarkGroup *group = FGroupsModel->GroupAt(TGridModel::GridRow(aIndex));
                emit GroupClicked(group ? group->iName() : QString());
            });
    // Moving through the groups with the keyboard shows their items as a click does.
    connect(ui->jvstrngrdMarkGroupGroups->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &aIndex) { jvstrngrdMarkGroupGroupsClick(TGridModel::GridRow(aIndex)); });
    connect(ui->jvstrngrdMarkGroupGroups, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &aIndex) {
        const QString name = FGroupsModel->Cell(kGroupNameColumn, TGridModel::GridRow(aIndex));
        if (!name.isEmpty() && FPlayer)
            FPlayer->PlayGroup(name);
    });

    QTableView *groups = ui->jvstrngrdMarkGroupGroups;
    connect(AddMenuAction(groups, "Definirselecionadocomopadro1"), &QAction::triggered, this,
            &TMarksPanel::Definirselecionadocomopadro1Click);
    AddSeparator(groups);
    connect(AddMenuAction(groups, "ApagarGrupo1"), &QAction::triggered, this, &TMarksPanel::ApagarGrupo1Click);

    QTableView *marks = ui->jvstrngrdMarkMarks;
    connect(AddMenuAction(marks, "Selecionartodas1"), &QAction::triggered, this, &TMarksPanel::Selecionartodas1Click);
    connect(AddMenuAction(marks, "Selecionaralgumas1"), &QAction::triggered, this, &TMarksPanel::Selecionaralgumas1Click);
    AddSeparator(marks);
    connect(AddMenuAction(marks, "Desselecionartodas1"), &QAction::triggered, this,
            &TMarksPanel::Desselecionartodas1Click);
    marks->viewport()->installEventFilter(this);

    connect(AddMenuAction(ui->jvstrngrdMarkGroupItens, "Removeritens1"), &QAction::triggered, this,
            &TMarksPanel::Removeritens1Click);
}

// ---------------------------------------------------------------------------------------------
// Groups

void TMarksPanel::btnMarkGroupAddClick()
{
    const QString name = ui->edtMarkGroupName->text();
    if (!OpenProject() || name.isEmpty() || !FMarksModel->AnySelected())
        return;
    const TGroupsCommand::TStates before = TGroupsCommand::Snapshot(FOpen);
    FOpen.PutGroup(name, FMarksModel->SelectedNames(), ui->chkGrupoDefault->isChecked(),
                                ui->seGrupoRepetir->value());
    FUndo.Push(new TGroupsCommand(FOpen, before, TGroupsCommand::Snapshot(FOpen), tr("grupo \"%1\"").arg(name)));
    ClearGroupEditor();
}

void TMarksPanel::GroupsShow()
{
    FGroupsModel->Reload();
}

void TMarksPanel::jvstrngrdMarkGroupGroupsClick(int aRow)
{
    TMarkGroup *group = FGroupsModel->GroupAt(aRow);
    FGroupItensModel->SetGroup(group);
    ui->edtMarkGroupName->setText(group ? group->iName() : QString());
    ui->seGrupoRepetir->setValue(group ? group->iRepetir() : 1);
}

bool TMarksPanel::ShowGroup(const QString &aName)
{
    const int row = FGroupsModel->FindName(TGroupsModel::kName, aName);
    if (row < 1)
        return false;
    ShowPage(this);
    ui->pgcMarcasEGrupos->setCurrentWidget(ui->tsListaMarcasGrupos);
    ui->pgcMarkGroupItens->setCurrentWidget(ui->tsMarcasDoGrupo);
    const QModelIndex index = FGroupsModel->index(row - 1, TGroupsModel::kName);
    ui->jvstrngrdMarkGroupGroups->setCurrentIndex(index);
    ui->jvstrngrdMarkGroupGroups->selectRow(row - 1);
    ui->jvstrngrdMarkGroupGroups->scrollTo(index);
    jvstrngrdMarkGroupGroupsClick(row);
    return true;
}

void TMarksPanel::GroupItemsShow(const QString &aGroupName)
{
    FGroupItensModel->SetGroup(FOpen.FindGroup(aGroupName));
}

int TMarksPanel::SelectedGroupRow() const
{
    const int row = SelectedRow(ui->jvstrngrdMarkGroupGroups);
    return FGroupsModel->GroupAt(row) ? row : -1;
}

void TMarksPanel::Definirselecionadocomopadro1Click()
{
    const int row = SelectedGroupRow();
    if (!FOpen.Project() || row < 0)
        return;
    const TGroupsCommand::TStates before = TGroupsCommand::Snapshot(FOpen);
    FOpen.SetGroupDefault(FGroupsModel->GroupAt(row)->iName());
    FUndo.Push(new TGroupsCommand(FOpen, before, TGroupsCommand::Snapshot(FOpen), tr("grupo padrão")));
    ui->jvstrngrdMarkGroupGroups->selectRow(row - 1);
}

void TMarksPanel::ApagarGrupo1Click()
{
    const int row = SelectedGroupRow();
    if (!FOpen.Project() || row < 0)
        return;
    TMarkGroup *group = FGroupsModel->GroupAt(row);
    const TGroupsCommand::TStates before = TGroupsCommand::Snapshot(FOpen);
    FOpen.SetGroupDeleted(group, !group->isDeleted());
    FUndo.Push(new TGroupsCommand(FOpen, before, TGroupsCommand::Snapshot(FOpen),
                                  (group->isDeleted() ? tr("apagar o grupo \"%1\"") : tr("recuperar o grupo \"%1\""))
                                      .arg(group->iName())));
    ui->jvstrngrdMarkGroupGroups->selectRow(row - 1);
}

void TMarksPanel::Removeritens1Click()
{
    TMarkProject *project = FOpen.Project();
    const int row = SelectedGroupRow();
    if (!project || row < 0)
        return;
    const QString name = FGroupsModel->GroupAt(row)->iName();
    TfrmRemoveGroupItens dialog(this);
    dialog.SetItems(FGroupsModel->GroupAt(row)->iMarks());
    const TQuestionGuard question(this, FOpen);
    dialog.exec();
    // The group is looked up again: the dialog's event loop may have changed the project.
    if (!question.Holds())
        return;
    TMarkGroup *group = FOpen.FindGroup(name);
    if (!group)
        return;
    const TGroupsCommand::TStates before = TGroupsCommand::Snapshot(FOpen);
    FOpen.SetGroupMembers(group, dialog.UncheckedItems());
    FUndo.Push(new TGroupsCommand(FOpen, before, TGroupsCommand::Snapshot(FOpen),
                                  tr("itens do grupo \"%1\"").arg(name)));
    FGroupItensModel->SetGroup(group);
}

// ---------------------------------------------------------------------------------------------
// Selection of marks for groups

bool TMarksPanel::AnyMarkSelected() const
{
    return FMarksModel->AnySelected();
}

void TMarksPanel::Selecionartodas1Click()
{
    if (OpenProject())
        FMarksModel->SetAllSelected(true);
}

void TMarksPanel::Desselecionartodas1Click()
{
    if (OpenProject())
        FMarksModel->SetAllSelected(false);
}

void TMarksPanel::Selecionaralgumas1Click()
{
    TMarkProject *project = OpenProject();
    if (!project)
        return;
    project->GetMarcas();
    TfrmSelectSome dialog(this);
    dialog.SetItems(project->iMarcas());
    const TQuestionGuard question(this, FOpen);
    dialog.exec();
    if (!question.Holds())
        return;
    const QStringList checked = dialog.CheckedItems();
    if (checked.isEmpty())
        return;
    const QSet<QString> names(checked.cbegin(), checked.cend());
    for (int row = 1; row < FMarksModel->RowCount() - 1; ++row)
        if (names.contains(FMarksModel->Cell(TMarksModel::kName, row)))
            FMarksModel->SetSelected(row, true);
}

// ---------------------------------------------------------------------------------------------
// Reordering the marks grid

void TMarksPanel::MoveMarkRow(int aFrom, int aTo)
{
    FMarksModel->MoveRow(aFrom, aTo);
}
