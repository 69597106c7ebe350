#pragma once

// Exact pictures for the frame back: the frame shown at a position, decoded from the media file
// with the FFmpeg layer (as the thumbnails are) on a thread of its own, so the window never
// waits for a decode from the key frame before.

#include <atomic>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

class QThread;

class TFrameDecoder : public QObject
{
    Q_OBJECT
public:
    explicit TFrameDecoder(QObject *aParent = nullptr);
    // Waits for the picture being decoded, if any.
    ~TFrameDecoder() override;

    // Asks for the frame of aFile shown at aPosMs, fitted into aBox. Only the latest request is
    // answered (Decoded); earlier ones still waiting are dropped.
    void Request(const QString &aFile, qint32 aPosMs, const QSize &aBox);
    // Drops the request waiting or running: no Decoded comes for it.
    void Cancel();

signals:
    // The picture of the latest request; a null image when it could not be decoded.
    void Decoded(const QImage &aImage, qint32 aPosMs);

private:
    class TWorker;
    QThread *FThread = nullptr;
    TWorker *FWorker = nullptr;
    quint64 FLatest = 0;                  // user-interface thread
    std::atomic<quint64> FLatestSeen{0};  // read by the worker to skip stale requests
};
