#include "uWaveform.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include "common/uTextFile.h"
#include "uFFmpegInput.h"

namespace {

// The first bytes of a cached waveform and its layout's version.
constexpr char kMagic[4] = {'Q', 'W', 'F', 'M'};
constexpr quint32 kVersion = 1;
// How often partial peaks are handed out while a file is read.
constexpr int kPartialEveryMs = 250;

qint8 ToPeak(double aValue)
{
    return qint8(std::clamp<long>(std::lround(aValue * 127.0), -127, 127));
}

// Widens [aMin, aMax] by aCount samples of type T, aStride samples apart from sample aFirst of
// aData, scaled to full scale.
template <typename T>
void Scan(const uint8_t *aData, int aFirst, int aCount, int aStride, double aScale, double aOffset, double &aMin,
          double &aMax)
{
    const T *p = reinterpret_cast<const T *>(aData) + aFirst;
    T lo = p[0], hi = p[0];
    for (int i = 1; i < aCount; ++i) {
        const T v = p[qsizetype(i) * aStride];
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    aMin = std::min(aMin, (double(lo) - aOffset) * aScale);
    aMax = std::max(aMax, (double(hi) - aOffset) * aScale);
}

// Collects the peaks of decoded audio frames.
class TPeakCollector
{
public:
    explicit TPeakCollector(int aPeaksPerSecond) : FPps(aPeaksPerSecond) {}

    void Reserve(qint64 aDurationMs) { FPeaks.reserve(qsizetype(aDurationMs * FPps / 1000 + 16) * 2); }

    // aStartSample: where the frame starts, in samples from the start of the media (from its time
    // stamp, for the first frame: a stream that starts late starts with silence).
    bool Take(const AVFrame *aFrame, qint64 aStartSample)
    {
        const int rate = aFrame->sample_rate;
        const int n = aFrame->nb_samples;
        const int channels = aFrame->ch_layout.nb_channels;
        if (rate <= 0 || n <= 0 || channels <= 0)
            return true;
        if (FRate == 0) {
            FRate = rate;
            FSample = std::max<qint64>(0, aStartSample);
        } else if (rate != FRate) {
            // A change of rate within the stream: the running count goes on at the new rate.
            FSample = FSample * rate / FRate;
            FRate = rate;
        }
        const AVSampleFormat fmt = AVSampleFormat(aFrame->format);
        const bool planar = av_sample_fmt_is_planar(fmt);
        int j = 0;
        while (j < n) {
            const qint64 g = FSample + j;
            const qint64 bucket = g * FPps / FRate;
            const qint64 bucketEnd = ((bucket + 1) * FRate + FPps - 1) / FPps; // first sample of the next
            const int run = int(std::min<qint64>(n - j, bucketEnd - g));
            double lo = 1e9, hi = -1e9;
            for (int c = 0; c < channels; ++c) {
                const uint8_t *data = planar ? aFrame->extended_data[c] : aFrame->extended_data[0];
                const int first = planar ? j : j * channels + c;
                const int stride = planar ? 1 : channels;
                switch (fmt) {
                case AV_SAMPLE_FMT_U8:
                case AV_SAMPLE_FMT_U8P:
                    Scan<uint8_t>(data, first, run, stride, 1.0 / 128, 128, lo, hi);
                    break;
                case AV_SAMPLE_FMT_S16:
                case AV_SAMPLE_FMT_S16P:
                    Scan<int16_t>(data, first, run, stride, 1.0 / 32768, 0, lo, hi);
                    break;
                case AV_SAMPLE_FMT_S32:
                case AV_SAMPLE_FMT_S32P:
                    Scan<int32_t>(data, first, run, stride, 1.0 / 2147483648.0, 0, lo, hi);
                    break;
                case AV_SAMPLE_FMT_FLT:
                case AV_SAMPLE_FMT_FLTP:
                    Scan<float>(data, first, run, stride, 1.0, 0, lo, hi);
                    break;
                case AV_SAMPLE_FMT_DBL:
                case AV_SAMPLE_FMT_DBLP:
                    Scan<double>(data, first, run, stride, 1.0, 0, lo, hi);
                    break;
                case AV_SAMPLE_FMT_S64:
                case AV_SAMPLE_FMT_S64P:
                    Scan<int64_t>(data, first, run, stride, 1.0 / 9223372036854775808.0, 0, lo, hi);
                    break;
                default:
                    return false;
                }
            }
            Put(bucket, ToPeak(lo), ToPeak(hi));
            j += run;
        }
        FSample += n;
        return true;
    }

    const QByteArray &Peaks() const { return FPeaks; }
    QByteArray TakePeaks() { return std::move(FPeaks); }
    // The media time the samples reach.
    qint64 EndMs() const { return FRate > 0 ? FSample * 1000 / FRate : 0; }

private:
    void Put(qint64 aBucket, qint8 aMin, qint8 aMax)
    {
        const qsizetype at = qsizetype(aBucket) * 2;
        if (at >= FPeaks.size()) {
            // Gaps (a stream that starts late) are silent.
            FPeaks.resize(at + 2, '\0');
            FPeaks[at] = char(aMin);
            FPeaks[at + 1] = char(aMax);
            return;
        }
        FPeaks[at] = char(std::min<int>(qint8(FPeaks[at]), aMin));
        FPeaks[at + 1] = char(std::max<int>(qint8(FPeaks[at + 1]), aMax));
    }

    int FPps;
    int FRate = 0;
    qint64 FSample = 0;
    QByteArray FPeaks;
};

QString Tr(const char *aText)
{
    return QCoreApplication::translate("TWaveform", aText);
}

} // namespace

bool TWaveform::Range(double aFromMs, double aToMs, int &aMin, int &aMax) const
{
    const int n = Count();
    const int first = int(std::floor(aFromMs * PeaksPerSecond / 1000.0));
    const int last = std::max(first + 1, int(std::ceil(aToMs * PeaksPerSecond / 1000.0)));
    const int from = std::max(0, first), to = std::min(n, last);
    if (from >= to)
        return false;
    const char *p = Peaks.constData();
    int lo = 127, hi = -127;
    for (int i = from; i < to; ++i) {
        lo = std::min<int>(lo, qint8(p[2 * i]));
        hi = std::max<int>(hi, qint8(p[2 * i + 1]));
    }
    aMin = lo;
    aMax = hi;
    return true;
}

TWaveform TWaveform::Reduced(int aFactor) const
{
    TWaveform r;
    if (aFactor <= 1 || PeaksPerSecond % aFactor != 0)
        return *this;
    r.PeaksPerSecond = PeaksPerSecond / aFactor;
    r.DurationMs = DurationMs;
    const int n = Count();
    r.Peaks.resize(qsizetype((n + aFactor - 1) / aFactor) * 2);
    for (int i = 0, o = 0; i < n; i += aFactor, ++o) {
        int lo = 127, hi = -127;
        for (int k = i; k < std::min(n, i + aFactor); ++k) {
            lo = std::min(lo, Min(k));
            hi = std::max(hi, Max(k));
        }
        r.Peaks[2 * o] = char(lo);
        r.Peaks[2 * o + 1] = char(hi);
    }
    return r;
}

QList<QPair<qint32, qint32>> TWaveform::Quiet(int aLevel, qint32 aMinMs) const
{
    QList<QPair<qint32, qint32>> quiet;
    const int n = Count();
    const qint32 minPeaks = std::max(1, aMinMs * PeaksPerSecond / 1000);
    int runStart = -1;
    for (int i = 0; i <= n; ++i) {
        const bool still = i < n && std::max(std::abs(Min(i)), std::abs(Max(i))) <= aLevel;
        if (still && runStart < 0)
            runStart = i;
        if (!still && runStart >= 0) {
            if (i - runStart >= minPeaks)
                quiet.append({qint32(qint64(runStart) * 1000 / PeaksPerSecond), qint32(qint64(i) * 1000 / PeaksPerSecond)});
            runStart = -1;
        }
    }
    return quiet;
}

TWaveformResult ComputeWaveform(const QString &aFile, const std::atomic_bool *aCancel,
                                const std::function<void(int)> &aProgress,
                                const std::function<void(const TWaveform &)> &aPartial)
{
    av_log_set_level(AV_LOG_FATAL); // failures reach the caller as our own messages
    auto cancelled = [aCancel] { return aCancel && aCancel->load(std::memory_order_relaxed); };
    TWaveformResult result;
    auto fail = [&](const QString &aWhy) {
        result.Cancelled = cancelled();
        result.Error = result.Cancelled ? QString() : aWhy;
        result.Waveform = TWaveform();
        return result;
    };
    TFFmpegInput input;
    QString error;
    if (!input.Open(aFile, aCancel, error))
        return fail(error);
    const int stream = input.BestStream(AVMEDIA_TYPE_AUDIO);
    if (stream < 0)
        return fail(Tr("o arquivo não tem áudio: %1").arg(aFile));
    TStreamDecoder decoder;
    if (!decoder.Open(input.Format(), stream, 1, error))
        return fail(error);
    AVFormatContext *fmt = input.Format();
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (int(i) != stream)
            fmt->streams[i]->discard = AVDISCARD_ALL;

    const qint64 durationMs = input.DurationMs();
    const qint64 startUs = input.StartUs();
    const AVRational tb = fmt->streams[stream]->time_base;
    TPeakCollector peaks(kWaveformPeaksPerSecond);
    peaks.Reserve(durationMs);
    result.Waveform.DurationMs = qint32(std::min<qint64>(durationMs, INT32_MAX));
    AVCodecContext *ctx = decoder.Context();
    TAvPacket packet;
    TAvFrame frame;
    QElapsedTimer sincePartial;
    sincePartial.start();
    int lastPermille = -1, frames = 0;
    bool unsupported = false;
    auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame.F) >= 0) {
            const qint64 pts = frame.F->best_effort_timestamp;
            qint64 startSample = 0;
            if (pts != AV_NOPTS_VALUE && frame.F->sample_rate > 0)
                startSample = (av_rescale_q(pts, tb, AVRational{1, 1000000}) - startUs) * frame.F->sample_rate / 1000000;
            if (!peaks.Take(frame.F, startSample))
                unsupported = true;
            ++frames;
            av_frame_unref(frame.F);
        }
    };
    int rc = 0;
    while (!cancelled() && !unsupported && (rc = av_read_frame(fmt, packet.P)) >= 0) {
        if (packet.P->stream_index == stream) {
            const int sent = avcodec_send_packet(ctx, packet.P);
            // A damaged packet is skipped, as players do.
            if (sent >= 0 || sent == AVERROR_INVALIDDATA)
                drain();
            if (aProgress && durationMs > 0 && packet.P->pts != AV_NOPTS_VALUE) {
                const qint64 at = av_rescale_q(packet.P->pts, tb, AVRational{1, 1000}) - startUs / 1000;
                const int permille = int(std::clamp<qint64>(at * 1000 / durationMs, 0, 1000));
                if (permille > lastPermille) {
                    lastPermille = permille;
                    aProgress(permille);
                }
            }
            if (aPartial && sincePartial.elapsed() >= kPartialEveryMs) {
                sincePartial.restart();
                TWaveform part = result.Waveform;
                part.Peaks = peaks.Peaks();
                aPartial(part);
            }
        }
        av_packet_unref(packet.P);
    }
    if (cancelled())
        return fail(QString());
    if (unsupported)
        return fail(Tr("formato de amostras de áudio sem suporte: %1").arg(aFile));
    if (rc < 0 && rc != AVERROR_EOF)
        return fail(Tr("erro ao ler %1: %2").arg(aFile, AvErrorText(rc)));
    avcodec_send_packet(ctx, nullptr);
    drain();
    if (frames == 0)
        return fail(Tr("não foi possível decodificar o áudio de %1").arg(aFile));
    result.Waveform.DurationMs = qint32(std::min<qint64>(std::max(durationMs, peaks.EndMs()), INT32_MAX));
    result.Waveform.Peaks = peaks.TakePeaks();
    result.Waveform.Peaks.squeeze();
    if (aProgress && lastPermille < 1000)
        aProgress(1000);
    return result;
}

