// The workspace options ("ConfigMark.ini") and the save keys.
#include "ufrmProjetos.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "common/uDialogService.h"
#include "common/uException.h"
#include "platform/uGlobalHotKey.h"
#include "playback/uWorkspacePlayer.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/ufrmProjetosProject.h"

// A missing key keeps its default; the player takes the volume (when the file holds one), the
// folder play mode and the speed.
void TfrmProjetos::ConfigRead()
{
    FOptions->Read();
    if (FPlayer && FOptions->Volume() >= 0)
        FPlayer->SetVolume(FOptions->Volume());
    if (FPlayer) {
        FPlayer->SetFolderMode(FOptions->PlayerTocar());
        FPlayer->SetRate(FOptions->Velocidade());
    }
}

// The player's volume and speed into the options, then every key written atomically; a failure is logged
// and the window goes on.
void TfrmProjetos::ConfigWrite()
{
    const int volume = FPlayer ? FPlayer->Volume() : -1;
    if (volume >= 0)
        FOptions->SetVolume(volume);
    if (FPlayer)
        FOptions->SetVelocidade(FPlayer->Rate());
    QString error;
    if (!FOptions->Write(&error))
        MyException().SetiLogString(QStringLiteral("ConfigMark.ini - %1").arg(error));
}
void TfrmProjetos::SetupKeys()
{
    // Ctrl+S while the window has the focus: most X servers keep Ctrl+Alt+F12 for themselves.
    FSaveShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    FSaveShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(FSaveShortcut, &QShortcut::activated, this, &TfrmProjetos::HotKeySave);

    FHotKey = new TGlobalHotKey(this);
    connect(FHotKey, &TGlobalHotKey::Activated, this, &TfrmProjetos::HotKeySave);
    if (!FHotKey->Register(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier))
        ShowMessage(tr("Erro ao programar Ctrl+Alt+F12"));
}

// False both when there is no hot key object and when its registration did not succeed.
bool TfrmProjetos::HotKeyRegistered() const
{
    return FHotKey && FHotKey->IsRegistered();
}

void TfrmProjetos::HotKeySave()
{
    if (FProject->SaveEnabled())
        ProjectSave();
}
