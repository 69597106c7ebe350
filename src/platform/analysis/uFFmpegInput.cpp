/*
 * Opens a media file through FFmpeg, chooses streams in it and sets up a decoder for one of them,
 * reporting failures as Portuguese text. TFFmpegInput::Open comes first; the index from BestStream
 * and the context from Format then go to TStreamDecoder::Open. The decoder keeps a pointer to a
 * stream that the format context owns, so the input must outlive the use of Stream(). Both
 * destructors also cope with an object that was not opened or failed halfway.
 */
#include "uFFmpegInput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavutil/error.h>
}

QString AvErrorText(int aCode)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(aCode, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

TFFmpegInput::~TFFmpegInput()
{
    avformat_close_input(&FFormat);
}

// FFmpeg polls this during blocking calls, and a non-zero result aborts them. Relaxed order is
// enough because the flag guards no other data.
int TFFmpegInput::Interrupt(void *aOpaque)
{
    const auto *self = static_cast<const TFFmpegInput *>(aOpaque);
    return self->FCancel && self->FCancel->load(std::memory_order_relaxed) ? 1 : 0;
}

bool TFFmpegInput::Open(const QString &aFile, const std::atomic_bool *aCancel, QString &aError)
{
    FCancel = aCancel;
    const QFileInfo info(aFile);
    if (!info.exists()) {
        aError = QCoreApplication::translate("TMediaAnalysis", "arquivo não encontrado: %1").arg(aFile);
        return false;
    }
    if (!info.isFile()) {
        aError = QCoreApplication::translate("TMediaAnalysis", "não é um arquivo: %1").arg(aFile);
        return false;
    }
    // Allocated by hand so that the callback is in place while the file is being opened. The
    // opaque pointer is this object, which therefore must stay at its address.
    FFormat = avformat_alloc_context();
    FFormat->interrupt_callback.callback = &TFFmpegInput::Interrupt;
    FFormat->interrupt_callback.opaque = this;
    // A plain path: "file:" keeps names such as "a:b.mp4" or "pipe:x" from naming a protocol.
    const QByteArray url = "file:" + QFile::encodeName(info.absoluteFilePath());
    int rc = avformat_open_input(&FFormat, url.constData(), nullptr, nullptr);
    if (rc < 0) { // the context was freed
        aError = QCoreApplication::translate("TMediaAnalysis", "não foi possível abrir %1 como mídia: %2").arg(aFile, AvErrorText(rc));
        return false;
    }
    // From here on a failure leaves FFormat set, and the destructor closes it.
    rc = avformat_find_stream_info(FFormat, nullptr);
    if (rc < 0) {
        aError = QCoreApplication::translate("TMediaAnalysis", "não foi possível ler as faixas de %1: %2").arg(aFile, AvErrorText(rc));
        return false;
    }
    return true;
}

int TFFmpegInput::BestStream(AVMediaType aType) const
{
    if (!FFormat)
        return -1;
    int best = av_find_best_stream(FFormat, aType, -1, -1, nullptr, 0);
    auto cover = [this](int i) { return (FFormat->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0; };
    if (best >= 0 && aType == AVMEDIA_TYPE_VIDEO && cover(best)) {
        // A cover picture is a one-frame video stream; it does not make an audio file a video.
        best = -1;
        // An audio file whose sole video stream is its cover finds nothing here and gives -1.
        for (unsigned i = 0; i < FFormat->nb_streams && best < 0; ++i)
            if (FFormat->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !cover(int(i)))
                best = int(i);
    }
    return best < 0 ? -1 : best;
}

qint64 TFFmpegInput::DurationMs() const
{
    if (!FFormat || FFormat->duration == AV_NOPTS_VALUE || FFormat->duration <= 0)
        return 0;
    // FFmpeg counts the duration in microseconds: 90500000 becomes 90500 ms.
    return FFormat->duration / 1000;
}

qint64 TFFmpegInput::StartUs() const
{
    if (!FFormat || FFormat->start_time == AV_NOPTS_VALUE)
        return 0;
    return FFormat->start_time;
}

TStreamDecoder::~TStreamDecoder()
{
    avcodec_free_context(&FContext);
}

bool TStreamDecoder::Open(AVFormatContext *aFormat, int aStream, int aThreads, QString &aError)
{
    FStream = aFormat->streams[aStream];
    const AVCodec *codec = avcodec_find_decoder(FStream->codecpar->codec_id);
    if (!codec) {
        aError = QCoreApplication::translate("TMediaAnalysis", "não há decodificador para o formato %1")
                     .arg(QString::fromUtf8(avcodec_get_name(FStream->codecpar->codec_id)));
        return false;
    }
    FContext = avcodec_alloc_context3(codec);
    int rc = avcodec_parameters_to_context(FContext, FStream->codecpar);
    if (rc >= 0) {
        // Time base and thread count must be set before avcodec_open2, which reads them.
        FContext->pkt_timebase = FStream->time_base;
        FContext->thread_count = aThreads;
        rc = avcodec_open2(FContext, codec, nullptr);
    }
    if (rc < 0) {
        aError = QCoreApplication::translate("TMediaAnalysis", "não foi possível abrir o decodificador %1: %2")
                     .arg(QString::fromUtf8(codec->name), AvErrorText(rc));
        return false;
    }
    return true;
}
