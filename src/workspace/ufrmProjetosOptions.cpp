// The workspace options ("ConfigMark.ini") and the save keys.
#include "ufrmProjetos.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>

#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "platform/uGlobalHotKey.h"
#include "playback/uWorkspacePlayer.h"
#include "ui_ufrmProjetosConfig.h"
#include "ui_ufrmProjetosProject.h"
#include "workspace/ufrmProjetosConfig.h"
#include "workspace/ufrmProjetosProject.h"

namespace {
// Section of the ini file that holds the keys below, for reading and writing alike.
const QString kConfig = QStringLiteral("Config");
// Keys in the order they are written.
const QString kArquivoPlayerTocar = QStringLiteral("ArquivoPlayerTocar");
const QString kPlayerExpandVideo = QStringLiteral("PlayerExpandVideo");
const QString kArquivoFindFile = QStringLiteral("ArquivoFindFile");
const QString kProjectAutoOpen = QStringLiteral("ProjectAutoOpen");
const QString kProjectSaveAlways = QStringLiteral("ProjectSaveAlways");
const QString kMarkTrechoAnterior = QStringLiteral("MarkTrechoAnterior");
const QString kPointNoteTrechoAnterior = QStringLiteral("PointNoteTrechoAnterior");
const QString kVolume = QStringLiteral("Volume");
const QString kWaitSetToResolve = QStringLiteral("WaitSetToResolve");
constexpr int kDefaultVolume = 100; // written while the player cannot tell its volume
}

// A missing key leaves its control as designed.
void TfrmProjetos::ConfigRead()
{
    // Without an ini object nothing is loaded, and both the controls and the player stay as they
    // are.
    if (!FIniConfig)
        return;
    const TMyIniFile &ini = *FIniConfig;
    auto &c = *FConfig->ui;
    // The box's present state goes in as the default, so a key that is not in the file sets the
    // box to what it already shows.
    auto readBool = [&ini](const QString &aKey, QCheckBox *aBox) {
        aBox->setChecked(ini.ReadBool(kConfig, aKey, aBox->isChecked()));
    };
    FConfig->SetPlayerTocarIndex(ini.ReadInteger(kConfig, kArquivoPlayerTocar, FConfig->PlayerTocarIndex()));
    readBool(kPlayerExpandVideo, c.chkArquivoPlayerExpandVideo);
    readBool(kArquivoFindFile, c.chkArquivoFindFile);
    readBool(kProjectAutoOpen, c.chkProjectAutoOpen);
    readBool(kProjectSaveAlways, c.chkProjectSaveAlways);
    readBool(kMarkTrechoAnterior, c.chkMarkTrechoAnterior);
    readBool(kPointNoteTrechoAnterior, c.chkPointNoteTrechoAnterior);
    // The volume is touched only when the file holds one; otherwise the player keeps its own
    // instead of jumping to 100. Stored values are forced into 0 to 100: 150 becomes 100 and -5
    // becomes 0.
    if (FPlayer && ini.ValueExists(kConfig, kVolume))
        FPlayer->SetVolume(qBound(0, ini.ReadInteger(kConfig, kVolume, kDefaultVolume), 100));
    c.seEspera->setValue(ini.ReadInteger(kConfig, kWaitSetToResolve, c.seEspera->value()));
    // Comes after the index was restored above; earlier, the player would be given the mode from
    // before the file was read.
    if (FPlayer)
        FPlayer->SetFolderMode(FConfig->PlayerTocarIndex());
}

// Writes every key in its order, booleans as 1 and 0, and saves the file atomically; a failure is
// logged and the window goes on.
void TfrmProjetos::ConfigWrite()
{
    if (!FIniConfig)
        return;
    TMyIniFile &ini = *FIniConfig;
    const auto &c = *FConfig->ui;
    // A negative volume, or no player at all, means the volume is unknown. The value already in
    // the file is then written back, or 100 if there is none: with 60 stored and -1 from the
    // player, 60 is kept.
    int volume = FPlayer ? FPlayer->Volume() : -1;
    if (volume < 0)
        volume = ini.ReadInteger(kConfig, kVolume, kDefaultVolume);
    ini.WriteInteger(kConfig, kArquivoPlayerTocar, FConfig->PlayerTocarIndex());
    ini.WriteBool(kConfig, kPlayerExpandVideo, c.chkArquivoPlayerExpandVideo->isChecked());
    ini.WriteBool(kConfig, kArquivoFindFile, c.chkArquivoFindFile->isChecked());
    ini.WriteBool(kConfig, kProjectAutoOpen, c.chkProjectAutoOpen->isChecked());
    ini.WriteBool(kConfig, kProjectSaveAlways, c.chkProjectSaveAlways->isChecked());
    ini.WriteBool(kConfig, kMarkTrechoAnterior, c.chkMarkTrechoAnterior->isChecked());
    ini.WriteBool(kConfig, kPointNoteTrechoAnterior, c.chkPointNoteTrechoAnterior->isChecked());
    ini.WriteInteger(kConfig, kVolume, volume);
    ini.WriteInteger(kConfig, kWaitSetToResolve, c.seEspera->value());
    QString error;
    if (!ini.UpdateFile(&error))
        MyException().SetiLogString(QStringLiteral("ConfigMark.ini - %1").arg(error));
}

// Sets up two ways to save, a shortcut of the window and a global hot key, both ending in
// HotKeySave.
void TfrmProjetos::SetupKeys()
{
    // Ctrl+S while the window has the focus: most X servers keep Ctrl+Alt+F12 for themselves.
    FSaveShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // Keeps the shortcut to this window and its child widgets; while another top-level window has
    // the focus, Ctrl+S does not save from here.
    FSaveShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(FSaveShortcut, &QShortcut::activated, this, &TfrmProjetos::HotKeySave);

    FHotKey = new TGlobalHotKey(this);
    connect(FHotKey, &TGlobalHotKey::Activated, this, &TfrmProjetos::HotKeySave);
    // A refused registration is reported and the window goes on; Ctrl+S does not depend on it.
    if (!FHotKey->Register(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier))
        ShowMessage(tr("Erro ao programar Ctrl+Alt+F12"));
}

// False both when there is no hot key object and when its registration did not succeed.
bool TfrmProjetos::HotKeyRegistered() const
{
    return FHotKey && FHotKey->IsRegistered();
}

// Both keys obey the save button: while it is disabled they do nothing, so a rule that blocks
// saving needs to be put on the button alone.
void TfrmProjetos::HotKeySave()
{
    if (FProject->ui->btnadvglassProjectSave->isEnabled())
        ProjectSave();
}
