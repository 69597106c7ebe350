#include "platform/uVlcMediaEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaObject>

#include <vlc/vlc.h>

#include "common/Util.h"
#include "platform/uVideoSurface.h"

namespace {

using TClockPoint = std::chrono::steady_clock::time_point;

// The events a player listens to.
const libvlc_event_e VlcEvents[] = {
    libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerStopped,
};

// Longest stretch a position is extrapolated from the last time event (libvlc raises one every
// 250 ms and sometimes skips one).
constexpr qint64 MaxExtrapolationMs = 500;

qint32 ClampMs(qint64 aMs)
{
    return qint32(std::clamp<qint64>(aMs, 0, std::numeric_limits<qint32>::max()));
}

// The program's one libvlc instance. Its video output is chosen once, from the platform the
// application runs on: real X11 windows under xcb, the dummy output everywhere else (with the
// offscreen platform a window id is fake and libvlc would crash drawing into it).
struct TVlcHolder {
    libvlc_instance_t *Instance = nullptr;
    bool Video = false;

    TVlcHolder()
    {
        Video = TVideoSurface::HasNativeOutput();
        QList<QByteArray> args = {
            "--quiet",
            "--no-xlib",
            "--no-osd",
            "--no-snapshot-preview",
            "--no-video-title-show",
            "--no-disable-screensaver",
            "--no-sub-autodetect-file",
            "--no-stats",
            Video ? "--vout=xcb_x11" : "--vout=dummy",
        };
        // Extra arguments for special set-ups (for example "--aout=dummy" on a machine without a
        // sound server), separated by blanks.
        const QByteArray extra = qgetenv("QUORVEL_VLC_ARGS");
        for (const QByteArray &arg : extra.split(' '))
            if (!arg.isEmpty())
                args.append(arg);
        std::vector<const char *> argv;
        for (const QByteArray &arg : args)
            argv.push_back(arg.constData());
        Instance = libvlc_new(int(argv.size()), argv.data());
        if (!Instance) {
            const char *error = libvlc_errmsg();
            AddLogLine(QStringLiteral("Não foi possível iniciar o libvlc: %1")
                           .arg(error ? QString::fromUtf8(error) : QStringLiteral("erro desconhecido")));
        }
    }
    ~TVlcHolder()
    {
        if (Instance)
            libvlc_release(Instance);
    }
};

TVlcHolder &Holder()
{
    static TVlcHolder holder;
    return holder;
}

} // namespace

libvlc_instance_t *TVlcMediaEngine::Instance()
{
    return Holder().Instance;
}

bool TVlcMediaEngine::HasVideoOutput()
{
    return Holder().Video;
}

TVlcMediaEngine::TVlcMediaEngine(TVideoSurface *aSurface, QObject *aParent)
    : TMediaEngine(aParent)
    , FSurface(aSurface)
{
    if (libvlc_instance_t *instance = Instance())
        FPlayer = libvlc_media_player_new(instance);
    if (FPlayer) {
        // The surface widget handles the mouse and the keyboard; libvlc's window must not take
        // them, so that clicks reach the widget.
        libvlc_video_set_key_input(FPlayer, 0);
        libvlc_video_set_mouse_input(FPlayer, 0);
        libvlc_event_manager_t *events = libvlc_media_player_event_manager(FPlayer);
        for (libvlc_event_e type : VlcEvents)
            libvlc_event_attach(events, type, &TVlcMediaEngine::OnVlcEvent, this);
    }
    if (aSurface) {
        connect(aSurface, &TVideoSurface::Clicked, this, &TMediaEngine::Clicked);
        connect(aSurface, &TVideoSurface::DoubleClicked, this, &TMediaEngine::DoubleClicked);
    }
}

TVlcMediaEngine::~TVlcMediaEngine()
{
    if (!FPlayer)
        return;
    // Once detached no callback runs any more (libvlc detaches under the lock it calls under);
    // events already posted are discarded with this object.
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(FPlayer);
    for (libvlc_event_e type : VlcEvents)
        libvlc_event_detach(events, type, &TVlcMediaEngine::OnVlcEvent, this);
    libvlc_media_player_stop(FPlayer);
    libvlc_media_player_release(FPlayer);
}

