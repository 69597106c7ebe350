#include "ufrmProjetosNotes.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosNotes.h"
#include "workspace/core/uGridModel.h"
#include "project/uMarks.h"
#include "workspace/ufrmProjetos.h"

#include <QHash>

TPointNotePanel::TPointNotePanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TPointNotePanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    FLinksModel = new TGridModel(QStringList(), 6, this);
    ui->jvstrngrdPointNoteLinks->setModel(FLinksModel);
    ui->jvstrngrdPointNoteLinks->verticalHeader()->hide();
    ui->jvstrngrdPointNoteLinks->horizontalHeader()->setStretchLastSection(true);
    FNotesModel = new TGridModel(QStringList(), 6, this);
    ui->jvstrngrdPointNoteALL->setModel(FNotesModel);
    ui->jvstrngrdPointNoteALL->verticalHeader()->hide();
    ui->jvstrngrdPointNoteALL->horizontalHeader()->setStretchLastSection(true);
    Retranslate();
}

TPointNotePanel::~TPointNotePanel() = default;

void TPointNotePanel::Retranslate()
{
    ui->retranslateUi(this);
    FLinksModel->SetTitles({tr("Status"), tr("AutoOpen"), tr("Tipo"), tr("Nome para exibição"), tr("Link"), tr("Marca")});
    FNotesModel->SetTitles({tr("Status"), tr("Nome para exibição"), tr("Pos INI"), tr("Pos Fim"), tr("Time INI"), tr("Time Fim")});
}

namespace {
QStringList NoteCells(const TPointNote &aNote, const QString &aStatus)
{
    return {aStatus,
            aNote.iName(),
            QString::number(aNote.iPointIni()),
            QString::number(aNote.iPointFim()),
            aNote.iTimeIni(),
            aNote.iTimeFim()};
}
constexpr int kNoteNameColumn = 1;
}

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
        const QString key = note->iName().toLower();
        const auto found = rowOfName.constFind(key);
        if (found != rowOfName.constEnd()) {
            rows[*found] = NoteCells(*note, rows[*found].value(0));
            continue;
        }
        rowOfName.insert(key, int(rows.size()));
        rows.append(NoteCells(*note, QString()));
    }
    FNotesModel->AppendRows(rows);
}

void TPointNotePanel::PointNoteGridPut(const TPointNote &aNote, const QString &aOldName)
{
    if (aNote.isDeleted())
        return;
    const QString key = aOldName.isEmpty() ? aNote.iName() : aOldName;
    const int row = FNotesModel->FindRow(kNoteNameColumn, key);
    if (row < 0) {
        FNotesModel->AppendRow(NoteCells(aNote, QString()));
        return;
    }
    const QStringList cells = NoteCells(aNote, QString());
    for (int col = 1; col <= 5; ++col)
        FNotesModel->SetCell(col, row, cells[col]);
}
