#pragma once

// Finding boundaries in media with FFmpeg's own filters: silences (silencedetect), black
// pictures (blackdetect) and scene changes (the scene score of select). One pass decodes the
// audio and/or the video stream of a file and runs the filters the options ask for.
//
// RunMediaDetect does the work on the calling thread; TMediaAnalysis runs it on a worker thread
// and reports progress and the result by queued signals, so a window never waits for it.

#include <atomic>
#include <functional>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QThread;

enum TDetectKind { dkSilence, dkBlack, dkScene };

struct TDetectOptions
{
    bool Silence = false;
    double NoiseDb = -30.0;     // silencedetect: what is quieter than this is silence (dB)
    double MinSilence = 0.5;    // seconds a silence must last
    bool Black = false;
    double MinBlack = 0.1;      // seconds a black stretch must last
    double BlackPixel = 0.10;   // blackdetect pix_th: luminance below this counts as black
    double BlackPicture = 0.98; // blackdetect pic_th: share of black pixels of a black picture
    bool Scenes = false;
    double SceneThreshold = 0.3; // a frame whose scene score is above this starts a scene
};

// A silence or a black stretch [Start, End), or a scene change at Start (End == Start).
struct TDetectInterval
{
    TDetectKind Kind = dkSilence;
    qint32 Start = 0; // ms from the start of the media
    qint32 End = 0;   // ms
    double Score = 0; // scene score (0..1); for silences and black stretches 0
};

struct TDetectResult
{
    QList<TDetectInterval> Intervals; // by start, then kind
    qint32 DurationMs = 0;            // the media's length (as far as it was read)
    bool Cancelled = false;
    QString Error; // why there is no result (Portuguese); empty on success and on cancel
    bool Ok() const { return !Cancelled && Error.isEmpty(); }
};
Q_DECLARE_METATYPE(TDetectResult)

// "silence", "black", "scene" (the words of the command line and of JSON output).
QString DetectKindWord(TDetectKind aKind);

// Analyses aFile. aCancel (optional) is polled between packets and during reads: once true the
// work stops and the result says Cancelled. aProgress (optional) receives 0..1000 as the file is
// read, at most once per permille. Errors (no stream of the kind asked, a file that does not
// open or decode, a truncated file, a file gone by the end) give an Error and no intervals.
TDetectResult RunMediaDetect(const QString &aFile, const TDetectOptions &aOptions,
                             const std::atomic_bool *aCancel = nullptr,
                             const std::function<void(int)> &aProgress = {});

// The spans between boundaries, as suggested marks: [0, duration] without the silences and
// black stretches, cut at every scene change; spans shorter than aMinLengthMs are dropped.
struct TSuggestedSpan
{
    qint32 Start = 0;
    qint32 End = 0;
};
QList<TSuggestedSpan> SuggestSpans(const QList<TDetectInterval> &aIntervals, qint32 aDurationMs,
                                   qint32 aMinLengthMs = 100);
// Spans shorter than this between two boundaries are not worth a mark (ms).
inline constexpr qint32 kMinSuggestedSpanMs = 100;
// The name of suggested span aIndex (from 0) of aCount: "Trecho 001", numbered with at least
// three digits, as many as aCount needs.
QString SuggestedSpanName(qsizetype aIndex, qsizetype aCount);

// Runs one analysis at a time on its own worker thread. Destroying it cancels the work and
// waits for the worker to end (reads stop within one packet).
class TMediaAnalysis : public QObject
{
    Q_OBJECT
public:
    explicit TMediaAnalysis(QObject *aParent = nullptr);
    ~TMediaAnalysis() override;

    // Starts analysing aFile; false when an analysis is still running.
    bool Start(const QString &aFile, const TDetectOptions &aOptions);
    // Asks the running analysis to stop; finished() follows with Cancelled set.
    void Cancel();
    bool IsRunning() const;

signals:
    void progress(int aPermille);
    void finished(const TDetectResult &aResult);

private:
    QThread *FThread = nullptr;
    std::atomic_bool FCancel{false};
};
