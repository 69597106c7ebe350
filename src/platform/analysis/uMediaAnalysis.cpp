#include "uMediaAnalysis.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include "uFFmpegInput.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace {

// How far short of the length the container states a read may end before the file counts as
// truncated: streams of one file end a little apart, and lengths of some formats are estimates.
constexpr qint64 kTruncationSlackMs = 1000;
// The larger of the two allowances applies. A 10 s file has 1000 ms, since 5 % would be just 500;
// a 60 s file has 3000 ms, so a read that ends before 57000 ms counts as truncated.
constexpr double kTruncationSlackShare = 0.05;

QString CText(const char *aText)
{
    return QString::fromUtf8(aText);
}

// Whole seconds, cut off and not rounded: 3725900 ms gives 01:02:05.
QString MsText(qint64 aMs)
{
    const qint64 s = aMs / 1000;
    return QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, QChar(u'0')).arg(s / 60 % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'));
}

// One chain of filters between a buffer source and a buffer sink.
class TFilterChain
{
public:
    // Freeing the graph also frees the filters in it, so FSource and FSink need no release of
    // their own.
    ~TFilterChain() { avfilter_graph_free(&FGraph); }
    bool IsBuilt() const { return FGraph != nullptr; }

    // aSourceArgs are the options of the abuffer / buffer source, aFilters the chain between.
    bool Build(bool aAudio, const QByteArray &aSourceArgs, const QByteArray &aFilters, QString &aError)
    {
        // Each call allocates a new graph, so Decode builds a chain just once, while IsBuilt is
        // still false.
        FGraph = avfilter_graph_alloc();
        const AVFilter *src = avfilter_get_by_name(aAudio ? "abuffer" : "buffer");
        const AVFilter *sink = avfilter_get_by_name(aAudio ? "abuffersink" : "buffersink");
        int rc = avfilter_graph_create_filter(&FSource, src, "in", aSourceArgs.constData(), nullptr, FGraph);
        if (rc >= 0)
            rc = avfilter_graph_create_filter(&FSink, sink, "out", nullptr, nullptr, FGraph);
        if (rc >= 0) {
            // The names are seen from outside the parsed chain: the source's open output feeds the
            // chain's input "in", and the chain's output "out" feeds the sink.
            AVFilterInOut *outputs = avfilter_inout_alloc();
            AVFilterInOut *inputs = avfilter_inout_alloc();
            outputs->name = av_strdup("in");
            outputs->filter_ctx = FSource;
            inputs->name = av_strdup("out");
            inputs->filter_ctx = FSink;
            // The parser takes both lists over and leaves in them what it did not link, so they
            // are freed afterwards whether it succeeded or not.
            rc = avfilter_graph_parse_ptr(FGraph, aFilters.constData(), &inputs, &outputs, nullptr);
            avfilter_inout_free(&inputs);
            avfilter_inout_free(&outputs);
        }
        // Checks the links and settles the formats between the filters; no frame can be pushed
        // before this.
        if (rc >= 0)
            rc = avfilter_graph_config(FGraph, nullptr);
        if (rc < 0) {
            aError = QCoreApplication::translate("TMediaAnalysis", "não foi possível montar os filtros \"%1\": %2").arg(CText(aFilters), AvErrorText(rc));
            return false;
        }
        return true;
    }

    // Pushes aFrame (nullptr: the end) and hands every frame that comes out to aTake.
    template <typename F>
    bool Push(AVFrame *aFrame, AVFrame *aOut, F &&aTake, QString &aError)
    {
        // With KEEP_REF the source takes its own reference, so aFrame still belongs to the caller,
        // who has to unref it.
        int rc = av_buffersrc_add_frame_flags(FSource, aFrame, AV_BUFFERSRC_FLAG_KEEP_REF);
        if (rc < 0) {
            aError = QCoreApplication::translate("TMediaAnalysis", "erro nos filtros: %1").arg(AvErrorText(rc));
            return false;
        }
        // One frame in can give none, one or several out, so the sink is emptied each time. aTake
        // may use the frame only during the call, because it is unreferenced right after.
        while ((rc = av_buffersink_get_frame(FSink, aOut)) >= 0) {
            aTake(aOut, av_buffersink_get_time_base(FSink));
            av_frame_unref(aOut);
        }
        // EAGAIN means the chain wants more input and EOF that it is finished after the flush;
        // both are normal ends of the loop.
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
            aError = QCoreApplication::translate("TMediaAnalysis", "erro nos filtros: %1").arg(AvErrorText(rc));
            return false;
        }
        return true;
    }

