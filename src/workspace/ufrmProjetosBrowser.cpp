#include "ufrmProjetosBrowser.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosBrowser.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"

TFolderBrowserPanel::TFolderBrowserPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TFolderBrowserPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    FRecentFoldersModel = new TGridModel(QStringList(), 2, this);
    ui->stgRecentFolders->setModel(FRecentFoldersModel);
    ui->stgRecentFolders->verticalHeader()->hide();
    ui->stgRecentFolders->horizontalHeader()->setStretchLastSection(true);
    Retranslate();
}

TFolderBrowserPanel::~TFolderBrowserPanel() = default;

void TFolderBrowserPanel::Retranslate()
{
    ui->retranslateUi(this);
    FRecentFoldersModel->SetTitles({tr("Pasta"), tr("Nome")});
}
