// Groups of marks: inserting a group from the selected marks, the groups grid and its menu, a
// group's items and their removal, the selection of marks in the marks grid, and moving rows of
// the marks grid by dragging.
#include "ufrmProjetosMarks.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>

#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "ui_ufrmProjetos.h"
#include "ui_ufrmProjetosMarks.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmSelectSome.h"

namespace {
constexpr int kStatusColumn = 0;
constexpr int kMarkNameColumn = 2;
constexpr int kGroupNameColumn = 2;
const QString kSelecionada = QStringLiteral("Selecionada");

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

int SelectedRow(const QTableView *aView)
{
    const QModelIndex index = aView->currentIndex();
    return index.isValid() ? TGridModel::GridRow(index) : -1;
}
} // namespace

void TMarksPanel::SetupGroups()
{
    connect(ui->btnMarkGroupAdd, &QPushButton::clicked, this, &TMarksPanel::btnMarkGroupAddClick);
    connect(ui->jvstrngrdMarkGroupGroups, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &aIndex) { jvstrngrdMarkGroupGroupsClick(TGridModel::GridRow(aIndex)); });
    // Moving through the groups with the keyboard shows their items as a click does.
    connect(ui->jvstrngrdMarkGroupGroups->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &aIndex) { jvstrngrdMarkGroupGroupsClick(TGridModel::GridRow(aIndex)); });
    connect(ui->jvstrngrdMarkGroupGroups, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &aIndex) {
        const QString name = FGroupsModel->Cell(kGroupNameColumn, TGridModel::GridRow(aIndex));
        if (!name.isEmpty() && FWorkspace->Player())
            FWorkspace->Player()->PlayGroup(name);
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
    TMarkProject *project = OpenProject();
    const QString name = ui->edtMarkGroupName->text();
    if (!project || name.isEmpty())
        return;
    TMarkGroup *group = nullptr;
    for (int i = 0; i < project->iCountGroups() && !group; ++i)
        if (project->MarkGroupAt(i)->iName() == name) {
            project->GetMarkGroup(i);
            group = project->iMarkGroup();
        }
    if (!AnyMarkSelected())
        return;
    if (!group)
        group = project->InsertMarkGroup(name);
    group->setiDefault(ui->chkGrupoDefault->isChecked());
    QStringList members;
    for (int row = 1; row < FMarksModel->RowCount() - 1; ++row)
        if (FMarksModel->Cell(kStatusColumn, row) == kSelecionada)
            members << FMarksModel->Cell(kMarkNameColumn, row);
    group->PutMarks(members);
    project->GetGroups();
    GroupsShow(*project);
    FWorkspace->ClearControls(QStringLiteral("MarkGroupIns"));
}

void TMarksPanel::GroupsShow(const TMarkProject &aProject)
{
    if (aProject.iCountGroups() == 0)
        return;
    FWorkspace->ClearControls(QStringLiteral("MarkGroups"));
    QList<QStringList> rows;
    rows.reserve(aProject.iCountGroups());
    for (int i = 0; i < aProject.iCountGroups(); ++i) {
        const TMarkGroup *group = aProject.MarkGroupAt(i);
        rows.append({group->isDeleted() ? tr("Deletado") : QString(),
                     group->iDefault() ? tr("Padrão") : QString(), group->iName()});
    }
    FGroupsModel->AppendRows(rows);
}

void TMarksPanel::jvstrngrdMarkGroupGroupsClick(int aRow)
{
    FWorkspace->ClearControls(QStringLiteral("MarkGroupItens"));
    const QString name = aRow >= 1 ? FGroupsModel->Cell(kGroupNameColumn, aRow) : QString();
    if (!name.isEmpty())
        GroupItemsShow(name);
    ui->edtMarkGroupName->setText(name);
}

bool TMarksPanel::ShowGroup(const QString &aName)
{
    const int row = FGroupsModel->FindName(kGroupNameColumn, aName);
    if (row < 1)
        return false;
    FWorkspace->Form()->pgcEdit->setCurrentWidget(FWorkspace->Form()->tsMarcas);
    ui->pgcMarcasEGrupos->setCurrentWidget(ui->tsListaMarcasGrupos);
    ui->pgcMarkGroupItens->setCurrentWidget(ui->tsMarcasDoGrupo);
    const QModelIndex index = FGroupsModel->index(row - 1, kGroupNameColumn);
    ui->jvstrngrdMarkGroupGroups->setCurrentIndex(index);
    ui->jvstrngrdMarkGroupGroups->selectRow(row - 1);
    ui->jvstrngrdMarkGroupGroups->scrollTo(index);
    jvstrngrdMarkGroupGroupsClick(row);
    return true;
}