private:
    AVFilterGraph *FGraph = nullptr;
    AVFilterContext *FSource = nullptr;
    AVFilterContext *FSink = nullptr;
};

QByteArray Number(double aValue)
{
    return QByteArray::number(aValue, 'g', 10);
}

// Describes the first decoded frame to abuffer, for example
// "time_base=1/48000:sample_rate=48000:sample_fmt=fltp:channel_layout=stereo".
QByteArray AudioSourceArgs(const AVFrame *aFrame, AVRational aTimeBase)
{
    AVChannelLayout layout{};
    // Some streams give just a channel count. FFmpeg's default layout for that count is used then,
    // with at least one channel, so 2 becomes stereo.
    if (aFrame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || aFrame->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&layout, std::max(1, aFrame->ch_layout.nb_channels));
    else
        av_channel_layout_copy(&layout, &aFrame->ch_layout);
    char desc[128] = {};
    av_channel_layout_describe(&layout, desc, sizeof desc);
    av_channel_layout_uninit(&layout);
    const char *fmt = av_get_sample_fmt_name(AVSampleFormat(aFrame->format));
    return QByteArray("time_base=") + QByteArray::number(aTimeBase.num) + '/' + QByteArray::number(aTimeBase.den)
        + ":sample_rate=" + QByteArray::number(aFrame->sample_rate) + ":sample_fmt=" + (fmt ? fmt : "s16")
        + ":channel_layout=" + desc;
}

QByteArray VideoSourceArgs(const AVFrame *aFrame, AVRational aTimeBase)
{
    AVRational sar = aFrame->sample_aspect_ratio;
    // An unknown aspect ratio comes as 0 in the numerator; square pixels are assumed then.
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{1, 1};
    return QByteArray("video_size=") + QByteArray::number(aFrame->width) + 'x' + QByteArray::number(aFrame->height)
        + ":pix_fmt=" + QByteArray::number(aFrame->format) + ":time_base=" + QByteArray::number(aTimeBase.num) + '/'
        + QByteArray::number(aTimeBase.den) + ":pixel_aspect=" + QByteArray::number(sar.num) + '/'
        + QByteArray::number(sar.den);
}

// The state of one analysis run.
class TDetector
{
public:
    TDetector(const QString &aFile, const TDetectOptions &aOptions, const std::atomic_bool *aCancel,
              const std::function<void(int)> &aProgress)
        : FFile(aFile), FOptions(aOptions), FCancel(aCancel), FProgress(aProgress)
    {
    }

    TDetectResult Run();

private:
    bool Cancelled() const { return FCancel && FCancel->load(std::memory_order_relaxed); }
    qint32 ToMs(qint64 aPts, AVRational aTimeBase) const;
    qint32 SecondsToMs(const char *aSeconds) const;
    bool Decode(TStreamDecoder &aDecoder, TFilterChain &aChain, const AVPacket *aPacket, qint64 &aEndMs,
                int &aFrames, QString &aError);
    void TakeAudio(AVFrame *aFrame, AVRational aTimeBase);
    void TakeVideo(AVFrame *aFrame, AVRational aTimeBase);
    void Add(TDetectKind aKind, qint32 aStart, qint32 aEnd, double aScore = 0);

