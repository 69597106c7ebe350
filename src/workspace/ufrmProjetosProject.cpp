#include "ufrmProjetosProject.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "ui_ufrmProjetosProject.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/ufrmCheckLinks.h"
#include "workspace/ufrmMarkExchange.h"
#include "workspace/ufrmProjetos.h"

TProjectPanel::TProjectPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TProjectPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    FProjectNamesModel = new TGridModel(QStringList(), 1, this);
    ui->jvstrngrdProjectNames->setModel(FProjectNamesModel);
    ui->jvstrngrdProjectNames->verticalHeader()->hide();
    ui->jvstrngrdProjectNames->horizontalHeader()->setStretchLastSection(true);
    Retranslate();

    // Exchange and link health of the open project, each in a dialog of its own.
    auto show = [](QDialog *aDialog) {
        aDialog->setAttribute(Qt::WA_DeleteOnClose);
        aDialog->open();
    };
    connect(ui->btnProjectExport, &QPushButton::clicked, this, [this, show] { show(new TfrmExportMarks(FWorkspace)); });
    connect(ui->btnProjectImport, &QPushButton::clicked, this, [this, show] { show(new TfrmImportMarks(FWorkspace)); });
    connect(ui->btnProjectCheckLinks, &QPushButton::clicked, this, [this, show] { show(new TfrmCheckLinks(FWorkspace)); });
    auto enable = [this] {
        const bool open = FWorkspace->iMarkProject() != nullptr;
        ui->btnProjectExport->setEnabled(open);
        ui->btnProjectCheckLinks->setEnabled(open);
        ui->btnProjectImport->setEnabled(FWorkspace->Open().IsOpenForEditing());
    };
    connect(&FWorkspace->Open(), &TOpenProject::projectReset, this, enable);
    connect(&FWorkspace->Open(), &TOpenProject::statusChanged, this, enable);
}

TProjectPanel::~TProjectPanel() = default;

void TProjectPanel::Retranslate()
{
    ui->retranslateUi(this);
    FProjectNamesModel->SetTitles({tr("Nome do Projeto")});
}
