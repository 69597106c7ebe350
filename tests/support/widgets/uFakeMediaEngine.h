#pragma once

#include <QHash>
#include <QStringList>

#include "platform/uMediaEngine.h"

// A deterministic media engine for player tests. It never emits on its own: the test says which
// positions, lengths, ends and errors happen (Emit...), synchronously, and reads back every call
// the code under test made (Calls). The one exception mirrors the real engine: Stop() of a loaded
// media posts Stopped to the event loop instead of emitting it inside the call.
class TFakeMediaEngine : public TMediaEngine
{
    Q_OBJECT

public:
    explicit TFakeMediaEngine(QObject *aParent = nullptr);

    bool Play(const QString &aFileName) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    bool IsPlaying() const override { return FState == fsPlaying; }
    bool IsPaused() const override { return FState == fsPaused; }
    qint32 GetTime() const override { return FTime; }
    void SetTime(qint32 aMs) override;
    qint32 GetLength() const override { return FState == fsIdle ? 0 : FLength; }
    void NextFrame() override;
    bool TakeSnapshot(const QString &aFileName) override;
    QString GetMrl() const override { return FMrl; }
    int GetAudioVolume() const override { return FAudioVolume; }
    void SetAudioVolume(int aVolume) override;
    // "SetRate <rate>" and "PrevFrame" are recorded; a frame back moves FrameMs back.
    void SetRate(double aRate) override;
    void PrevFrame() override;
    bool PrevFrameExact() const override { return ExactFrames; }
    double FrameMs() const override { return FrameLength; }
    int TimeTickMs() const override { return TickMs; }
    // AudioTracks once the loaded file has played (a position was emitted), -1 before.
    int AudioTrackCount() const override { return FState == fsIdle || !FPlayed ? -1 : AudioTracks; }

    // Script. Lengths per file (by full path; DefaultLength otherwise); files whose Play fails;
    // whether a file has a picture (for NextFrame and TakeSnapshot; by default video extensions).
    QHash<QString, qint32> Lengths;
    qint32 DefaultLength = 10000;
    QStringList FailingFiles;
    qint32 FrameLength = 40;
    // As the real engine's: 0 (every position is emitted by the test).
    int TickMs = 0;
    // False: like libvlc, a frame back may show another picture (the player covers it).
    bool ExactFrames = true;
    // The sound tracks every file has.
    int AudioTracks = 1;

    // Delivery, as the real engine does on the user-interface thread. EmitTime also moves the
    // position; EmitEndReached and EmitError end the run (no longer playing).
    void EmitTime(qint32 aMs);
    void EmitLength(qint32 aMs);
    void EmitEndReached();
    void EmitError();
    void EmitStopped() { emit Stopped(); }
    void EmitClicked() { emit Clicked(); }
    void EmitDoubleClicked() { emit DoubleClicked(); }

    // Every operation called, in order: "Play <path>", "Pause", "Resume", "Stop", "SetTime <ms>",
    // "NextFrame", "TakeSnapshot <path>", "SetAudioVolume <v>". Queries are not recorded.
    QStringList Calls;
    QString FileName() const { return FFileName; }

private:
    enum TFakeState { fsIdle, fsPlaying, fsPaused, fsStopped, fsEnded };
    bool HasPicture() const;

    TFakeState FState = fsIdle;
    QString FFileName;
    QString FMrl;
    qint32 FTime = 0;
    qint32 FLength = 0;
    int FAudioVolume = -1;
    bool FPlayed = false; // a position was emitted since the file was loaded
};