    QString FFile;
    TDetectOptions FOptions;
    const std::atomic_bool *FCancel;
    std::function<void(int)> FProgress;
    // Subtracted from all converted times, so that a file whose timestamps begin at 500000 µs
    // still gives results counted from 0.
    qint64 FStartUs = 0;
    TDetectResult FResult;
    qint32 FSilenceStart = -1; // an open silence
    qint32 FBlackStart = -1;   // an open black stretch
    // Receives the output of both chains in turn; Push leaves it empty after each frame it took.
    TAvFrame FOut;
};

// Rounds to the nearest millisecond. A pts of 135000 at 1/90000 is 1500000 µs; with a start of
// 500000 µs that gives 1000 ms. Times before the start become 0, as does a missing timestamp, and
// the upper limit keeps the cast from overflowing.
qint32 TDetector::ToMs(qint64 aPts, AVRational aTimeBase) const
{
    if (aPts == AV_NOPTS_VALUE)
        return 0;
    const qint64 us = av_rescale_q(aPts, aTimeBase, AVRational{1, 1000000}) - FStartUs;
    return qint32(std::clamp<qint64>((us + 500) / 1000, 0, INT32_MAX));
}

// The filters write their marks as text in seconds on the stream's own clock, so the start offset
// has to come off here too.
qint32 TDetector::SecondsToMs(const char *aSeconds) const
{
    const double ms = std::strtod(aSeconds, nullptr) * 1000.0 - double(FStartUs) / 1000.0;
    return qint32(std::clamp<double>(std::llround(ms), 0, INT32_MAX));
}

void TDetector::Add(TDetectKind aKind, qint32 aStart, qint32 aEnd, double aScore)
{
    TDetectInterval i;
    i.Kind = aKind;
    i.Start = aStart;
    // Rounding or clamping can't produce an interval that ends before it starts.
    i.End = std::max(aStart, aEnd);
    i.Score = aScore;
    FResult.Intervals.append(i);
}

void TDetector::TakeAudio(AVFrame *aFrame, AVRational)
{
    if (const AVDictionaryEntry *e = av_dict_get(aFrame->metadata, "lavfi.silence_start", nullptr, 0))
        FSilenceStart = SecondsToMs(e->value);
    if (const AVDictionaryEntry *e = av_dict_get(aFrame->metadata, "lavfi.silence_end", nullptr, 0)) {
        // 0 is a valid start, which is why -1 stands for no open silence. An end without a known
        // start is dropped. The minimum length needs no test here, because silencedetect applies
        // it itself.
        if (FSilenceStart >= 0)
            Add(dkSilence, FSilenceStart, SecondsToMs(e->value));
        FSilenceStart = -1;
    }
}

void TDetector::TakeVideo(AVFrame *aFrame, AVRational aTimeBase)
{
    // blackdetect marks the first black frame with black_start and the first frame after the
    // stretch with black_end, whatever the stretch's length: the minimum is applied here.
    if (const AVDictionaryEntry *e = av_dict_get(aFrame->metadata, "lavfi.black_start", nullptr, 0))
        FBlackStart = SecondsToMs(e->value);
    if (const AVDictionaryEntry *e = av_dict_get(aFrame->metadata, "lavfi.black_end", nullptr, 0)) {
        const qint32 end = SecondsToMs(e->value);
        // MinBlack is in seconds. With 0.5, a stretch from 10000 to 10499 is dropped and one to
        // 10500 is kept.
        if (FBlackStart >= 0 && end - FBlackStart >= qint32(FOptions.MinBlack * 1000))
            Add(dkBlack, FBlackStart, end);
        FBlackStart = -1;
    }
    if (const AVDictionaryEntry *e = av_dict_get(aFrame->metadata, "lavfi.scene_score", nullptr, 0)) {
        const double score = std::strtod(e->value, nullptr);
        if (score > FOptions.SceneThreshold) {
            const qint32 at = ToMs(aFrame->pts, aTimeBase);
            // A scene change is a point in time, so start and end are equal; SuggestSpans uses the
            // start as a cut.
            Add(dkScene, at, at, score);
        }
    }
}

