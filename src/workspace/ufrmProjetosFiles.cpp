#include "ufrmProjetosFiles.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosFiles.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"

TFilesPanel::TFilesPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TFilesPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    Retranslate();
}

TFilesPanel::~TFilesPanel() = default;

void TFilesPanel::Retranslate()
{
    ui->retranslateUi(this);
}

void TFilesPanel::ShowAllFiles()
{
}

void TFilesPanel::FindFileAgain(const QString &aFile)
{
    Q_UNUSED(aFile)
}