// ---------------------------------------------------------------------------------------------
// TWaveformCache

TWaveformCache::TWaveformCache(const QString &aFolder) : FFolder(aFolder.isEmpty() ? DefaultFolder() : aFolder) {}

QString TWaveformCache::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/waveforms");
}

QString TWaveformCache::FileFor(const QFileInfo &aMedia) const
{
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(aMedia.absoluteFilePath())
                            .arg(aMedia.size())
                            .arg(aMedia.lastModified().toMSecsSinceEpoch())
                            .arg(kWaveformPeaksPerSecond);
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return FFolder + u'/' + QString::fromLatin1(hash) + QStringLiteral(".wave");
}

TWaveform TWaveformCache::Load(const QFileInfo &aMedia) const
{
    QFile file(FileFor(aMedia));
    if (!file.open(QIODevice::ReadOnly))
        return TWaveform();
    QDataStream in(&file);
    char magic[4] = {};
    quint32 version = 0, pps = 0, count = 0;
    qint32 duration = 0;
    if (in.readRawData(magic, 4) != 4 || !std::equal(magic, magic + 4, kMagic))
        return TWaveform();
    in >> version >> pps >> duration >> count;
    if (in.status() != QDataStream::Ok || version != kVersion || pps != quint32(kWaveformPeaksPerSecond)
        || qint64(count) * 2 != file.size() - file.pos())
        return TWaveform();
    TWaveform w;
    w.PeaksPerSecond = int(pps);
    w.DurationMs = duration;
    w.Peaks = file.read(qint64(count) * 2);
    if (w.Peaks.size() != qsizetype(count) * 2)
        return TWaveform();
    return w;
}

