#include "platform/SSVolumeController.h"

#include <algorithm>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/rtclock.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include "common/Util.h"

namespace {

// A name the server resolves at each request, so a change of default output is followed.
const char *const DefaultSink = "@DEFAULT_SINK@";
constexpr pa_usec_t ConnectTimeoutUs = 3 * PA_USEC_PER_SEC;
// Longest wait for one answer of a connected server (reading or writing the speakers' volume).
constexpr pa_usec_t OperationTimeoutUs = 2 * PA_USEC_PER_SEC;
constexpr quint32 ChannelMax = 65535; // full scale of one channel value

// Mirrored by IsRight: a position added to one needs its counterpart in the other. Positions in
// neither list, such as mono or centre, give false in both.
bool IsLeft(pa_channel_position_t aPosition)
{
    switch (aPosition) {
    case PA_CHANNEL_POSITION_FRONT_LEFT:
    case PA_CHANNEL_POSITION_REAR_LEFT:
    case PA_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER:
    case PA_CHANNEL_POSITION_SIDE_LEFT:
    case PA_CHANNEL_POSITION_TOP_FRONT_LEFT:
    case PA_CHANNEL_POSITION_TOP_REAR_LEFT:
        return true;
    default:
        return false;
    }
}

bool IsRight(pa_channel_position_t aPosition)
{
    switch (aPosition) {
    case PA_CHANNEL_POSITION_FRONT_RIGHT:
    case PA_CHANNEL_POSITION_REAR_RIGHT:
    case PA_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER:
    case PA_CHANNEL_POSITION_SIDE_RIGHT:
    case PA_CHANNEL_POSITION_TOP_FRONT_RIGHT:
    case PA_CHANNEL_POSITION_TOP_REAR_RIGHT:
        return true;
    default:
        return false;
    }
}

} // namespace

// A connection to the sound server on a threaded main loop. Every call is made on the caller's
// thread with the loop locked, waiting for the server's answer; the loop's callbacks only store
// results and wake the caller.
struct TPulseConnection {
    pa_threaded_mainloop *Loop = nullptr;
    pa_context *Context = nullptr;
    bool TimedOut = false;
    QString Error;

    // Result of the last sink query.
    bool SinkFound = false;
    pa_cvolume SinkVolume{};
    pa_channel_map SinkMap{};
    bool Success = false;

    ~TPulseConnection()
    {
        // Stopping first ends the loop's thread, so no callback runs beside the clean-up; stop
        // must be called without the lock. The loop itself is freed last because disconnecting can
        // still call OnState, which signals it. The null checks cover a Connect() that failed
        // halfway.
        if (Loop)
            pa_threaded_mainloop_stop(Loop);
        if (Context) {
            pa_context_disconnect(Context);
            pa_context_unref(Context);
        }
        if (Loop)
            pa_threaded_mainloop_free(Loop);
    }

    static void OnState(pa_context *, void *aData)
    {
        pa_threaded_mainloop_signal(static_cast<TPulseConnection *>(aData)->Loop, 0);
    }
    static void OnTimeout(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *aData)
    {
        auto *self = static_cast<TPulseConnection *>(aData);
        self->TimedOut = true;
        pa_threaded_mainloop_signal(self->Loop, 0);
    }
    static void OnSinkInfo(pa_context *, const pa_sink_info *aInfo, int aEol, void *aData)
    {
        auto *self = static_cast<TPulseConnection *>(aData);
        // Called with aEol 0 for an output and once more with aEol non-zero at the end or on an
        // error. aInfo is valid only during the call, so its values are copied.
        if (aEol == 0 && aInfo) {
            self->SinkFound = true;
            self->SinkVolume = aInfo->volume;
            self->SinkMap = aInfo->channel_map;
        }
        if (aEol != 0)
            pa_threaded_mainloop_signal(self->Loop, 0);
    }
    static void OnSuccess(pa_context *, int aSuccess, void *aData)
    {
        auto *self = static_cast<TPulseConnection *>(aData);
        self->Success = aSuccess != 0;
        pa_threaded_mainloop_signal(self->Loop, 0);
    }

