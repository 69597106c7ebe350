#pragma once

// The waveform of a media file's audio (video files too): a min/max envelope, 100 peaks per
// second, decoded with FFmpeg on a worker and kept in a disk cache in the per-user cache folder,
// named as the thumbnails are, so a changed media file never shows a stale waveform.

#include <atomic>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QMetaType>
#include <QObject>
#include <QString>

class QFileInfo;
class QThread;

// Peaks per second of media: a peak is 10 ms, finer than a pixel at the deepest useful zoom.
inline constexpr int kWaveformPeaksPerSecond = 100;

// The envelope: for each 10 ms of media the lowest and the highest sample of every channel, as
// signed 8-bit values of full scale (-127..127). Two bytes a peak: 720 kB for an hour.
struct TWaveform
{
    int PeaksPerSecond = kWaveformPeaksPerSecond;
    qint32 DurationMs = 0; // the media's length as far as it is known
    QByteArray Peaks;      // min, max, min, max, ...

    bool IsNull() const { return Peaks.isEmpty(); }
    int Count() const { return int(Peaks.size() / 2); }
    int Min(int aPeak) const { return qint8(Peaks.at(2 * aPeak)); }
    int Max(int aPeak) const { return qint8(Peaks.at(2 * aPeak + 1)); }
    // The media time the peaks reach.
    qint64 CoveredMs() const { return qint64(Count()) * 1000 / PeaksPerSecond; }
    // The lowest and highest value over [aFromMs, aToMs) (at least the peak at aFromMs); false
    // when no peak lies there.
    bool Range(double aFromMs, double aToMs, int &aMin, int &aMax) const;
    // The same envelope with aFactor peaks made one (aFactor must divide PeaksPerSecond): what a
    // zoomed-out view reads instead of every peak.
    TWaveform Reduced(int aFactor) const;
    // The quiet stretches: runs of at least aMinMs where every peak stays within +-aLevel. Their
    // starts and ends are where cuts fall well.
    QList<QPair<qint32, qint32>> Quiet(int aLevel = 3, qint32 aMinMs = 300) const;
};
Q_DECLARE_METATYPE(TWaveform)

struct TWaveformResult
{
    TWaveform Waveform;
    bool Cancelled = false;
    QString Error; // why there is no waveform (Portuguese); empty on success and on cancel
    bool Ok() const { return !Cancelled && Error.isEmpty(); }
};

// Computes the waveform of aFile on the calling thread. aCancel (optional) is polled between
// packets; aProgress (optional) gets 0..1000 as the file is read; aPartial (optional) gets the
// peaks found so far about four times a second, for showing them as they come.
TWaveformResult ComputeWaveform(const QString &aFile, const std::atomic_bool *aCancel = nullptr,
                                const std::function<void(int)> &aProgress = {},
                                const std::function<void(const TWaveform &)> &aPartial = {});

// Whether a media file has sound to hear: no sound track (scNoAudio), one that stays silent from
// start to end (scSilent: every 10 ms peak within +-kSilentLevel of 127, below about -42 dBFS),
// or sound (scAudible). scUnknown when FFmpeg cannot read it, or on cancel. Runs on the calling
// thread; a file with sound is answered as soon as its first loud peak is decoded, a silent one
// only after the whole file.
enum TSoundCheck { scUnknown, scNoAudio, scSilent, scAudible };
inline constexpr int kSilentLevel = 1;
TSoundCheck CheckSound(const QString &aFile, const std::atomic_bool *aCancel = nullptr);

// Waveforms on disk: one file per media file, named by a hash of its absolute path, size and
// modification time.
class TWaveformCache
{
public:
    // aFolder empty: DefaultFolder().
    explicit TWaveformCache(const QString &aFolder = QString());
    // The per-user cache folder + "/waveforms".
    static QString DefaultFolder();
    QString Folder() const { return FFolder; }
    QString FileFor(const QFileInfo &aMedia) const;
    // A null waveform when none is cached (or the cached file is damaged).
    TWaveform Load(const QFileInfo &aMedia) const;
    // Saves atomically; false when it cannot be written (callers go on without the cache).
    bool Store(const QFileInfo &aMedia, const TWaveform &aWaveform) const;

private:
    QString FFolder;
};

// Gives the waveform of one media file at a time: from the cache when it holds it, otherwise
// computed on a worker thread with progress and partial results, then cached. Signals come on
// the owner's thread and only for the file asked last.
class TWaveformProducer : public QObject
{
    Q_OBJECT
public:
    // aCacheFolder empty: TWaveformCache::DefaultFolder().
    explicit TWaveformProducer(const QString &aCacheFolder = QString(), QObject *aParent = nullptr);
    // Cancels the work and waits for the worker (reads stop within one packet).
    ~TWaveformProducer() override;

    // Starts on aFile; what was running for another file is cancelled.
    void Request(const QString &aFile);
    // Stops the work; nothing more is signalled.
    void Cancel();
    bool IsRunning() const { return FThread != nullptr; }
    QString File() const { return FFile; }

signals:
    void progress(const QString &aFile, int aPermille);
    void partial(const QString &aFile, const TWaveform &aWaveform);
    // aFromCache: read from the cache, not decoded.
    void ready(const QString &aFile, const TWaveform &aWaveform, bool aFromCache);
    void failed(const QString &aFile, const QString &aReason);

private:
    void Join();
    QString FCacheFolder;
    QString FFile;
    QThread *FThread = nullptr;
    std::atomic_bool FCancel{false};
    int FRun = 0;
};