bool TWaveformCache::Store(const QFileInfo &aMedia, const TWaveform &aWaveform) const
{
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        out.writeRawData(kMagic, 4);
        out << kVersion << quint32(aWaveform.PeaksPerSecond) << aWaveform.DurationMs << quint32(aWaveform.Count());
    }
    data += aWaveform.Peaks;
    if (!QDir().mkpath(FFolder))
        return false;
    return SaveFileAtomic(FileFor(aMedia), data);
}

// ---------------------------------------------------------------------------------------------
// TWaveformProducer

TWaveformProducer::TWaveformProducer(const QString &aCacheFolder, QObject *aParent)
    : QObject(aParent), FCacheFolder(aCacheFolder)
{
    qRegisterMetaType<TWaveform>();
}

TWaveformProducer::~TWaveformProducer()
{
    Cancel();
}

void TWaveformProducer::Join()
{
    if (!FThread)
        return;
    FCancel = true;
    FThread->wait();
    delete FThread;
    FThread = nullptr;
}

void TWaveformProducer::Cancel()
{
    ++FRun; // whatever the old run still has queued is dropped
    Join();
}

void TWaveformProducer::Request(const QString &aFile)
{
    Cancel();
    FFile = aFile;
    FCancel = false;
    const int run = FRun;
    const QString cacheFolder = FCacheFolder;
    // Hands a result to the owner's thread, where it is announced unless a newer run began.
    auto post = [this, run](std::function<void()> aSignal, bool aLast) {
        QMetaObject::invokeMethod(this, [this, run, aSignal, aLast] {
            if (run != FRun)
                return;
            if (aLast)
                Join();
            aSignal();
        }, Qt::QueuedConnection);
    };
    FThread = QThread::create([this, aFile, cacheFolder, post] {
        const TWaveformCache cache(cacheFolder);
        const QFileInfo media(aFile);
        if (TWaveform cached = cache.Load(media); !cached.IsNull()) {
            post([this, aFile, cached] { emit ready(aFile, cached, true); }, true);
            return;
        }
        const TWaveformResult r = ComputeWaveform(
            aFile, &FCancel, [&](int aPermille) { post([this, aFile, aPermille] { emit progress(aFile, aPermille); }, false); },
            [&](const TWaveform &aPart) { post([this, aFile, aPart] { emit partial(aFile, aPart); }, false); });
        if (r.Cancelled)
            return;
        if (!r.Ok()) {
            post([this, aFile, e = r.Error] { emit failed(aFile, e); }, true);
            return;
        }
        // The media may have changed while it was read: then the next request computes again.
        if (QFileInfo(aFile).lastModified() == media.lastModified())
            cache.Store(media, r.Waveform); // a cache that cannot be written is only slower
        post([this, aFile, w = r.Waveform] { emit ready(aFile, w, false); }, true);
    });
    FThread->setObjectName(QStringLiteral("Waveform"));
    FThread->start(QThread::LowPriority);
}

