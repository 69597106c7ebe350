/*
 * Builds the projects page from its designer form and puts a grid model behind the table of
 * project names. Retranslate writes that model's title, so the constructor creates the model
 * before calling it.
 */
#include "ufrmProjetosProject.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosProject.h"
#include "workspace/core/uGridModel.h"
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
}

// Defined here, where the generated form class is complete, because the unique_ptr must be able to
// delete it.
TProjectPanel::~TProjectPanel() = default;

void TProjectPanel::Retranslate()
{
    ui->retranslateUi(this);
    FProjectNamesModel->SetTitles({tr("Nome do Projeto")});
}
