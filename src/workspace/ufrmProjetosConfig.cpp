#include "ufrmProjetosConfig.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>

#include "playback/uWorkspacePlayer.h"
#include "ui_ufrmProjetosConfig.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"

TConfigPanel::TConfigPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TConfigPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    Retranslate();
    // "Como tocar uma pasta" acts at once: the next end of a media follows the new mode.
    for (QRadioButton *button : {ui->rbTocarUm, ui->rbTocarSequencia, ui->rbTocarAleatorio})
        connect(button, &QRadioButton::clicked, this, [this] {
            if (TWorkspacePlayer *player = FWorkspace->Player())
                player->SetFolderMode(PlayerTocarIndex());
        });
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
