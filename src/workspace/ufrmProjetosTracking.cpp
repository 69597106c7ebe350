#include "ufrmProjetosTracking.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosTracking.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"

TAcompanhaPanel::TAcompanhaPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TAcompanhaPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    FAcompanhaMarkModel = new TGridModel(QStringList(), 1, this);
    ui->jvstrngrdAcompanhaMark->setModel(FAcompanhaMarkModel);
    ui->jvstrngrdAcompanhaMark->verticalHeader()->hide();
    ui->jvstrngrdAcompanhaMark->horizontalHeader()->setStretchLastSection(true);
    FAcompanhaPNLinksModel = new TGridModel(QStringList(), 2, this);
    ui->jvstrngrdAcompanhaPNLinks->setModel(FAcompanhaPNLinksModel);
    ui->jvstrngrdAcompanhaPNLinks->verticalHeader()->hide();
    ui->jvstrngrdAcompanhaPNLinks->horizontalHeader()->setStretchLastSection(true);
    Retranslate();
}

TAcompanhaPanel::~TAcompanhaPanel() = default;

void TAcompanhaPanel::Retranslate()
{
    ui->retranslateUi(this);
    FAcompanhaMarkModel->SetTitles({tr("Nome da marca")});
    FAcompanhaPNLinksModel->SetTitles({tr("AutoOpen"), tr("Link")});
}