// Runs on a libvlc thread, or on the caller's thread for the time event of a seek. It must never
// wait for the user-interface thread: it only posts.
void TVlcMediaEngine::OnVlcEvent(const libvlc_event_t *aEvent, void *aData)
{
    auto *self = static_cast<TVlcMediaEngine *>(aData);
    const TClockPoint raisedAt = std::chrono::steady_clock::now();
    const quint64 generation = self->FGeneration.load();
    qint64 value = 0;
    switch (aEvent->type) {
    case libvlc_MediaPlayerTimeChanged:
        value = aEvent->u.media_player_time_changed.new_time;
        break;
    case libvlc_MediaPlayerLengthChanged:
        value = aEvent->u.media_player_length_changed.new_length;
        break;
    case libvlc_MediaPlayerEndReached:
    case libvlc_MediaPlayerEncounteredError:
        self->FEndedGeneration.store(generation);
        break;
    default:
        break;
    }
    const int type = aEvent->type;
    const quint64 seekCount = self->FSeekCount.load();
    QMetaObject::invokeMethod(
        self,
        [self, type, value, generation, seekCount, raisedAt] {
            // A position raised before the latest seek is stale.
            if (type == libvlc_MediaPlayerTimeChanged && seekCount != self->FSeekCount.load())
                return;
            self->Deliver(type, value, generation, raisedAt);
        },
        Qt::QueuedConnection);
}

void TVlcMediaEngine::Deliver(int aType, qint64 aValue, quint64 aGeneration, TClockPoint aRaisedAt)
{
    if (aGeneration != FGeneration.load())
        return; // raised for a run that has been stopped or replaced since
    if (FDeliveryProbe)
        FDeliveryProbe(aRaisedAt);
    switch (aType) {
    case libvlc_MediaPlayerTimeChanged:
        if (FStartSeekPending) {
            // The media has opened: now the position asked for before can be reached. Its own
            // time event follows; this one (near the beginning) is not reported.
            FStartSeekPending = false;
            if (FState == esPlaying || FState == esPaused) {
                ClearStepping();
                SeekPlayer(FStartTime);
                FLastTime = FStartTime;
                FLastTimeAt = std::chrono::steady_clock::now();
                break;
            }
        }
        // Playing never moves the position back by itself; libvlc does report 0 a few times just
        // before the end of some streams (Ogg). Only a seek may move it back.
        if (aValue < FLastReported && !FSeeked)
            break;
        FSeeked = false;
        FLastReported = aValue;
        FLastTime = aValue;
        FLastTimeAt = aRaisedAt;
        emit TimeChanged(ClampMs(aValue));
        break;
    case libvlc_MediaPlayerLengthChanged:
        emit LengthChanged(ClampMs(aValue));
        break;
    case libvlc_MediaPlayerEndReached:
        FState = esEnded;
        ClearStepping();
        emit EndReached();
        break;
    case libvlc_MediaPlayerEncounteredError:
        FState = esError;
        ClearStepping();
        emit EncounteredError();
        break;
    case libvlc_MediaPlayerStopped:
        // libvlc reports a stop after an end or an error as well; the signal comes once per run.
        if (FStopSignalled)
            break;
        FStopSignalled = true;
        emit Stopped();
        break;
    default:
        break;
    }
}