// Sends aPacket (nullptr: flush) to the decoder and every decoded frame through aChain, which is
// built on the first frame. aEndMs follows the end of the last frame.
bool TDetector::Decode(TStreamDecoder &aDecoder, TFilterChain &aChain, const AVPacket *aPacket, qint64 &aEndMs,
                       int &aFrames, QString &aError)
{
    AVCodecContext *ctx = aDecoder.Context();
    const bool audio = ctx->codec_type == AVMEDIA_TYPE_AUDIO;
    const AVRational tb = aDecoder.Stream()->time_base;
    int rc = avcodec_send_packet(ctx, aPacket);
    // A damaged packet is skipped, as players do; a file with no good packet fails below.
    if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF && rc != AVERROR_INVALIDDATA)
        return true;
    TAvFrame frame;
    auto take = [this, audio](AVFrame *f, AVRational ftb) { audio ? TakeAudio(f, ftb) : TakeVideo(f, ftb); };
    // A packet can give no frame yet, or several at once, so the decoder is read until it has no
    // more.
    while ((rc = avcodec_receive_frame(ctx, frame.F)) >= 0) {
        // Some files lack presentation times on their frames. FFmpeg's best estimate replaces
        // them, since the filters and the end position both rely on pts.
        frame.F->pts = frame.F->best_effort_timestamp;
        // The chain waits for a real frame because its size, pixel or sample format and channel
        // layout are taken from that frame.
        if (!aChain.IsBuilt()) {
            QByteArray filters;
            if (audio) {
                filters = "silencedetect=noise=" + Number(FOptions.NoiseDb) + "dB:duration=" + Number(FOptions.MinSilence);
            } else {
                // At least one entry is added, since Run opens the video stream just for black
                // stretches or scenes. The word scene must stay in the select expression even when
                // it has no effect on the result: select computes the score only if the expression
                // mentions it.
                QList<QByteArray> chain;
                if (FOptions.Black)
                    chain << "blackdetect=d=0:pix_th=" + Number(FOptions.BlackPixel) + ":pic_th=" + Number(FOptions.BlackPicture);
                if (FOptions.Scenes)
                    // Every frame goes on (so that black marks are not dropped); the score is
                    // compared with the threshold in TakeVideo.
                    chain << (FOptions.Black ? QByteArray("select='1+0*scene'")
                                             : "select='gt(scene," + Number(FOptions.SceneThreshold) + ")'");
                filters = chain.join(',');
            }
            const QByteArray args = audio ? AudioSourceArgs(frame.F, tb) : VideoSourceArgs(frame.F, tb);
            if (!aChain.Build(audio, args, filters, aError))
                return false;
        }
        ++aFrames;
        // The end is the frame's time plus its duration if known. Otherwise audio uses its sample
        // count, 1024 samples at 48000 Hz being 21 ms, and video stays at the frame's start.
        qint64 end = ToMs(frame.F->pts, tb);
        if (frame.F->pkt_duration > 0)
            end = ToMs(frame.F->pts + frame.F->pkt_duration, tb);
        else if (audio && frame.F->sample_rate > 0)
            end += qint64(frame.F->nb_samples) * 1000 / frame.F->sample_rate;
        // A frame without a timestamp maps to 0 and must not pull the end back.
        aEndMs = std::max(aEndMs, end);
        const bool pushed = aChain.Push(frame.F, FOut.F, take, aError);
        av_frame_unref(frame.F);
        if (!pushed)
            return false;
    }
    // The decoder has handed out its last frames by now, so the chain can be told the end. Without
    // a decoded frame there is no chain to flush.
    if (!aPacket && aChain.IsBuilt())
        return aChain.Push(nullptr, FOut.F, take, aError);
    return true;
}

