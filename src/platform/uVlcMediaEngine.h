#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include <QPointer>
#include <QString>

#include "platform/uMediaEngine.h"
#include "platform/uVideoSurface.h"

struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_event_t;

// The media engine on libvlc 3. One libvlc instance serves the whole program; each engine owns one
// player bound to one video surface. libvlc raises its events on its own threads (and the time
// event of a seek on the caller's thread): each is posted to the user-interface thread and the
// signal is emitted from there, never from inside libvlc.
class TVlcMediaEngine : public TMediaEngine
{
    Q_OBJECT

public:
    // aSurface may be null: the player then renders nowhere (as it does on any platform that is
    // not X11, where libvlc runs with the dummy video output).
    explicit TVlcMediaEngine(TVideoSurface *aSurface, QObject *aParent = nullptr);
    ~TVlcMediaEngine() override;

    bool Play(const QString &aFileName) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    bool IsPlaying() const override;
    bool IsPaused() const override;
    qint32 GetTime() const override;
    void SetTime(qint32 aMs) override;
    qint32 GetLength() const override;
    void NextFrame() override;
    void PrevFrame() override;
    // libvlc's seek lands near the frame asked for, not on it (measured: up to three frames
    // early on an H.264 file with B-frames).
    bool PrevFrameExact() const override { return false; }
    double FrameMs() const override;
    void SetRate(double aRate) override;
    double GetRate() const override { return FRate; }
    int TimeTickMs() const override { return 250; }
    bool TakeSnapshot(const QString &aFileName) override;
    QString GetMrl() const override;
    int GetAudioVolume() const override;
    int AudioTrackCount() const override;
    void SetAudioVolume(int aVolume) override;

    TVideoSurface *Surface() const { return FSurface; }
    // The shared libvlc instance (created on first use; null when libvlc cannot start).
    static libvlc_instance_t *Instance();
    // True when libvlc renders into real X11 windows, false in the headless (dummy output) mode.
    static bool HasVideoOutput();

    // Measuring aid: called on the user-interface thread just before a signal is emitted, with the
    // moment libvlc raised the event. Empty by default.
    using TDeliveryProbe = std::function<void(std::chrono::steady_clock::time_point aRaisedAt)>;
    void SetDeliveryProbe(TDeliveryProbe aProbe) { FDeliveryProbe = std::move(aProbe); }

private:
    enum TEngineState { esIdle, esPlaying, esPaused, esStopped, esEnded, esError };

    static void OnVlcEvent(const libvlc_event_t *aEvent, void *aData);
    void Deliver(int aType, qint64 aValue, quint64 aGeneration, std::chrono::steady_clock::time_point aRaisedAt);
    bool Load(qint32 aStartMs);
    void BindSurface();
    bool IsTerminal() const;
    bool TimeSeen() const;
    qint64 EstimatedTime() const;
    void ClearStepping();
    void SeekPlayer(qint64 aMs);

    QPointer<TVideoSurface> FSurface;
    libvlc_media_player_t *FPlayer = nullptr;
    QString FFileName;
    QString FMrl;
    TEngineState FState = esIdle;
    // Bumped whenever a new run of the media starts or a run is stopped: events raised for an
    // older run are dropped when they reach the user-interface thread.
    std::atomic<quint64> FGeneration{0};
    // Bumped by every seek: a time event raised before it still reports the old position, so it
    // is dropped when it reaches the user-interface thread after the seek.
    std::atomic<quint64> FSeekCount{0};
    // Generation whose run libvlc has ended (end or error); read synchronously by IsPlaying, so a
    // caller that blocks the event loop still sees the end.
    std::atomic<quint64> FEndedGeneration{~quint64(0)};
    bool FStopSignalled = true;
    qint32 FStartTime = 0;          // position asked for before the run showed its first time
    bool FStartSeekPending = false; // FStartTime still to be applied
    qint32 FPendingTime = -1; // position asked for while nothing runs, used by the next Resume
    // Last time event and when libvlc raised it, to place the picture shown at a pause.
    qint64 FLastTime = 0;
    qint64 FLastReported = 0; // last position signalled
    bool FSeeked = true;      // a seek was asked since; the position may go back
    std::chrono::steady_clock::time_point FLastTimeAt{};
    qint64 FPausedAt = -1; // position of the picture held by a pause or a frame step; -1 none
    int FSteps = 0;        // frames stepped since FPausedAt
    mutable double FFrameMs = 0;
    double FRate = 1.0;
    TDeliveryProbe FDeliveryProbe;
};
