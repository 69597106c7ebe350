/*
 * Maps the three radio buttons for playing a folder to an index 0..2 and back, the index
 * ProjectDelete hands to the player, and sets the page's texts in the current language.
 */
#include "ufrmProjetosConfig.h"

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosConfig.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"

TConfigPanel::TConfigPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TConfigPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    Retranslate();
}

TConfigPanel::~TConfigPanel() = default;

void TConfigPanel::Retranslate()
{
    ui->retranslateUi(this);
}

int TConfigPanel::PlayerTocarIndex() const
{
    if (ui->rbTocarSequencia->isChecked())
        return 1;
    if (ui->rbTocarAleatorio->isChecked())
        return 2;
    // rbTocarUm is not tested: 0 is also the answer when no button is checked.
    return 0;
}

void TConfigPanel::SetPlayerTocarIndex(int aIndex)
{
    switch (aIndex) {
    case 0: ui->rbTocarUm->setChecked(true); break;
    case 1: ui->rbTocarSequencia->setChecked(true); break;
    case 2: ui->rbTocarAleatorio->setChecked(true); break;
    default: break;
    }
}