    bool Connect()
    {
        Loop = pa_threaded_mainloop_new();
        if (!Loop) {
            Error = QStringLiteral("não foi possível criar o laço do PulseAudio");
            return false;
        }
        Context = pa_context_new(pa_threaded_mainloop_get_api(Loop), "Quorvel");
        if (!Context || pa_threaded_mainloop_start(Loop) < 0) {
            Error = QStringLiteral("não foi possível iniciar o cliente do PulseAudio");
            return false;
        }
        pa_threaded_mainloop_lock(Loop);
        // Installed under the lock and before connecting, so no state change can slip by
        // unnoticed.
        pa_context_set_state_callback(Context, &OnState, this);
        bool ready = false;
        if (pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            pa_time_event *timer = pa_context_rttime_new(Context, pa_rtclock_now() + ConnectTimeoutUs, &OnTimeout, this);
            // The state is checked before each wait, because the wait gives up the lock and may be
            // woken by any signal, the timer's included.
            for (;;) {
                const pa_context_state_t state = pa_context_get_state(Context);
                if (state == PA_CONTEXT_READY) {
                    ready = true;
                    break;
                }
                if (!PA_CONTEXT_IS_GOOD(state) || TimedOut)
                    break;
                pa_threaded_mainloop_wait(Loop);
            }
            if (timer)
                pa_threaded_mainloop_get_api(Loop)->time_free(timer);
        }
        if (!ready)
            Error = TimedOut ? QStringLiteral("o servidor de som não respondeu")
                             : QStringLiteral("nenhum servidor de som (%1)")
                                   .arg(QString::fromUtf8(pa_strerror(pa_context_errno(Context))));
        pa_threaded_mainloop_unlock(Loop);
        return ready;
    }

    // Waits (loop locked) until the operation ends, the connection breaks or OperationTimeoutUs
    // passes; a server that stops answering cancels the operation instead of blocking the caller.
    bool Wait(pa_operation *aOperation)
    {
        if (!aOperation)
            return false;
        TimedOut = false;
        pa_time_event *timer = pa_context_rttime_new(Context, pa_rtclock_now() + OperationTimeoutUs, &OnTimeout, this);
        while (pa_operation_get_state(aOperation) == PA_OPERATION_RUNNING) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(Context)) || TimedOut) {
                // Cancelling keeps a late answer from calling back and overwriting the results of
                // the next request.
                pa_operation_cancel(aOperation);
                break;
            }
            pa_threaded_mainloop_wait(Loop);
        }
        if (timer)
            pa_threaded_mainloop_get_api(Loop)->time_free(timer);
        // Read before the unref, which may free the operation; a cancelled one is not DONE.
        const bool done = pa_operation_get_state(aOperation) == PA_OPERATION_DONE;
        pa_operation_unref(aOperation);
        return done;
    }

    bool ReadSink()
    {
        pa_threaded_mainloop_lock(Loop);
        SinkFound = false;
        // A finished operation says only that the server answered, possibly with an error;
        // SinkFound tells whether an output came with it.
        const bool ok = Wait(pa_context_get_sink_info_by_name(Context, DefaultSink, &OnSinkInfo, this)) && SinkFound;
        pa_threaded_mainloop_unlock(Loop);
        return ok;
    }

    bool WriteVolume(const pa_cvolume &aVolume)
    {
        pa_threaded_mainloop_lock(Loop);
        Success = false;
        const bool ok = Wait(pa_context_set_sink_volume_by_name(Context, DefaultSink, &aVolume, &OnSuccess, this)) && Success;
        pa_threaded_mainloop_unlock(Loop);
        return ok;
    }

    bool WriteMute(bool aMute)
    {
        pa_threaded_mainloop_lock(Loop);
        Success = false;
        const bool ok = Wait(pa_context_set_sink_mute_by_name(Context, DefaultSink, aMute ? 1 : 0, &OnSuccess, this)) && Success;
        pa_threaded_mainloop_unlock(Loop);
        return ok;
    }
};

TssVolumeController::TssVolumeController(QObject *aOwner, bool aKeepMute)
    : QObject(aOwner)
{
    FPulse = std::make_unique<TPulseConnection>();
    if (!FPulse->Connect()) {
        GoInert(FPulse->Error);
        return;
    }
    if (!FPulse->ReadSink() || FPulse->SinkVolume.channels == 0) {
        GoInert(QStringLiteral("o servidor de som não tem saída padrão com controle de volume"));
        return;
    }
    if (!aKeepMute)
        SetMute(false);
    ReadVolume();
}

TssVolumeController::~TssVolumeController() = default;

bool TssVolumeController::IsActive() const
{
    return FPulse != nullptr;
}

void TssVolumeController::GoInert(const QString &aReason)
{
    FInertReason = aReason; // may refer to the connection's own text: copied before it goes
    // From here on the empty FPulse makes reads and writes return early.
    FPulse.reset();
    AddLogLine(QStringLiteral("Controle de volume do sistema inativo: %1").arg(FInertReason));
    // A log that cannot be written must not throw out of the constructor or a setter.
    try {
        WriteLogFile(QStringLiteral("Controle de volume"), LogBuffer(), LogFileName(), QStringLiteral("OK"));
    } catch (...) {
        // The line stays in the log buffer for the next entry.
    }
}

void TssVolumeController::SetMute(bool aMute)
{
    m_Mute = aMute;
    if (FPulse && !FPulse->WriteMute(aMute))
        GoInert(QStringLiteral("o servidor de som recusou o silêncio (mute)"));
}

int TssVolumeController::Volume()
{
    // Asks the server each time, so changes made by other programs show; when inert the last known
    // value is returned.
    ReadVolume();
    return m_Volume;
}

