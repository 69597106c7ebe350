#include "uFakeMediaEngine.h"

#include <QFileInfo>
#include <QImage>
#include <QMetaObject>
#include <QUrl>

#include "common/Util.h"

TFakeMediaEngine::TFakeMediaEngine(QObject *aParent)
    : TMediaEngine(aParent)
{
}

bool TFakeMediaEngine::Play(const QString &aFileName)
{
    Calls.append(QStringLiteral("Play ") + aFileName);
    FFileName = aFileName;
    FMrl = QUrl::fromLocalFile(aFileName).toString(QUrl::FullyEncoded);
    FTime = 0;
    FPlayed = false;
    if (FailingFiles.contains(aFileName)) {
        FState = fsStopped;
        return false;
    }
    FState = fsPlaying;
    FLength = Lengths.value(aFileName, DefaultLength);
    if (FAudioVolume < 0)
        FAudioVolume = 100; // the player has an audio output from its first media on
    return true;
}

void TFakeMediaEngine::Pause()
{
    Calls.append(QStringLiteral("Pause"));
    if (FState == fsPlaying)
        FState = fsPaused;
}

void TFakeMediaEngine::Resume()
{
    Calls.append(QStringLiteral("Resume"));
    if (FState == fsPaused || FState == fsStopped || FState == fsEnded)
        FState = fsPlaying;
}

void TFakeMediaEngine::Stop()
{
    Calls.append(QStringLiteral("Stop"));
    // A second Stop in a row posts no second signal.
    if (FState == fsIdle || FState == fsStopped)
        return;
    FState = fsStopped;
    FTime = 0;
    // The state changes at once, but Stopped arrives only when the event loop runs. With this as
    // context, the call is dropped if the engine is destroyed first.
    QMetaObject::invokeMethod(this, [this] { emit Stopped(); }, Qt::QueuedConnection);
}

void TFakeMediaEngine::SetTime(qint32 aMs)
{
    Calls.append(QStringLiteral("SetTime %1").arg(aMs));
    // Negative times become 0; there is no upper limit, and TimeChanged is not emitted.
    if (FState != fsIdle)
        FTime = qMax(aMs, 0);
}

void TFakeMediaEngine::NextFrame()
{
    Calls.append(QStringLiteral("NextFrame"));
    if ((FState == fsPlaying || FState == fsPaused) && HasPicture()) {
        FTime += FrameLength;
        FState = fsPaused;
    }
}

bool TFakeMediaEngine::TakeSnapshot(const QString &aFileName)
{
    Calls.append(QStringLiteral("TakeSnapshot ") + aFileName);
    if ((FState != fsPlaying && FState != fsPaused) || !HasPicture())
        return false;
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    return picture.save(aFileName, "PNG");
}

void TFakeMediaEngine::SetAudioVolume(int aVolume)
{
    Calls.append(QStringLiteral("SetAudioVolume %1").arg(aVolume));
    // Volumes out of range are ignored, not clamped: 150 leaves 100 as it was. Before the first
    // successful Play the volume stays -1 whatever is set.
    if (FAudioVolume >= 0 && aVolume >= 0 && aVolume <= 100)
        FAudioVolume = aVolume;
}

void TFakeMediaEngine::SetRate(double aRate)
{
    Calls.append(QStringLiteral("SetRate %1").arg(aRate));
    TMediaEngine::SetRate(aRate);
}

void TFakeMediaEngine::PrevFrame()
{
    Calls.append(QStringLiteral("PrevFrame"));
    if ((FState == fsPlaying || FState == fsPaused) && HasPicture()) {
        FTime = qMax(0, FTime - FrameLength);
        FState = fsPaused;
    }
}

void TFakeMediaEngine::EmitTime(qint32 aMs)
{
    FTime = aMs;
    FPlayed = true;
    emit TimeChanged(aMs);
}

void TFakeMediaEngine::EmitLength(qint32 aMs)
{
    FLength = aMs;
    emit LengthChanged(aMs);
}

void TFakeMediaEngine::EmitEndReached()
{
    FState = fsEnded;
    emit EndReached();
}

void TFakeMediaEngine::EmitError()
{
    FState = fsEnded;
    emit EncounteredError();
}

bool TFakeMediaEngine::HasPicture() const
{
    return IsVideoFile(FFileName);
}