bool TVlcMediaEngine::Load(qint32 aStartMs)
{
    libvlc_instance_t *instance = Instance();
    if (!instance || !FPlayer || FFileName.isEmpty())
        return false;
    // Synchronous: when it returns the previous run raises nothing any more, and whatever it
    // raised is dropped by the new generation.
    libvlc_media_player_stop(FPlayer);
    FGeneration.fetch_add(1);
    FStopSignalled = false;
    FPendingTime = -1;
    FStartTime = aStartMs;
    FStartSeekPending = aStartMs > 0;
    FLastReported = 0;
    FSeeked = true;
    FLastTime = aStartMs;
    FLastTimeAt = TClockPoint{};
    FFrameMs = 0;
    ClearStepping();

    libvlc_media_t *media = libvlc_media_new_path(instance, QFile::encodeName(FFileName).constData());
    if (!media) {
        FState = esError;
        return false;
    }
    if (!FSurface && HasVideoOutput())
        libvlc_media_add_option(media, ":no-video"); // no surface: do not open a window of its own
    libvlc_media_player_set_media(FPlayer, media);
    if (char *mrl = libvlc_media_get_mrl(media)) {
        FMrl = QString::fromUtf8(mrl);
        libvlc_free(mrl);
    }
    libvlc_media_release(media);
    BindSurface();
    FState = esPlaying;
    if (libvlc_media_player_play(FPlayer) != 0) {
        FState = esError;
        return false;
    }
    // The rate belongs to the run: every new one gets the rate chosen.
    libvlc_media_player_set_rate(FPlayer, float(FRate));
    return true;
}

// The surface's native window can change when its widget moves to another top-level window, so
// it is bound again for every run.
void TVlcMediaEngine::BindSurface()
{
    if (FSurface && HasVideoOutput())
        libvlc_media_player_set_xwindow(FPlayer, FSurface->NativeWindowId());
}

// True once a time event of the current run has arrived (the media is open and runs).
bool TVlcMediaEngine::TimeSeen() const
{
    return FLastTimeAt != TClockPoint{} && !FStartSeekPending;
}

bool TVlcMediaEngine::IsTerminal() const
{
    return FEndedGeneration.load() == FGeneration.load();
}

bool TVlcMediaEngine::Play(const QString &aFileName)
{
    FFileName = aFileName;
    FMrl.clear();
    return Load(0);
}

void TVlcMediaEngine::Pause()
{
    if (!IsPlaying())
        return;
    FPausedAt = EstimatedTime();
    FSteps = 0;
    libvlc_media_player_set_pause(FPlayer, 1);
    FState = esPaused;
}

void TVlcMediaEngine::Resume()
{
    if (FState == esIdle)
        return;
    if (IsTerminal() || FState == esStopped || FState == esEnded || FState == esError) {
        Load(std::max<qint32>(FPendingTime, 0));
        return;
    }
    if (FState != esPaused)
        return;
    const qint64 stepped = FSteps > 0 ? GetTime() : -1;
    libvlc_media_player_set_pause(FPlayer, 0);
    if (FStartSeekPending && libvlc_media_player_get_state(FPlayer) == libvlc_Paused) {
        // Paused before it ever ran: the media is open, so the position can be set now.
        FStartSeekPending = false;
        SeekPlayer(FStartTime);
        FLastTime = FStartTime;
        FLastTimeAt = std::chrono::steady_clock::now();
    }
    // After frame steps libvlc's clock has gone on running: a plain resume would jump ahead.
    if (stepped >= 0) {
        SeekPlayer(stepped);
        FLastTime = stepped;
        FLastTimeAt = std::chrono::steady_clock::now();
    }
    ClearStepping();
    FState = esPlaying;
}

void TVlcMediaEngine::Stop()
{
    if (FState == esIdle || !FPlayer)
        return;
    const bool signalled = FStopSignalled;
    libvlc_media_player_stop(FPlayer);
    const quint64 generation = FGeneration.fetch_add(1) + 1;
    FState = esStopped;
    FPendingTime = -1;
    FLastTimeAt = TClockPoint{};
    ClearStepping();
    FStopSignalled = signalled;
    if (!signalled) {
        const TClockPoint now = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(
            this, [this, generation, now] { Deliver(libvlc_MediaPlayerStopped, 0, generation, now); },
            Qt::QueuedConnection);
    }
}

bool TVlcMediaEngine::IsPlaying() const
{
    return FState == esPlaying && !IsTerminal();
}

bool TVlcMediaEngine::IsPaused() const
{
    return FState == esPaused && !IsTerminal();
}