TDetectResult TDetector::Run()
{
    // Starts from a fresh result, so intervals found before a failure don't reach the caller.
    // After a cancel the error stays empty, even if the aborted read came back as an FFmpeg error.
    auto failed = [this](const QString &aError) {
        TDetectResult r;
        r.Cancelled = Cancelled();
        if (!r.Cancelled)
            r.Error = aError;
        return r;
    };
    if (!FOptions.Silence && !FOptions.Black && !FOptions.Scenes)
        return failed(QCoreApplication::translate("TMediaAnalysis", "nada a procurar: escolha silêncios, trechos pretos ou cenas"));
    TFFmpegInput input;
    QString error;
    if (!input.Open(FFile, FCancel, error))
        return failed(error);
    // Must be set before the first frame is decoded, because ToMs and SecondsToMs subtract it.
    FStartUs = input.StartUs();
    const bool wantVideo = FOptions.Black || FOptions.Scenes;
    // An index of -1 marks a stream that isn't wanted; it matches no packet in the loop below.
    const int audioIndex = FOptions.Silence ? input.BestStream(AVMEDIA_TYPE_AUDIO) : -1;
    const int videoIndex = wantVideo ? input.BestStream(AVMEDIA_TYPE_VIDEO) : -1;
    if (FOptions.Silence && audioIndex < 0)
        return failed(QCoreApplication::translate("TMediaAnalysis", "o arquivo não tem áudio; não há silêncios a procurar: %1").arg(FFile));
    if (wantVideo && videoIndex < 0)
        return failed(QCoreApplication::translate("TMediaAnalysis", "o arquivo não tem vídeo; não há %1 a procurar: %2")
                          .arg(FOptions.Black ? QCoreApplication::translate("TMediaAnalysis", "trechos pretos") : QCoreApplication::translate("TMediaAnalysis", "cenas"), FFile));

    TStreamDecoder audio, video;
    if (audioIndex >= 0 && !audio.Open(input.Format(), audioIndex, 1, error))
        return failed(error);
    if (videoIndex >= 0 && !video.Open(input.Format(), videoIndex, 0, error))
        return failed(error);
    AVFormatContext *fmt = input.Format();
    // The demuxer then drops the packets of the streams that nobody decodes.
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (int(i) != audioIndex && int(i) != videoIndex)
            fmt->streams[i]->discard = AVDISCARD_ALL;

    const qint64 durationMs = input.DurationMs();
    TFilterChain audioChain, videoChain;
    qint64 audioEnd = 0, videoEnd = 0;
    int audioFrames = 0, videoFrames = 0;
    // Below 0, so that the first report of 0 goes out as well.
    int lastPermille = -1;
    TAvPacket packet;
    int rc = 0;
    // The flag is tested before each read. After a cancel rc may still hold the success of the
    // previous read, so Cancelled() is looked at before rc once the loop ends.
    while (!Cancelled() && (rc = av_read_frame(fmt, packet.P)) >= 0) {
        bool ok = true;
        if (packet.P->stream_index == audioIndex)
            ok = Decode(audio, audioChain, packet.P, audioEnd, audioFrames, error);
        else if (packet.P->stream_index == videoIndex)
            ok = Decode(video, videoChain, packet.P, videoEnd, videoFrames, error);
        if (FProgress && durationMs > 0 && packet.P->pts != AV_NOPTS_VALUE) {
            const qint64 at = ToMs(packet.P->pts, fmt->streams[packet.P->stream_index]->time_base);
            // 30000 of 120000 ms is 250. Packet times jump back and forth between streams and
            // reordered frames, so only a higher value is reported.
            const int permille = int(std::clamp<qint64>(at * 1000 / durationMs, 0, 1000));
            if (permille > lastPermille) {
                lastPermille = permille;
                FProgress(permille);
            }
        }
        // Released before the error return and before the next read, which would otherwise
        // overwrite a packet that still holds data.
        av_packet_unref(packet.P);
        if (!ok)
            return failed(error);
    }
    if (Cancelled())
        return failed(QString());
    if (rc < 0 && rc != AVERROR_EOF)
        return failed(QCoreApplication::translate("TMediaAnalysis", "erro ao ler %1: %2").arg(FFile, AvErrorText(rc)));
    // The decoders may still hold frames. They have to come out before the checks below, which use
    // the frame counts and end positions.
    if (audioIndex >= 0 && !Decode(audio, audioChain, nullptr, audioEnd, audioFrames, error))
        return failed(error);
    if (videoIndex >= 0 && !Decode(video, videoChain, nullptr, videoEnd, videoFrames, error))
        return failed(error);
    if ((audioIndex >= 0 && audioFrames == 0) || (videoIndex >= 0 && videoFrames == 0))
        return failed(QCoreApplication::translate("TMediaAnalysis", "não foi possível decodificar %1: o arquivo está danificado ou num formato sem suporte")
                          .arg(FFile));

    // The stream that goes furthest decides, so a short audio track beside a longer video is no
    // truncation.
    const qint64 reached = std::max(audioEnd, videoEnd);
    if (durationMs > 0
        && reached < durationMs - std::max<qint64>(kTruncationSlackMs, qint64(durationMs * kTruncationSlackShare)))
        return failed(QCoreApplication::translate("TMediaAnalysis", "o arquivo parece truncado: a leitura terminou em %1 de %2: %3")
                          .arg(MsText(reached), MsText(durationMs), FFile));
    // Reading an open file goes on after it is deleted; a result for a file that is gone would
    // only mislead.
    if (!QFileInfo::exists(FFile))
        return failed(QCoreApplication::translate("TMediaAnalysis", "o arquivo foi removido durante a análise: %1").arg(FFile));

    // Stretches still open at the end last until the end of their stream.
    if (FSilenceStart >= 0)
        Add(dkSilence, FSilenceStart, qint32(audioEnd));
    if (FBlackStart >= 0 && videoEnd - FBlackStart >= qint64(FOptions.MinBlack * 1000))
        Add(dkBlack, FBlackStart, qint32(videoEnd));
    // A stretch is added when it ends, so a scene at 6000 inside a black stretch from 5000 to 8000
    // was added before it. At equal starts the order of the kinds decides.
    std::stable_sort(FResult.Intervals.begin(), FResult.Intervals.end(),
                     [](const TDetectInterval &a, const TDetectInterval &b) {
                         return a.Start != b.Start ? a.Start < b.Start : a.Kind < b.Kind;
                     });
    // Some files state no length or one that is too short; the position reached counts then.
    FResult.DurationMs = qint32(std::min<qint64>(std::max(durationMs, reached), INT32_MAX));
    // The last packet seldom lands on 1000, and without a known length nothing was reported at
    // all. Failed and cancelled runs return earlier and don't get this final step.
    if (FProgress && lastPermille < 1000)
        FProgress(1000);
    return FResult;
}

} // namespace

