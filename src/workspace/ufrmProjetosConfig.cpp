#include "ufrmProjetosConfig.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include "ui_ufrmProjetosConfig.h"
#include "workspace/core/uWorkspaceOptions.h"

TConfigPanel::TConfigPanel(TWorkspaceOptions &aOptions, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TConfigPanel>()), FOptions(aOptions)
{
    ui->setupUi(this);
    Retranslate();
    ShowOptions();
    connect(&FOptions, &TWorkspaceOptions::changed, this, &TConfigPanel::ShowOptions);

    const QList<QPair<QCheckBox *, void (TWorkspaceOptions::*)(bool)>> boxes = {
        {ui->chkArquivoPlayerExpandVideo, &TWorkspaceOptions::SetPlayerExpandVideo},
        {ui->chkArquivoFindFile, &TWorkspaceOptions::SetArquivoFindFile},
        {ui->chkProjectAutoOpen, &TWorkspaceOptions::SetProjectAutoOpen},
        {ui->chkProjectSaveAlways, &TWorkspaceOptions::SetProjectSaveAlways},
        {ui->chkMarkTrechoAnterior, &TWorkspaceOptions::SetMarkTrechoAnterior},
        {ui->chkPointNoteTrechoAnterior, &TWorkspaceOptions::SetPointNoteTrechoAnterior}};
    for (const auto &[box, setter] : boxes)
        connect(box, &QCheckBox::toggled, &FOptions, setter);
    const QList<QRadioButton *> modes = {ui->rbTocarUm, ui->rbTocarSequencia, ui->rbTocarAleatorio};
    for (int i = 0; i < modes.size(); ++i)
        connect(modes[i], &QRadioButton::toggled, this, [this, i](bool aOn) {
            if (aOn)
                FOptions.SetPlayerTocar(i);
        });
    connect(ui->seEspera, &QSpinBox::valueChanged, &FOptions, &TWorkspaceOptions::SetWaitSetToResolve);
    connect(ui->seContextoAntes, &QSpinBox::valueChanged, &FOptions, &TWorkspaceOptions::SetContextoAntes);
    connect(ui->seContextoDepois, &QSpinBox::valueChanged, &FOptions, &TWorkspaceOptions::SetContextoDepois);
}

TConfigPanel::~TConfigPanel() = default;

void TConfigPanel::Retranslate()
{
    ui->retranslateUi(this);
}

void TConfigPanel::ShowFirstPages()
{
    ui->pgcConfigArquivosPlayer->setCurrentIndex(0);
    ui->pgcConfig->setCurrentIndex(0);
}

void TConfigPanel::ShowOptions()
{
    ui->chkArquivoPlayerExpandVideo->setChecked(FOptions.PlayerExpandVideo());
    ui->chkArquivoFindFile->setChecked(FOptions.ArquivoFindFile());
    ui->chkProjectAutoOpen->setChecked(FOptions.ProjectAutoOpen());
    ui->chkProjectSaveAlways->setChecked(FOptions.ProjectSaveAlways());
    ui->chkMarkTrechoAnterior->setChecked(FOptions.MarkTrechoAnterior());
    ui->chkPointNoteTrechoAnterior->setChecked(FOptions.PointNoteTrechoAnterior());
    switch (FOptions.PlayerTocar()) {
    case 1: ui->rbTocarSequencia->setChecked(true); break;
    case 2: ui->rbTocarAleatorio->setChecked(true); break;
    default: ui->rbTocarUm->setChecked(true); break;
    }
    ui->seEspera->setValue(FOptions.WaitSetToResolve());
    ui->seContextoAntes->setValue(FOptions.ContextoAntes());
    ui->seContextoDepois->setValue(FOptions.ContextoDepois());
}
