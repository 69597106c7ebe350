/*
 * Turns a position in a video into a small RGB picture and keeps the results on disk as PNG files.
 * Requests enter a queue guarded by a mutex, and one worker thread takes them in order. For each
 * it tries the cache first, then seeks and decodes in a source that stays open between requests
 * for the same file, stores the picture and reports by signal. The source and its decoder belong
 * to the worker, so they need no lock; the queue, the stop flag and the busy count are shared and
 * are touched under the mutex.
 */
#include "uThumbnails.h"

#include <algorithm>

#include <QCoreApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include "common/uTextFile.h"
#include "uFFmpegInput.h"

extern "C" {
#include <libswscale/swscale.h>
}

// Member order matters: the destructor body frees the scaler, then the decoder goes before the
// input it was opened from.
struct TThumbnailSource::TState
{
    TFFmpegInput Input;
    TStreamDecoder Decoder;
    int Stream = -1;
    SwsContext *Scaler = nullptr;
    ~TState() { sws_freeContext(Scaler); }
};

TThumbnailSource::TThumbnailSource() = default;
TThumbnailSource::~TThumbnailSource() = default;

// F stays set only after full success, which is what HasVideo() tests. FFile is set even when
// opening fails, and Work() relies on that to recognise a file that has failed.
bool TThumbnailSource::Open(const QString &aFile, QString &aError)
{
    av_log_set_level(AV_LOG_FATAL); // failures reach the caller as our own messages
    F = std::make_unique<TState>();
    FFile = aFile;
    if (!F->Input.Open(aFile, nullptr, aError)) {
        F.reset();
        return false;
    }
    F->Stream = F->Input.BestStream(AVMEDIA_TYPE_VIDEO);
    if (F->Stream < 0) {
        aError = QCoreApplication::translate("TThumbnailSource", "o arquivo não tem vídeo: %1").arg(aFile);
        F.reset();
        return false;
    }
    // One picture at a time: slice threads only, so that a frame comes out of the decoder as
    // soon as its packet went in.
    if (!F->Decoder.Open(F->Input.Format(), F->Stream, 1, aError)) {
        F.reset();
        return false;
    }
    AVFormatContext *fmt = F->Input.Format();
    // Discarded streams are skipped by the demuxer, so Frame() does not read audio packets just to
    // drop them.
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (int(i) != F->Stream)
            fmt->streams[i]->discard = AVDISCARD_ALL;
    return true;
}

bool TThumbnailSource::HasVideo() const
{
    return F != nullptr;
}

