#pragma once

#include <QObject>
#include <QString>

// The media engine behind a player: one loaded media at a time, played on one video surface.
// Every signal is delivered on the user-interface thread, one at a time, never from inside a call
// to one of the operations below (a handler may call any operation).
class TMediaEngine : public QObject
{
    Q_OBJECT

public:
    explicit TMediaEngine(QObject *aParent = nullptr) : QObject(aParent) {}
    ~TMediaEngine() override = default;

    // Loads the file given by its full path and starts playing it. Whatever played before is
    // stopped first without a Stopped signal (the player goes on playing). False when the file
    // cannot be handed to the engine (it does not exist, or the engine refused it); trouble found
    // while decoding comes later as EncounteredError.
    virtual bool Play(const QString &aFileName) = 0;
    // Pauses; acts only while playing (a pause asked while the media is still opening takes
    // effect as soon as it plays).
    virtual void Pause() = 0;
    // Goes on from a pause (after frame steps: from the stepped picture). After a stop or the end
    // of the media it plays the media again from its beginning, or from a position set since.
    virtual void Resume() = 0;
    // Stops and unloads the picture; Stopped follows when something was loaded.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;

    // Position and length in milliseconds (0 when nothing is loaded).
    virtual qint32 GetTime() const = 0;
    virtual void SetTime(qint32 aMs) = 0;
    virtual qint32 GetLength() const = 0;
    QString GetTimeText() const { return TimeText(GetTime()); }
    QString GetLengthText() const { return TimeText(GetLength()); }

    // Shows the next video frame and stays paused there.
    virtual void NextFrame() = 0;
    // Shows exactly the video frame before the one shown and stays paused there. By default: a
    // seek one frame back.
    virtual void PrevFrame() { SetTime(qMax(0, GetTime() - qRound(FrameMs()))); }
    // False when the picture after PrevFrame may be another frame than the one asked for (its
    // position, GetTime, is still the frame's own): the player then shows that frame decoded
    // from the file over the video until play goes on.
    virtual bool PrevFrameExact() const { return true; }
    // Length of one video frame in ms (40 when the engine cannot tell).
    virtual double FrameMs() const { return 40; }

    // Play speed: 1 is normal, 0.5 half, 2 double. The pitch of the sound stays. The rate stays
    // for later media until set again.
    virtual void SetRate(double aRate) { FRate = aRate; }
    virtual double GetRate() const { return FRate; }
    // Wall-clock milliseconds between two position events while playing; 0 when every move of
    // the position is reported at once (the player then needs no timer of its own for the end
    // of an excerpt).
    virtual int TimeTickMs() const { return 0; }
    // Saves the picture shown now as a PNG file; false when there is no picture (audio, nothing
    // loaded) or the file cannot be written.
    virtual bool TakeSnapshot(const QString &aFileName) = 0;
    // The locator (MRL) of the loaded media; empty when none.
    virtual QString GetMrl() const = 0;
    // The player's own audio volume 0..100 (not the system's); -1 while it has no audio output,
    // which is always the case before any media was played.
    virtual int GetAudioVolume() const = 0;
    virtual void SetAudioVolume(int aVolume) = 0;
    // The sound tracks of the loaded media once it plays (its streams are known then); -1 while
    // the engine cannot tell (nothing loaded, still opening, or an engine that never knows).
    virtual int AudioTrackCount() const { return -1; }

    // "hh:mm:ss" of a position in milliseconds (negative positions count as 0).
    static QString TimeText(qint64 aMs)
    {
        const qint64 s = aMs > 0 ? aMs / 1000 : 0;
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600, 2, 10, QLatin1Char('0'))
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    }

signals:
    void TimeChanged(qint32 aMs);
    void LengthChanged(qint32 aMs);
    void EndReached();
    void EncounteredError();
    void Stopped();
    // Left-button click and double-click on the video surface.
    void Clicked();
    void DoubleClicked();

private:
    double FRate = 1.0;
};