TSoundCheck CheckSound(const QString &aFile, const std::atomic_bool *aCancel)
{
    {
        // Without a sound stream there is nothing to decode.
        av_log_set_level(AV_LOG_FATAL);
        TFFmpegInput input;
        QString error;
        if (!input.Open(aFile, aCancel, error))
            return scUnknown;
        if (input.BestStream(AVMEDIA_TYPE_AUDIO) < 0)
            return scNoAudio;
    }
    // The waveform's pass, stopped at its first loud peak: the partial results come a few times
    // a second, each holding every peak decoded so far.
    std::atomic_bool stop{false};
    bool loud = false;
    int checked = 0;
    const auto loudFrom = [&checked](const TWaveform &aWave) {
        for (int i = checked; i < aWave.Count(); ++i)
            if (std::abs(aWave.Min(i)) > kSilentLevel || std::abs(aWave.Max(i)) > kSilentLevel)
                return true;
        checked = aWave.Count();
        return false;
    };
    const TWaveformResult result = ComputeWaveform(aFile, &stop, [&](int) {
        if (aCancel && aCancel->load(std::memory_order_relaxed))
            stop = true;
    }, [&](const TWaveform &aPart) {
        if (aCancel && aCancel->load(std::memory_order_relaxed))
            stop = true;
        else if (loudFrom(aPart)) {
            loud = true;
            stop = true;
        }
    });
    if (loud)
        return scAudible;
    if (!result.Ok())
        return scUnknown;
    return loudFrom(result.Waveform) ? scAudible : scSilent;
}