// Fixed, untranslated words; a value outside the enumeration gives an empty string.
QString DetectKindWord(TDetectKind aKind)
{
    switch (aKind) {
    case dkSilence:
        return QStringLiteral("silence");
    case dkBlack:
        return QStringLiteral("black");
    case dkScene:
        return QStringLiteral("scene");
    }
    return QString();
}

// Works on the calling thread until the analysis ends, and aProgress is called on that same
// thread. aCancel may be null if the run needn't be stopped.
TDetectResult RunMediaDetect(const QString &aFile, const TDetectOptions &aOptions, const std::atomic_bool *aCancel,
                             const std::function<void(int)> &aProgress)
{
    // The level holds for the whole process, so other uses of FFmpeg in it become quieter too.
    av_log_set_level(AV_LOG_FATAL); // failures reach the caller as our own messages
    TDetector detector(aFile, aOptions, aCancel, aProgress);
    return detector.Run();
}

// Removes the gaps, then splits the rest at the scene cuts. With a duration of 60000, a silence
// 10000-12000, a black stretch 11000-15000 and a cut at 30000, the spans are 0-10000, 15000-30000
// and 30000-60000. A minimum of 12000 would drop the first.
QList<TSuggestedSpan> SuggestSpans(const QList<TDetectInterval> &aIntervals, qint32 aDurationMs, qint32 aMinLengthMs)
{
    QList<TDetectInterval> gaps;
    QList<qint32> cuts;
    for (const TDetectInterval &i : aIntervals) {
        if (i.Kind == dkScene)
            cuts.append(i.Start);
        else if (i.End > i.Start)
            gaps.append(i);
    }
    std::sort(gaps.begin(), gaps.end(), [](const TDetectInterval &a, const TDetectInterval &b) { return a.Start < b.Start; });
    std::sort(cuts.begin(), cuts.end());

    // The timeline without the gaps (overlapping silences and black stretches count once).
    QList<TSuggestedSpan> open;
    // The end of the gaps handled so far, which is where the next open piece can begin.
    qint32 from = 0;
    for (const TDetectInterval &g : std::as_const(gaps)) {
        if (g.Start > from)
            open.append({from, std::min(g.Start, aDurationMs)});
        // A gap may lie inside an earlier one: after 5000-9000, a gap 6000-7000 must leave this at
        // 9000.
        from = std::max(from, g.End);
    }
    if (from < aDurationMs)
        open.append({from, aDurationMs});

    QList<TSuggestedSpan> spans;
    for (const TSuggestedSpan &s : std::as_const(open)) {
        qint32 start = s.Start;
        for (qint32 cut : std::as_const(cuts)) {
            // Strict on both sides, so a cut on an edge or a repeated cut makes no empty span.
            if (cut > start && cut < s.End) {
                spans.append({start, cut});
                start = cut;
            }
        }
        spans.append({start, s.End});
    }
    // At least 1 ms is required even for a minimum of 0 or less. This also removes the reversed
    // pieces that arise when several gaps lie beyond the duration.
    spans.removeIf([aMinLengthMs](const TSuggestedSpan &s) { return s.End - s.Start < std::max(1, aMinLengthMs); });
    return spans;
}

