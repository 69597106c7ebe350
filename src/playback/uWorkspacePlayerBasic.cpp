#include "uWorkspacePlayerBasic.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "platform/uMediaEngine.h"
#include "platform/uVideoSurface.h"
#include "platform/uVlcMediaEngine.h"

namespace {
// A function-local static is built at the first call, so SetFactory may run even while other
// static objects are being set up.
TWorkspacePlayer::TFactory &Factory()
{
    static TWorkspacePlayer::TFactory factory;
    return factory;
}
}

void TWorkspacePlayer::SetFactory(TFactory aFactory)
{
    Factory() = std::move(aFactory);
}

TMarkProject *TWorkspacePlayer::PlayedProject() const
{
    // No excerpts play here.
    return nullptr;
}

void TWorkspacePlayer::SeekFromEditor(qint32 aMs)
{
    if (TMediaEngine *engine = Engine())
        engine->SetTime(aMs);
}

bool TWorkspacePlayer::PlayChosenFile(const QString &aFullPath, const QStringList &aFileLines,
                                      TChosenFileDone aDone)
{
    Q_UNUSED(aFileLines)
    const QFileInfo info(aFullPath);
    TChosenFileResult result = cfOtherFile;
    if (IsVideoFile(aFullPath) || IsAudioFile(aFullPath)) {
        SetVideoVisible(IsVideoFile(aFullPath));
        result = PlayAndPause(aFullPath) ? cfMediaLoaded : cfMediaFailed;
        if (result == cfMediaFailed) {
            ShowMessage(tr("Não foi possível reproduzir(abrir) o arquivo."));
            MyException().SetiLogString(QStringLiteral("Não foi possivel reproduzir(abrir) o arquivo."));
        }
    } else if (IsMarkFile(aFullPath)) {
        result = cfMarkToOpen;
    } else {
        ShellOpen(aFullPath); // a document, never run as a program
    }
    if (aDone)
        aDone(result);
    return true;
}

void TWorkspacePlayer::Pause()
{
    if (TMediaEngine *engine = Engine())
        engine->Pause();
}

void TWorkspacePlayer::Resume()
{
    if (TMediaEngine *engine = Engine())
        engine->Resume();
}

void TWorkspacePlayer::NextFrame()
{
    if (TMediaEngine *engine = Engine())
        engine->NextFrame();
}

void TWorkspacePlayer::PrevFrame()
{
    if (TMediaEngine *engine = Engine())
        engine->SetTime(qMax(0, engine->GetTime() - 100));
}

void TWorkspacePlayer::FrameBack()
{
    if (TMediaEngine *engine = Engine())
        engine->PrevFrame();
}

void TWorkspacePlayer::SeekTo(qint32 aMs)
{
    if (TMediaEngine *engine = Engine())
        engine->SetTime(aMs);
}

TWorkspacePlayer *TWorkspacePlayer::Create(QWidget *aParent)
{
    if (Factory())
        return Factory()(aParent);
    auto *surface = new TVideoSurface;
    auto *engine = new TVlcMediaEngine(surface);
    return new TWorkspacePlayerBasic(engine, surface, aParent);
}

TWorkspacePlayerBasic::TWorkspacePlayerBasic(TMediaEngine *aEngine, QWidget *aSurface, QObject *aParent)
    : TWorkspacePlayer(aParent), FEngine(aEngine), FSurface(aSurface)
{
    FEngine->setParent(this);
    connect(FEngine, &TMediaEngine::TimeChanged, this, &TWorkspacePlayer::PositionChanged);
    connect(FEngine, &TMediaEngine::LengthChanged, this, &TWorkspacePlayer::LengthChanged);
    connect(FEngine, &TMediaEngine::EndReached, this, &TWorkspacePlayer::MediaEnded);
}

// Deleting a child also takes it off its parent's list, so QObject does not delete the engine a
// second time.
TWorkspacePlayerBasic::~TWorkspacePlayerBasic()
{
    // The engine goes before the surface it renders on (the panel belongs to the window).
    delete FEngine;
    FEngine = nullptr;
}

QWidget *TWorkspacePlayerBasic::PlayerPanel()
{
    if (FPanel)
        return FPanel;
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlBaseDisplay"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    FFileName = new QLabel(panel);
    FFileName->setObjectName(QStringLiteral("pnlFileName"));
    FFileName->setToolTip(tr("Pasta e Nome do arquivo de mídia sendo executado"));
    FFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(FFileName);
    if (FSurface) {
        FSurface->setParent(panel);
        layout->addWidget(FSurface, 1);
    } else {
        // Without a surface the stretch takes up the free height and keeps the file name at the
        // top.
        layout->addStretch(1);
    }
    FPanel = panel;
    return panel;
}

bool TWorkspacePlayerBasic::PlayAndPause(const QString &aMediaFile)
{
    // There is no label until PlayerPanel has run. The name is set before Play, so a refused
    // file's name stays shown.
    if (FFileName)
        FFileName->setText(aMediaFile);
    if (!FEngine->Play(aMediaFile))
        return false;
    FEngine->Pause();
    return true;
}

void TWorkspacePlayerBasic::SetVideoVisible(bool aVisible)
{
    if (FSurface)
        FSurface->setVisible(aVisible);
}

void TWorkspacePlayerBasic::Stop()
{
    FEngine->Stop();
}

bool TWorkspacePlayerBasic::IsPlaying() const
{
    return FEngine->IsPlaying();
}

int TWorkspacePlayerBasic::Volume() const
{
    return FEngine->GetAudioVolume();
}

void TWorkspacePlayerBasic::SetVolume(int aVolume)
{
    // A volume of -1 stands for one that could not be told; handing it back leaves the engine's
    // volume as it is.
    if (aVolume >= 0)
        FEngine->SetAudioVolume(aVolume);
}