qint32 TVlcMediaEngine::GetTime() const
{
    if (FState == esIdle || !FPlayer)
        return 0;
    if (FPendingTime >= 0 && (IsTerminal() || FState != esPlaying))
        return FPendingTime;
    if (FState == esPaused && FPausedAt >= 0)
        return ClampMs(FPausedAt + qint64(FSteps * FrameMs() + 0.5));
    if (FStartSeekPending)
        return FStartTime;
    return ClampMs(libvlc_media_player_get_time(FPlayer));
}

// Moves libvlc's position; the time events raised before are stale from now on.
void TVlcMediaEngine::SeekPlayer(qint64 aMs)
{
    FSeeked = true;
    FSeekCount.fetch_add(1);
    libvlc_media_player_set_time(FPlayer, aMs);
}

void TVlcMediaEngine::SetTime(qint32 aMs)
{
    if (FState == esIdle || !FPlayer)
        return;
    aMs = std::max<qint32>(aMs, 0);
    if (IsTerminal() || FState == esStopped || FState == esEnded || FState == esError) {
        // Nothing runs: the next Resume starts there.
        FPendingTime = aMs;
        return;
    }
    if (!TimeSeen()) {
        // A seek before the media has opened is measured against libvlc's first guess of the
        // length (for an mp3 with a Xing header it sends the player straight to the end, and so
        // does ":start-time"): it is made when the first time event shows the media runs.
        FStartTime = aMs;
        FStartSeekPending = true;
        ClearStepping(); // a pause before the media opened reports the new position too
        return;
    }
    ClearStepping();
    // Raises a time event on this thread before it returns; OnVlcEvent only posts it.
    SeekPlayer(aMs);
    FLastTime = aMs;
    FLastTimeAt = std::chrono::steady_clock::now();
}

qint32 TVlcMediaEngine::GetLength() const
{
    if (FState == esIdle || !FPlayer)
        return 0;
    return ClampMs(libvlc_media_player_get_length(FPlayer));
}

void TVlcMediaEngine::NextFrame()
{
    if (!FPlayer || IsTerminal() || (FState != esPlaying && FState != esPaused))
        return;
    if (libvlc_media_player_has_vout(FPlayer) == 0)
        return; // no picture to step through
    if (FState == esPlaying) {
        FPausedAt = EstimatedTime();
        FSteps = 0;
    } else if (FPausedAt < 0) {
        FPausedAt = std::max<qint64>(libvlc_media_player_get_time(FPlayer), 0);
        FSteps = 0;
    }
    libvlc_media_player_next_frame(FPlayer);
    ++FSteps;
    FState = esPaused;
}

// libvlc has no step back. A seek while paused shows a picture near the new position (it is not
// always the frame asked for: PrevFrameExact); the position becomes the previous frame's own
// time, so further steps back and forth count from it exactly.
void TVlcMediaEngine::PrevFrame()
{
    if (!FPlayer || IsTerminal() || (FState != esPlaying && FState != esPaused))
        return;
    if (libvlc_media_player_has_vout(FPlayer) == 0)
        return; // no picture to step through
    if (FState == esPlaying)
        Pause();
    const double frame = FrameMs();
    // The frame on screen is the last one starting at or before the position (1 ms of slack for
    // a position rounded down from a frame's time).
    const qint64 shown = qint64(std::floor((double(GetTime()) + 1.0) / frame));
    const qint64 previous = std::max<qint64>(shown - 1, 0);
    const qint64 at = qint64(std::llround(double(previous) * frame));
    SeekPlayer(std::max<qint64>(at - qint64(frame / 3), 0));
    FLastTime = at;
    FLastTimeAt = std::chrono::steady_clock::now();
    FPausedAt = at;
    FSteps = 0;
    FState = esPaused;
}

