#pragma once

// Pictures of a video at given positions (the start of a mark): decoded from the key frame
// before the position up to the exact frame shown there, scaled to fit a box, and kept in a
// disk cache in the per-user cache folder. Audio files have no pictures.

#include <deque>
#include <memory>

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWaitCondition>

class QFileInfo;
class QThread;

// The size thumbnails fit into unless the caller asks for another.
inline constexpr QSize kThumbnailBox{160, 90};

// One open video file from which pictures are taken, one after another (not thread-safe: one
// thread at a time).
class TThumbnailSource
{
public:
    TThumbnailSource();
    ~TThumbnailSource();
    TThumbnailSource(const TThumbnailSource &) = delete;
    TThumbnailSource &operator=(const TThumbnailSource &) = delete;

    // Opens aFile; false with aError set when it cannot be read or has no video (HasVideo()
    // false then: an audio file, also one with a cover picture).
    bool Open(const QString &aFile, QString &aError);
    bool HasVideo() const;
    QString File() const { return FFile; }
    // The frame shown at aPosMs (the last frame at or before it; the first frame for earlier
    // positions, the last one for later), in RGB, scaled to fit aBox with its aspect kept. A null
    // image with aError set when nothing could be decoded.
    QImage Frame(qint32 aPosMs, const QSize &aBox, QString *aError = nullptr);

private:
    struct TState;
    std::unique_ptr<TState> F;
    QString FFile;
};

// Thumbnails on disk: one PNG file per picture, named by a hash of the media file's absolute
// path, size and modification time, the position and the box. A changed media file gets new
// names, so stale pictures are never shown.
class TThumbnailCache
{
public:
    // aFolder empty: DefaultFolder().
    explicit TThumbnailCache(const QString &aFolder = QString());
    // The per-user cache folder + "/thumbnails".
    static QString DefaultFolder();
    QString Folder() const { return FFolder; }

    QString FileFor(const QFileInfo &aMedia, qint32 aPosMs, const QSize &aBox) const;
    // A null image when the picture is not cached.
    QImage Load(const QFileInfo &aMedia, qint32 aPosMs, const QSize &aBox) const;
    // Saves atomically; false when the folder or the file cannot be written (the cache is only
    // an aid: callers go on without it).
    bool Store(const QFileInfo &aMedia, qint32 aPosMs, const QSize &aBox, const QImage &aImage) const;

private:
    QString FFolder;
};

// Makes thumbnails on a worker thread: requests are queued and answered in order by signals on
// the owner's thread, from the cache when possible. Nothing here touches a window.
class TThumbnailProducer : public QObject
{
    Q_OBJECT
public:
    // aCacheFolder empty: TThumbnailCache::DefaultFolder().
    explicit TThumbnailProducer(const QString &aCacheFolder = QString(), QObject *aParent = nullptr);
    // Drops what is queued and waits for the picture being made (bounded by one decode).
    ~TThumbnailProducer() override;

    // Queues pictures of aFile at aPositions (ms).
    void Request(const QString &aFile, const QList<qint32> &aPositions, const QSize &aBox = kThumbnailBox);
    // Drops every request not yet started.
    void Clear();
    int Pending() const;

signals:
    void thumbnailReady(const QString &aFile, qint32 aPosMs, const QImage &aImage);
    // aFile has no pictures (it has no video or cannot be read); its other requests are dropped.
    void noThumbnails(const QString &aFile, const QString &aReason);
    // A picture at aPosMs could not be decoded.
    void thumbnailFailed(const QString &aFile, qint32 aPosMs, const QString &aError);
    // Every request made so far has been answered.
    void idle();

private:
    struct TJob
    {
        QString File;
        qint32 Pos = 0;
        QSize Box;
    };
    void Work();

    TThumbnailCache FCache;
    mutable QMutex FMutex;
    QWaitCondition FWake;
    std::deque<TJob> FJobs;
    bool FStop = false;
    int FBusy = 0;
    QThread *FThread = nullptr;
};
