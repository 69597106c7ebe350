#pragma once

// Small owners of FFmpeg objects shared by the analysis and thumbnail units: an opened input
// file and one stream decoder. Only for use inside this folder.

#include <atomic>

#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// The text of an FFmpeg error code.
QString AvErrorText(int aCode);

// One opened media file. Reading stops (with AVERROR_EXIT) as soon as *aCancel becomes true.
class TFFmpegInput
{
public:
    TFFmpegInput() = default;
    ~TFFmpegInput();
    TFFmpegInput(const TFFmpegInput &) = delete;
    TFFmpegInput &operator=(const TFFmpegInput &) = delete;

    // Opens aFile and reads its stream information. False with aError set (Portuguese) when the
    // file is missing or is not a media file FFmpeg reads.
    bool Open(const QString &aFile, const std::atomic_bool *aCancel, QString &aError);
    AVFormatContext *Format() const { return FFormat; }
    // The best stream of aType (cover pictures of audio files are not video), or -1.
    int BestStream(AVMediaType aType) const;
    // The media's length in ms (0 when unknown) and the start offset every time is taken from.
    qint64 DurationMs() const;
    qint64 StartUs() const;

private:
    static int Interrupt(void *aOpaque);
    AVFormatContext *FFormat = nullptr;
    const std::atomic_bool *FCancel = nullptr;
};

// A decoder for one stream of an opened input.
class TStreamDecoder
{
public:
    TStreamDecoder() = default;
    ~TStreamDecoder();
    TStreamDecoder(const TStreamDecoder &) = delete;
    TStreamDecoder &operator=(const TStreamDecoder &) = delete;

    // aThreads 0 lets FFmpeg choose (frame threads for video), as the ffmpeg program does.
    bool Open(AVFormatContext *aFormat, int aStream, int aThreads, QString &aError);
    AVCodecContext *Context() const { return FContext; }
    AVStream *Stream() const { return FStream; }
    int Index() const { return FStream ? FStream->index : -1; }

private:
    AVCodecContext *FContext = nullptr;
    AVStream *FStream = nullptr;
};

// Frees an AVPacket / AVFrame at scope exit.
struct TAvPacket
{
    AVPacket *P = av_packet_alloc();
    ~TAvPacket() { av_packet_free(&P); }
};
struct TAvFrame
{
    AVFrame *F = av_frame_alloc();
    ~TAvFrame() { av_frame_free(&F); }
};