void TMarksPanel::GroupItemsShow(const QString &aGroupName)
{
    FWorkspace->ClearControls(QStringLiteral("MarkGroupItens"));
    TMarkProject *project = FWorkspace->iMarkProject();
    if (!project || !project->GetMarkGroup(aGroupName))
        return;
    QList<QStringList> rows;
    for (const QString &member : project->iMarkGroup()->iMarks())
        rows.append({member});
    FGroupItensModel->AppendRows(rows);
}

int TMarksPanel::SelectedGroupRow() const
{
    const int row = SelectedRow(ui->jvstrngrdMarkGroupGroups);
    if (row < 1 || FGroupsModel->Cell(kGroupNameColumn, row).isEmpty())
        return -1;
    return row;
}

void TMarksPanel::Definirselecionadocomopadro1Click()
{
    TMarkProject *project = FWorkspace->iMarkProject();
    const int row = SelectedGroupRow();
    if (!project || row < 0)
        return;
    project->SetMarkGroupDefault(FGroupsModel->Cell(kGroupNameColumn, row));
    GroupsShow(*project);
    ui->jvstrngrdMarkGroupGroups->selectRow(row - 1);
}

void TMarksPanel::ApagarGrupo1Click()
{
    TMarkProject *project = FWorkspace->iMarkProject();
    const int row = SelectedGroupRow();
    if (!project || row < 0 || !project->GetMarkGroup(FGroupsModel->Cell(kGroupNameColumn, row)))
        return;
    TMarkGroup *group = project->iMarkGroup();
    group->Delete(!group->isDeleted());
    FGroupsModel->SetCell(kStatusColumn, row, group->isDeleted() ? tr("Deletado") : QString());
}

void TMarksPanel::Removeritens1Click()
{
    TMarkProject *project = FWorkspace->iMarkProject();
    const int row = SelectedGroupRow();
    if (!project || row < 0)
        return;
    const QString name = FGroupsModel->Cell(kGroupNameColumn, row);
    if (!project->GetMarkGroup(name))
        return;
    TfrmRemoveGroupItens dialog(FWorkspace);
    dialog.SetItems(project->iMarkGroup()->iMarks());
    dialog.exec();
    // The group is looked up again: the dialog's event loop may have changed the project.
    TMarkProject *now = FWorkspace->iMarkProject();
    if (now != project || !project->GetMarkGroup(name))
        return;
    project->iMarkGroup()->PutMarks(dialog.UncheckedItems());
    GroupItemsShow(name);
}

// ---------------------------------------------------------------------------------------------
// Selection of marks for groups

bool TMarksPanel::AnyMarkSelected() const
{
    for (int row = 1; row < FMarksModel->RowCount() - 1; ++row)
        if (FMarksModel->Cell(kStatusColumn, row) == kSelecionada)
            return true;
    return false;
}

void TMarksPanel::Selecionartodas1Click()
{
    if (!OpenProject())
        return;
    for (int row = 1; row < FMarksModel->RowCount() - 1; ++row)
        if (!FMarksModel->Cell(kMarkNameColumn, row).isEmpty())
            FMarksModel->SetCell(kStatusColumn, row, kSelecionada);
}

void TMarksPanel::Desselecionartodas1Click()
{
    if (!OpenProject())
        return;
    for (int row = 1; row < FMarksModel->RowCount() - 1; ++row)
        if (!FMarksModel->Cell(kMarkNameColumn, row).isEmpty())
            FMarksModel->SetCell(kStatusColumn, row, QString());
}

void TMarksPanel::Selecionaralgumas1Click()
{
    TMarkProject *project = OpenProject();
    if (!project)
        return;
    project->GetMarcas();
    TfrmSelectSome dialog(FWorkspace);
    dialog.SetItems(project->iMarcas());
    dialog.exec();
    const QStringList checked = dialog.CheckedItems();
    if (checked.isEmpty())
        return;
    const QSet<QString> names(checked.cbegin(), checked.cend());
    for (int row = 1; row < FMarksModel->RowCount() - 1; ++row)
        if (names.contains(FMarksModel->Cell(kMarkNameColumn, row)))
            FMarksModel->SetCell(kStatusColumn, row, kSelecionada);
}

// ---------------------------------------------------------------------------------------------
// Reordering the marks grid

void TMarksPanel::MoveMarkRow(int aFrom, int aTo)
{
    const int last = FMarksModel->RowCount() - 2;
    if (aFrom < 1 || aFrom > last || aTo < 1 || aTo > last || aFrom == aTo)
        return;
    const QStringList moving = FMarksModel->Row(aFrom);
    const int step = aTo > aFrom ? 1 : -1;
    for (int row = aFrom; row != aTo; row += step) {
        const QStringList next = FMarksModel->Row(row + step);
        for (int col = 0; col < FMarksModel->ColCount(); ++col)
            FMarksModel->SetCell(col, row, next.value(col));
    }
    for (int col = 0; col < FMarksModel->ColCount(); ++col)
        FMarksModel->SetCell(col, aTo, moving.value(col));
}
