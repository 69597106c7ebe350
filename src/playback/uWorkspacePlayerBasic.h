#pragma once

#include <QPointer>

#include "playback/uWorkspacePlayer.h"

class QLabel;
class QVBoxLayout;

// The least a workspace player does: one media file loaded, played and paused, on a video surface
// with the file name above it. Play lists, groups and folder modes are left to the full player.
class TWorkspacePlayerBasic : public TWorkspacePlayer
{
    Q_OBJECT
public:
    // aEngine is owned from now on; aSurface (the video surface, may be null) goes into the panel.
    TWorkspacePlayerBasic(TMediaEngine *aEngine, QWidget *aSurface, QObject *aParent = nullptr);
    ~TWorkspacePlayerBasic() override;

    QWidget *PlayerPanel() override;
    TMediaEngine *Engine() const override { return FEngine; }
    bool PlayAndPause(const QString &aMediaFile) override;
    void SetVideoVisible(bool aVisible) override;
    void PlayGroup(const QString &) override {}
    void SeekToTrecho(int) override {}
    void Stop() override;
    bool IsPlaying() const override;
    void PutFolderModeAside() override {}
    void TakeBackFolderMode() override {}
    void SetFolderMode(int) override {}
    int Volume() const override;
    void SetVolume(int aVolume) override;

private:
    TMediaEngine *FEngine = nullptr;
    QPointer<QWidget> FPanel;
    QPointer<QWidget> FSurface;
    QLabel *FFileName = nullptr;
};
