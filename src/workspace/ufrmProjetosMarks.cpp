#include "ufrmProjetosMarks.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosMarks.h"
#include "workspace/core/uGridModel.h"
#include "project/uMarks.h"
#include "workspace/ufrmProjetos.h"

#include <QHash>

TMarksPanel::TMarksPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TMarksPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    FGroupsModel = new TGridModel(QStringList(), 3, this);
    ui->jvstrngrdMarkGroupGroups->setModel(FGroupsModel);
    ui->jvstrngrdMarkGroupGroups->verticalHeader()->hide();
    ui->jvstrngrdMarkGroupGroups->horizontalHeader()->setStretchLastSection(true);
    FMarksModel = new TGridModel(QStringList(), 9, this);
    ui->jvstrngrdMarkMarks->setModel(FMarksModel);
    ui->jvstrngrdMarkMarks->verticalHeader()->hide();
    ui->jvstrngrdMarkMarks->horizontalHeader()->setStretchLastSection(true);
    FGroupItensModel = new TGridModel(QStringList(), 1, this);
    ui->jvstrngrdMarkGroupItens->setModel(FGroupItensModel);
    ui->jvstrngrdMarkGroupItens->verticalHeader()->hide();
    ui->jvstrngrdMarkGroupItens->horizontalHeader()->setStretchLastSection(true);
    Retranslate();
}

TMarksPanel::~TMarksPanel() = default;

void TMarksPanel::Retranslate()
{
    ui->retranslateUi(this);
    FGroupsModel->SetTitles({tr("Status"), tr("Default"), tr("Nome do Grupo")});
    FMarksModel->SetTitles({tr("Status"), tr("Track"), tr("Nome"), tr("Pos INI"), tr("Pos Fim"), tr("Time INI"), tr("TimeFim"), tr("Duração")});
    FGroupItensModel->SetTitles({tr("Nome da marca")});
}

namespace {
// Columns 1 to 7 of a mark's row; column 0 (the selection) stays as it is.
QStringList MarkCells(const TMark &aMark, const QString &aStatus)
{
    return {aStatus,
            QString::number(aMark.iTrack()),
            aMark.iNome(),
            QString::number(aMark.iPointIni()),
            QString::number(aMark.iPointFim()),
            aMark.iTimeIni(),
            aMark.iTimeFim(),
            aMark.iDuration(),
            QString()};
}
constexpr int kMarkNameColumn = 2;
}

void TMarksPanel::MarkGridPutAll(const TMarkProject &aProject)
{
    QList<QStringList> rows;
    QHash<QString, int> rowOfName; // lower-case name -> index in rows
    const int count = aProject.iCountMarks();
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const TMark *mark = aProject.MarkAt(i);
        if (!mark || mark->isDeleted())
            continue;
        const QString key = mark->iNome().toLower();
        const auto found = rowOfName.constFind(key);
        if (found != rowOfName.constEnd()) {
            rows[*found] = MarkCells(*mark, rows[*found].value(0));
            continue;
        }
        rowOfName.insert(key, int(rows.size()));
        rows.append(MarkCells(*mark, QString()));
    }
    FMarksModel->AppendRows(rows);
}

void TMarksPanel::MarkGridPut(const TMark &aMark, const QString &aOldName)
{
    if (aMark.isDeleted())
        return;
    const QString key = aOldName.isEmpty() ? aMark.iNome() : aOldName;
    const int row = FMarksModel->FindRow(kMarkNameColumn, key);
    if (row < 0) {
        FMarksModel->AppendRow(MarkCells(aMark, QString()));
        return;
    }
    const QStringList cells = MarkCells(aMark, QString());
    for (int col = 1; col <= 7; ++col)
        FMarksModel->SetCell(col, row, cells[col]);
}

void TMarksPanel::GroupsShow(const TMarkProject &aProject)
{
    if (aProject.iCountGroups() == 0)
        return;
    FGroupsModel->Clear();
    QList<QStringList> rows;
    for (int i = 0; i < aProject.iCountGroups(); ++i) {
        const TMarkGroup *group = aProject.MarkGroupAt(i);
        rows.append({QString(), group->iDefault() ? QStringLiteral("Padrão") : QString(), group->iName()});
    }
    FGroupsModel->AppendRows(rows);
}
