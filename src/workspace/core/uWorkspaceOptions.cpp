#include "uWorkspaceOptions.h"

#include "common/uMyIniFile.h"
#include "playback/core/uPlayerLogic.h"

namespace {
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
const QString kContextoAntes = QStringLiteral("ContextoAntes");
const QString kContextoDepois = QStringLiteral("ContextoDepois");
const QString kVelocidade = QStringLiteral("Velocidade");
constexpr int kMinWait = 1;
constexpr int kMaxWait = 5;
}

TWorkspaceOptions::TWorkspaceOptions(const QString &aFileName, QObject *aParent)
    : QObject(aParent), FIni(std::make_unique<TMyIniFile>(aFileName))
{
}

TWorkspaceOptions::~TWorkspaceOptions() = default;

QString TWorkspaceOptions::FileName() const
{
    return FIni->FileName();
}

template <typename T> void TWorkspaceOptions::Set(T &aField, T aValue)
{
    if (aField == aValue)
        return;
    aField = aValue;
    if (FReading)
        FChangedWhileReading = true;
    else
        emit changed();
}

void TWorkspaceOptions::Read()
{
    FIni = std::make_unique<TMyIniFile>(FIni->FileName());
    const TMyIniFile &ini = *FIni;
    FReading = true;
    FChangedWhileReading = false;
    SetPlayerTocar(ini.ReadInteger(kConfig, kArquivoPlayerTocar, FPlayerTocar));
    SetPlayerExpandVideo(ini.ReadBool(kConfig, kPlayerExpandVideo, FPlayerExpandVideo));
    SetArquivoFindFile(ini.ReadBool(kConfig, kArquivoFindFile, FArquivoFindFile));
    SetProjectAutoOpen(ini.ReadBool(kConfig, kProjectAutoOpen, FProjectAutoOpen));
    SetProjectSaveAlways(ini.ReadBool(kConfig, kProjectSaveAlways, FProjectSaveAlways));
    SetMarkTrechoAnterior(ini.ReadBool(kConfig, kMarkTrechoAnterior, FMarkTrechoAnterior));
    SetPointNoteTrechoAnterior(ini.ReadBool(kConfig, kPointNoteTrechoAnterior, FPointNoteTrechoAnterior));
    if (ini.ValueExists(kConfig, kVolume))
        SetVolume(ini.ReadInteger(kConfig, kVolume, kDefaultVolume));
    SetWaitSetToResolve(ini.ReadInteger(kConfig, kWaitSetToResolve, FWaitSetToResolve));
    SetContextoAntes(ini.ReadInteger(kConfig, kContextoAntes, FContextoAntes));
    SetContextoDepois(ini.ReadInteger(kConfig, kContextoDepois, FContextoDepois));
    SetVelocidade(ini.ReadFloat(kConfig, kVelocidade, FVelocidade));
    FReading = false;
    if (FChangedWhileReading)
        emit changed();
}

bool TWorkspaceOptions::Write(QString *aError)
{
    TMyIniFile &ini = *FIni;
    ini.WriteInteger(kConfig, kArquivoPlayerTocar, FPlayerTocar);
    ini.WriteBool(kConfig, kPlayerExpandVideo, FPlayerExpandVideo);
    ini.WriteBool(kConfig, kArquivoFindFile, FArquivoFindFile);
    ini.WriteBool(kConfig, kProjectAutoOpen, FProjectAutoOpen);
    ini.WriteBool(kConfig, kProjectSaveAlways, FProjectSaveAlways);
    ini.WriteBool(kConfig, kMarkTrechoAnterior, FMarkTrechoAnterior);
    ini.WriteBool(kConfig, kPointNoteTrechoAnterior, FPointNoteTrechoAnterior);
    ini.WriteInteger(kConfig, kVolume, FVolume >= 0 ? FVolume : kDefaultVolume);
    ini.WriteInteger(kConfig, kWaitSetToResolve, FWaitSetToResolve);
    // The context and the speed are written once they leave their defaults (or the file has
    // them), so the file of a user who never used them stays as it was.
    if (FContextoAntes != 0 || ini.ValueExists(kConfig, kContextoAntes))
        ini.WriteInteger(kConfig, kContextoAntes, FContextoAntes);
    if (FContextoDepois != 0 || ini.ValueExists(kConfig, kContextoDepois))
        ini.WriteInteger(kConfig, kContextoDepois, FContextoDepois);
    if (FVelocidade != 1.0 || ini.ValueExists(kConfig, kVelocidade))
        ini.WriteFloat(kConfig, kVelocidade, FVelocidade);
    return ini.UpdateFile(aError);
}

void TWorkspaceOptions::SetPlayerTocar(int aIndex)
{
    if (aIndex >= 0 && aIndex <= 2)
        Set(FPlayerTocar, aIndex);
}

void TWorkspaceOptions::SetPlayerExpandVideo(bool aOn) { Set(FPlayerExpandVideo, aOn); }
void TWorkspaceOptions::SetArquivoFindFile(bool aOn) { Set(FArquivoFindFile, aOn); }
void TWorkspaceOptions::SetProjectAutoOpen(bool aOn) { Set(FProjectAutoOpen, aOn); }
void TWorkspaceOptions::SetProjectSaveAlways(bool aOn) { Set(FProjectSaveAlways, aOn); }
void TWorkspaceOptions::SetMarkTrechoAnterior(bool aOn) { Set(FMarkTrechoAnterior, aOn); }
void TWorkspaceOptions::SetPointNoteTrechoAnterior(bool aOn) { Set(FPointNoteTrechoAnterior, aOn); }

void TWorkspaceOptions::SetVolume(int aVolume)
{
    Set(FVolume, qBound(0, aVolume, 100));
}

void TWorkspaceOptions::SetWaitSetToResolve(int aSeconds)
{
    Set(FWaitSetToResolve, qBound(kMinWait, aSeconds, kMaxWait));
}

void TWorkspaceOptions::SetContextoAntes(int aMs)
{
    Set(FContextoAntes, qBound(0, aMs, kMaxContext));
}

void TWorkspaceOptions::SetContextoDepois(int aMs)
{
    Set(FContextoDepois, qBound(0, aMs, kMaxContext));
}

void TWorkspaceOptions::SetVelocidade(double aRate)
{
    Set(FVelocidade, kPlayRates[PlayRateIndex(aRate)]);
}