int TssVolumeController::Balance()
{
    ReadVolume();
    return m_Balance;
}

void TssVolumeController::SetVolume(int aVolume)
{
    if (aVolume < 0 || aVolume > 100)
        return;
    m_Volume = aVolume;
    WriteVolume();
}

void TssVolumeController::SetBalance(int aBalance)
{
    if (aBalance < -100 || aBalance > 100)
        return;
    m_Balance = aBalance;
    WriteVolume();
}

// The balance only lowers the opposite side; the louder side keeps the volume. Volume 80 and
// balance 25 give x = 52428, left 52428 * 75 / 100 = 39321 and right 52428. The largest product,
// 65535 * 100, fits in 32 bits.
void TssVolumeController::ChannelValues(int aVolume, int aBalance, quint32 &aLeft, quint32 &aRight)
{
    const quint32 x = quint32(aVolume) * ChannelMax / 100;
    if (aBalance < 0) {
        aLeft = x;
        aRight = x * quint32(100 + aBalance) / 100;
    } else {
        aLeft = x * quint32(100 - aBalance) / 100;
        aRight = x;
    }
}

// Reverse of ChannelValues: 39321 and 52428 give volume 80 and balance 13107 * 100 / 52428 = 25.
void TssVolumeController::ReadValues(quint32 aLeft, quint32 aRight, int &aVolume, int &aBalance)
{
    const quint32 m = std::max(aLeft, aRight);
    aVolume = int(qint64(m) * 100 / ChannelMax);
    // A maximum up to 655 rounds down to volume 0, and the balance is then 0; the test also rules
    // out a division by zero.
    aBalance = aVolume != 0 ? int((qint64(aRight) - qint64(aLeft)) * 100 / qint64(m)) : 0;
}

// PulseAudio's normal volume is 65536, one step above ChannelMax; rounding to nearest turns 39321
// into 39322, and FromPulse turns that back into 39321.
quint32 TssVolumeController::ToPulse(quint32 aChannel)
{
    aChannel = std::min(aChannel, ChannelMax);
    return quint32((quint64(aChannel) * PA_VOLUME_NORM + ChannelMax / 2) / ChannelMax);
}

quint32 TssVolumeController::FromPulse(quint32 aPulse)
{
    // The server allows amplification above normal, which can need 64 bits here and is cut to full
    // scale: 98304 gives 65535.
    const quint64 value = (quint64(aPulse) * ChannelMax + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM;
    return quint32(std::min<quint64>(value, ChannelMax));
}

// Left-side channels take the left value, right-side channels the right value, the others (mono,
// centre, LFE, rear centre) the louder of the two.
void TssVolumeController::WriteVolume()
{
    if (!FPulse)
        return;
    // Read afresh before each write, as the default output, its channel count or its layout may
    // have changed since.
    if (!FPulse->ReadSink()) {
        GoInert(QStringLiteral("a saída padrão do servidor de som não responde"));
        return;
    }
    quint32 left = 0;
    quint32 right = 0;
    ChannelValues(m_Volume, m_Balance, left, right);
    const pa_channel_map &map = FPulse->SinkMap;
    pa_cvolume volume = FPulse->SinkVolume;
    for (unsigned i = 0; i < volume.channels; ++i) {
        const pa_channel_position_t position = i < map.channels ? map.map[i] : PA_CHANNEL_POSITION_MONO;
        quint32 value = std::max(left, right);
        if (IsLeft(position))
            value = left;
        else if (IsRight(position))
            value = right;
        volume.values[i] = ToPulse(value);
    }
    if (!FPulse->WriteVolume(volume))
        GoInert(QStringLiteral("o servidor de som recusou o volume"));
}

void TssVolumeController::ReadVolume()
{
    if (!FPulse)
        return;
    if (!FPulse->ReadSink()) {
        GoInert(QStringLiteral("a saída padrão do servidor de som não responde"));
        return;
    }
    const pa_channel_map &map = FPulse->SinkMap;
    const pa_cvolume &volume = FPulse->SinkVolume;
    quint32 left = 0, right = 0, all = 0;
    bool hasLeft = false, hasRight = false;
    for (unsigned i = 0; i < volume.channels; ++i) {
        const quint32 value = FromPulse(volume.values[i]);
        const pa_channel_position_t position = i < map.channels ? map.map[i] : PA_CHANNEL_POSITION_MONO;
        all = std::max(all, value);
        if (IsLeft(position)) {
            left = std::max(left, value);
            hasLeft = true;
        } else if (IsRight(position)) {
            right = std::max(right, value);
            hasRight = true;
        }
    }
    // A side without channels takes the overall maximum, so a mono output reads as left = right
    // and balance 0.
    if (!hasLeft)
        left = all;
    if (!hasRight)
        right = all;
    // Replaces the remembered volume and balance, so a later setter combines its value with what
    // the server reported last.
    ReadValues(left, right, m_Volume, m_Balance);
}