QString SuggestedSpanName(qsizetype aIndex, qsizetype aCount)
{
    const int width = std::max(3, int(QString::number(aCount).size()));
    return QStringLiteral("Trecho %1").arg(aIndex + 1, width, 10, QChar(u'0'));
}

TMediaAnalysis::TMediaAnalysis(QObject *aParent) : QObject(aParent)
{
    // Needed for the result to travel through queued signal connections.
    qRegisterMetaType<TDetectResult>();
}

TMediaAnalysis::~TMediaAnalysis()
{
    // The worker uses this object and its cancel flag, so it has to end before the members go
    // away. The wait lasts until the run notices the flag.
    if (FThread) {
        FCancel = true;
        FThread->wait();
        delete FThread;
    }
}

bool TMediaAnalysis::Start(const QString &aFile, const TDetectOptions &aOptions)
{
    if (FThread)
        return false;
    // Reset before the thread starts, or an earlier Cancel would end the new run at once.
    FCancel = false;
    // File name and options are copied into the worker, so the caller's objects may go. progress
    // is emitted on the worker thread; a receiver on another thread gets it queued under Qt's
    // default connection type.
    FThread = QThread::create([this, aFile, aOptions] {
        const TDetectResult result = RunMediaDetect(aFile, aOptions, &FCancel, [this](int aPermille) {
            emit progress(aPermille);
        });
        // The worker is joined on the owner's thread before the result is announced, so that
        // IsRunning() is false in every handler of finished(). A result still queued when the
        // owner is destroyed is dropped with it.
        QMetaObject::invokeMethod(this, [this, result] {
            if (FThread) {
                FThread->wait();
                delete FThread;
                FThread = nullptr;
            }
            // FThread is already null here, so a handler may call Start again.
            emit finished(result);
        }, Qt::QueuedConnection);
    });
    FThread->setObjectName(QStringLiteral("MediaAnalysis"));
    FThread->start(QThread::LowPriority);
    return true;
}

// Sets the flag and returns at once. The run stops at its next check and finished still follows,
// normally with Cancelled set; a request that comes after the last check leaves the full result.
void TMediaAnalysis::Cancel()
{
    FCancel = true;
}

// Stays true after the worker is done until the queued call has joined it, so Start refuses a new
// run until then.
bool TMediaAnalysis::IsRunning() const
{
    return FThread != nullptr;
}