QImage TThumbnailSource::Frame(qint32 aPosMs, const QSize &aBox, QString *aError)
{
    auto fail = [aError](const QString &aWhy) {
        if (aError)
            *aError = aWhy;
        return QImage();
    };
    if (!F)
        return fail(QCoreApplication::translate("TThumbnailSource", "nenhum vídeo aberto"));
    AVFormatContext *fmt = F->Input.Format();
    AVStream *stream = fmt->streams[F->Stream];
    AVCodecContext *ctx = F->Decoder.Context();
    const qint64 startUs = F->Input.StartUs();
    // Milliseconds become microseconds, are shifted by the file's start time and rescaled to
    // stream ticks: 2000 ms with a start of 500000 us and a time base of 1/90000 gives 225000. The
    // 64-bit cast keeps the product from overflowing at long positions.
    const qint64 target = av_rescale_q(qint64(std::max(0, aPosMs)) * 1000 + startUs, AVRational{1, 1000000},
                                       stream->time_base);
    // The key frame at or before the position, then decoding up to the frame shown there.
    if (av_seek_frame(fmt, F->Stream, target, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(fmt, F->Stream, target, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
    // Drops frames left from the previous position and ends the draining state a previous call may
    // have left; without it the decoder would refuse new packets.
    avcodec_flush_buffers(ctx);

    TAvPacket packet;
    TAvFrame frame, chosen;
    bool have = false, done = false, flushing = false;
    while (!done) {
        if (!flushing) {
            const int rc = av_read_frame(fmt, packet.P);
            if (rc < 0) {
                flushing = true;
                // A null packet starts draining: the decoder hands out the frames it still holds,
                // then reports AVERROR_EOF.
                avcodec_send_packet(ctx, nullptr);
            } else {
                if (packet.P->stream_index == F->Stream)
                    avcodec_send_packet(ctx, packet.P);
                av_packet_unref(packet.P);
            }
        }
        int rc;
        while ((rc = avcodec_receive_frame(ctx, frame.F)) >= 0) {
            const qint64 pts = frame.F->best_effort_timestamp;
            // With target 226000 and frames at 225000 and 228000, the second ends the search and
            // the first stays chosen. The test on have lets the first frame through even when it
            // is later than the target.
            if (have && pts != AV_NOPTS_VALUE && pts > target) {
                done = true; // the frame before this one is shown at the position
                av_frame_unref(frame.F);
                break;
            }
            // av_frame_move_ref overwrites its destination without releasing it, so the older
            // picture must be released first.
            av_frame_unref(chosen.F);
            av_frame_move_ref(chosen.F, frame.F);
            have = true;
            if (pts != AV_NOPTS_VALUE && pts == target) {
                done = true;
                break;
            }
        }
        // Past the end of the video no later frame arrives, so the last one decoded remains the
        // answer.
        if (flushing && !done && rc == AVERROR_EOF)
            break;
    }
    if (!have)
        return fail(QCoreApplication::translate("TThumbnailSource", "não foi possível decodificar a imagem em %1 ms de %2").arg(aPosMs).arg(FFile));

    // Fit into aBox keeping the display aspect.
    const AVRational sar = av_guess_sample_aspect_ratio(fmt, stream, chosen.F);
    // Non-square pixels widen the picture: 720x576 with a ratio of 16:15 counts as 768x576, and a
    // 160x90 box then gives scale 0.15625 and 120x90. An unknown ratio counts as 1.
    double w = chosen.F->width * (sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1.0);
    double h = chosen.F->height;
    const double scale = std::min(aBox.width() / w, aBox.height() / h);
    const int outW = std::max(2, int(w * scale + 0.5)), outH = std::max(2, int(h * scale + 0.5));
    // Reuses the scaler while sizes and format stay the same, otherwise frees it and makes
    // another.
    F->Scaler = sws_getCachedContext(F->Scaler, chosen.F->width, chosen.F->height, AVPixelFormat(chosen.F->format),
                                     outW, outH, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!F->Scaler)
        return fail(QCoreApplication::translate("TThumbnailSource", "não foi possível converter a imagem de %1").arg(FFile));
    QImage image(outW, outH, QImage::Format_RGB888);
    uint8_t *dst[4] = {image.bits(), nullptr, nullptr, nullptr};
    // QImage pads rows to four bytes, so the stride must come from the image and not from width
    // times 3.
    int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(F->Scaler, chosen.F->data, chosen.F->linesize, 0, chosen.F->height, dst, dstStride);
    return image;
}

TThumbnailCache::TThumbnailCache(const QString &aFolder) : FFolder(aFolder.isEmpty() ? DefaultFolder() : aFolder)
{
}

QString TThumbnailCache::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails");
}

QString TThumbnailCache::FileFor(const QFileInfo &aMedia, qint32 aPosMs, const QSize &aBox) const
{
    const QString key = QStringLiteral("%1\n%2\n%3\n%4\n%5x%6")
                            .arg(aMedia.absoluteFilePath())
                            .arg(aMedia.size())
                            .arg(aMedia.lastModified().toMSecsSinceEpoch())
                            .arg(aPosMs)
                            .arg(aBox.width())
                            .arg(aBox.height());
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return FFolder + u'/' + QString::fromLatin1(hash) + QStringLiteral(".png");
}

// Data that does not decode as PNG also gives a null image, so Work() treats it as a miss and
// makes the picture again.
QImage TThumbnailCache::Load(const QFileInfo &aMedia, qint32 aPosMs, const QSize &aBox) const
{
    QFile file(FileFor(aMedia, aPosMs, aBox));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return QImage::fromData(file.readAll(), "PNG");
}

bool TThumbnailCache::Store(const QFileInfo &aMedia, qint32 aPosMs, const QSize &aBox, const QImage &aImage) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Fast compression: the pictures are small and read far more often than written.
    if (!aImage.save(&buffer, "PNG", 80))
        return false;
    if (!QDir().mkpath(FFolder))
        return false;
    return SaveFileAtomic(FileFor(aMedia, aPosMs, aBox), data);
}

TThumbnailProducer::TThumbnailProducer(const QString &aCacheFolder, QObject *aParent)
    : QObject(aParent), FCache(aCacheFolder)
{
    FThread = QThread::create([this] { Work(); });
    FThread->setObjectName(QStringLiteral("Thumbnails"));
    FThread->start(QThread::LowPriority);
}

TThumbnailProducer::~TThumbnailProducer()
{
    {
        // Setting the flag under the mutex means the worker cannot miss the wake-up between its
        // test and its wait. The lock must end before FThread->wait(), because the worker needs it
        // to finish.
        QMutexLocker lock(&FMutex);
        FStop = true;
        FJobs.clear();
        FWake.wakeAll();
    }
    FThread->wait();
    delete FThread;
}

void TThumbnailProducer::Request(const QString &aFile, const QList<qint32> &aPositions, const QSize &aBox)
{
    QMutexLocker lock(&FMutex);
    for (qint32 pos : aPositions)
        FJobs.push_back(TJob{aFile, pos, aBox});
    FWake.wakeAll();
}

void TThumbnailProducer::Clear()
{
    QMutexLocker lock(&FMutex);
    FJobs.clear();
}

int TThumbnailProducer::Pending() const
{
    QMutexLocker lock(&FMutex);
    // Counts the picture in work too: three queued and one being made give 4.
    return int(FJobs.size()) + FBusy;
}

void TThumbnailProducer::Work()
{
    TThumbnailSource source;
    QString failedFile; // the last file that had no pictures: its queued requests are dropped
    for (;;) {
        TJob job;
        {
            QMutexLocker lock(&FMutex);
            // Loops because a wait can wake with nothing queued, for instance after a request with
            // no positions.
            while (!FStop && FJobs.empty())
                FWake.wait(&FMutex);
            if (FStop)
                return;
            job = FJobs.front();
            FJobs.pop_front();
            // Set under the same lock as the removal, so Pending() does not drop to 0 while the
            // job passes from queue to work.
            FBusy = 1;
        }
        const QFileInfo media(job.File);
        if (job.File == failedFile && failedFile == source.File()) {
            // already reported
        } else if (QImage cached = FCache.Load(media, job.Pos, job.Box); !cached.isNull()) {
            emit thumbnailReady(job.File, job.Pos, cached);
        } else {
            QString error;
            // Consecutive requests for one file share the open decoder; another file replaces it
            // and forgets the earlier failure.
            if (source.File() != job.File || !source.HasVideo()) {
                failedFile.clear();
                if (!source.Open(job.File, error)) {
                    failedFile = job.File;
                    emit noThumbnails(job.File, error);
                }
            }
            if (source.HasVideo()) {
                const QImage image = source.Frame(job.Pos, job.Box, &error);
                if (image.isNull()) {
                    emit thumbnailFailed(job.File, job.Pos, error);
                } else {
                    // The result is ignored on purpose: a picture that cannot be cached is still
                    // delivered.
                    FCache.Store(media, job.Pos, job.Box, image);
                    emit thumbnailReady(job.File, job.Pos, image);
                }
            }
        }
        bool drained;
        {
            QMutexLocker lock(&FMutex);
            FBusy = 0;
            // Decided under the lock but emitted after it, so a directly connected slot can call
            // Request() without deadlock.
            drained = FJobs.empty() && !FStop;
        }
        if (drained)
            emit idle();
    }
}
