// Media length through libvlc's parser (no playback).
#include "uVlcMediaProbe.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
}
#include <vlc/vlc.h>

namespace {

// Set by libvlc's thread when the parse ends.
struct TParseWait
{
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FParsed = false;
};

void OnParsed(const libvlc_event_t *, void *aData)
{
    auto *wait = static_cast<TParseWait *>(aData);
    {
        std::lock_guard<std::mutex> lock(wait->FMutex);
        wait->FParsed = true;
    }
    wait->FDone.notify_all();
}

// The container's duration as FFmpeg reads it (headers and, where the container needs it, the
// first packets), in ms; -1 when unknown.
qint64 ContainerLengthMs(const QString &aMediaFile)
{
    AVFormatContext *context = nullptr;
    if (avformat_open_input(&context, QFileInfo(aMediaFile).absoluteFilePath().toUtf8().constData(), nullptr, nullptr) != 0)
        return -1;
    qint64 length = -1;
    if (avformat_find_stream_info(context, nullptr) >= 0 && context->duration != AV_NOPTS_VALUE && context->duration > 0)
        length = context->duration / (AV_TIME_BASE / 1000);
    avformat_close_input(&context);
    return length;
}

} // namespace

TVlcMediaProbe::TVlcMediaProbe(int aTimeoutMs)
    : FTimeoutMs(aTimeoutMs)
{
    const char *args[] = {"--quiet", "--no-video", "--aout=dummy", "--vout=dummy", "--no-stats",
                          "--no-sub-autodetect-file", "--no-lua"};
    FInstance = libvlc_new(int(std::size(args)), args);
    // A file FFmpeg cannot read is an unknown length, not a message.
    av_log_set_level(AV_LOG_QUIET);
}

TVlcMediaProbe::~TVlcMediaProbe()
{
    if (FInstance)
        libvlc_release(FInstance);
}

qint64 TVlcMediaProbe::LengthMs(const QString &aMediaFile)
{
    if (!FInstance || !QFileInfo(aMediaFile).isFile())
        return -1;
    libvlc_media_t *media = libvlc_media_new_path(FInstance, QFileInfo(aMediaFile).absoluteFilePath().toUtf8().constData());
    if (!media)
        return -1;
    TParseWait wait;
    libvlc_event_manager_t *events = libvlc_media_event_manager(media);
    libvlc_event_attach(events, libvlc_MediaParsedChanged, OnParsed, &wait);
    qint64 length = -1;
    if (libvlc_media_parse_with_options(media, libvlc_media_parse_local, FTimeoutMs) == 0) {
        std::unique_lock<std::mutex> lock(wait.FMutex);
        // libvlc ends the parse itself at the time-out; the extra second only bounds the wait.
        wait.FDone.wait_for(lock, std::chrono::milliseconds(FTimeoutMs + 1000), [&] { return wait.FParsed; });
    }
    if (libvlc_media_get_parsed_status(media) == libvlc_media_parsed_status_done)
        length = libvlc_media_get_duration(media);
    libvlc_media_parse_stop(media);
    libvlc_event_detach(events, libvlc_MediaParsedChanged, OnParsed, &wait);
    libvlc_media_release(media);
    if (length <= 0)
        return -1;
    // libvlc's parse estimates some lengths from the first frame (an MP3 whose first frame is the
    // encoder's information frame comes out far too short); a mark is past the end only when the
    // container's own duration says so as well.
    return std::max(length, ContainerLengthMs(aMediaFile));
}
