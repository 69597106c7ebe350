#include "uFrameDecoder.h"

#include <memory>

#include <QMetaObject>
#include <QThread>

#include "platform/analysis/uThumbnails.h"

// Lives on the decoder's thread; keeps the last file open between requests.
class TFrameDecoder::TWorker : public QObject
{
public:
    void Decode(TFrameDecoder *aOwner, quint64 aId, const QString &aFile, qint32 aPosMs, const QSize &aBox)
    {
        if (aId != aOwner->FLatestSeen.load())
            return; // a newer request is on its way
        if (!FSource || FSource->File() != aFile) {
            FSource = std::make_unique<TThumbnailSource>();
            QString error;
            if (!FSource->Open(aFile, error))
                FSource.reset();
        }
        QImage image = FSource ? FSource->Frame(aPosMs, aBox) : QImage();
        QMetaObject::invokeMethod(
            aOwner,
            [aOwner, aId, image = std::move(image), aPosMs] {
                if (aId == aOwner->FLatest)
                    emit aOwner->Decoded(image, aPosMs);
            },
            Qt::QueuedConnection);
    }

private:
    std::unique_ptr<TThumbnailSource> FSource;
};

TFrameDecoder::TFrameDecoder(QObject *aParent) : QObject(aParent)
{
    FThread = new QThread;
    FThread->setObjectName(QStringLiteral("FrameDecoder"));
    FWorker = new TWorker;
    FWorker->moveToThread(FThread);
    connect(FThread, &QThread::finished, FWorker, &QObject::deleteLater);
    FThread->start();
}

TFrameDecoder::~TFrameDecoder()
{
    Cancel();
    FThread->quit();
    FThread->wait();
    delete FThread;
}

void TFrameDecoder::Request(const QString &aFile, qint32 aPosMs, const QSize &aBox)
{
    const quint64 id = ++FLatest;
    FLatestSeen.store(id);
    QMetaObject::invokeMethod(
        FWorker, [worker = FWorker, owner = this, id, aFile, aPosMs, aBox] { worker->Decode(owner, id, aFile, aPosMs, aBox); },
        Qt::QueuedConnection);
}

void TFrameDecoder::Cancel()
{
    FLatestSeen.store(++FLatest);
}