void TVlcMediaEngine::SetRate(double aRate)
{
    if (aRate <= 0)
        return;
    // Keep the extrapolated position continuous across the change.
    if (FState == esPlaying && FLastTimeAt != TClockPoint{}) {
        FLastTime = EstimatedTime();
        FLastTimeAt = std::chrono::steady_clock::now();
    }
    FRate = aRate;
    // libvlc stretches the sound to the new speed with its "scaletempo" filter (on by default,
    // "--audio-time-stretch"), so the pitch stays.
    if (FPlayer)
        libvlc_media_player_set_rate(FPlayer, float(aRate));
}

bool TVlcMediaEngine::TakeSnapshot(const QString &aFileName)
{
    if (!FPlayer || FState == esIdle || libvlc_media_player_has_vout(FPlayer) == 0)
        return false;
    const QByteArray path = QFile::encodeName(aFileName);
    return libvlc_video_take_snapshot(FPlayer, 0, path.constData(), 0, 0) == 0 && QFileInfo::exists(aFileName);
}

QString TVlcMediaEngine::GetMrl() const
{
    return FMrl;
}

int TVlcMediaEngine::AudioTrackCount() const
{
    if (!FPlayer || FState == esIdle)
        return -1;
    libvlc_media_t *media = libvlc_media_player_get_media(FPlayer);
    if (!media)
        return -1;
    // The streams are known once the media plays; before that (or while it opens) libvlc lists
    // none, which must not read as "no sound".
    int count = -1;
    const libvlc_state_t state = libvlc_media_get_state(media);
    if (state == libvlc_Playing || state == libvlc_Paused) {
        libvlc_media_track_t **tracks = nullptr;
        const unsigned n = libvlc_media_tracks_get(media, &tracks);
        if (n > 0) {
            count = 0;
            for (unsigned i = 0; i < n; ++i)
                if (tracks[i]->i_type == libvlc_track_audio)
                    ++count;
        }
        libvlc_media_tracks_release(tracks, n);
    }
    libvlc_media_release(media);
    return count;
}

int TVlcMediaEngine::GetAudioVolume() const
{
    // libvlc makes its audio output with the player and reports 0 for it; before the first media
    // there is nothing to report.
    if (!FPlayer || FState == esIdle)
        return -1;
    return libvlc_audio_get_volume(FPlayer);
}

void TVlcMediaEngine::SetAudioVolume(int aVolume)
{
    if (FPlayer && aVolume >= 0 && aVolume <= 100)
        libvlc_audio_set_volume(FPlayer, aVolume);
}

// Length of one frame of the video in milliseconds (40 when the rate is unknown).
double TVlcMediaEngine::FrameMs() const
{
    if (FFrameMs > 0)
        return FFrameMs;
    double frameMs = 0;
    if (libvlc_media_t *media = FPlayer ? libvlc_media_player_get_media(FPlayer) : nullptr) {
        libvlc_media_track_t **tracks = nullptr;
        const unsigned count = libvlc_media_tracks_get(media, &tracks);
        for (unsigned i = 0; i < count && frameMs == 0; ++i) {
            const libvlc_media_track_t *track = tracks[i];
            if (track->i_type == libvlc_track_video && track->video && track->video->i_frame_rate_num > 0
                && track->video->i_frame_rate_den > 0)
                frameMs = 1000.0 * track->video->i_frame_rate_den / track->video->i_frame_rate_num;
        }
        if (tracks)
            libvlc_media_tracks_release(tracks, count);
        libvlc_media_release(media);
    }
    if (frameMs <= 0)
        return 40;
    FFrameMs = frameMs;
    return frameMs;
}

// Where the picture is while playing: libvlc's position moves in coarse ticks, so the last time
// event is carried forward by the time passed since it was raised.
qint64 TVlcMediaEngine::EstimatedTime() const
{
    if (FLastTimeAt == TClockPoint{})
        return std::max<qint64>(libvlc_media_player_get_time(FPlayer), 0);
    const qint64 passed = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - FLastTimeAt)
                              .count();
    // The media moves FRate times as fast as the clock.
    return FLastTime + qint64(std::clamp<qint64>(passed, 0, MaxExtrapolationMs) * FRate);
}

void TVlcMediaEngine::ClearStepping()
{
    FPausedAt = -1;
    FSteps = 0;
}
