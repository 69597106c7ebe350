#pragma once

#include <QDateTime>
#include <QWidget>

class QTimer;

// The small painted pictures of the connection window.

// An animated signal picture (the network or the internet): waves that run while it animates,
// grey and still otherwise.
class TAnimatedSignal : public QWidget
{
    Q_OBJECT
public:
    enum TKind { skNetwork, skInternet };
    explicit TAnimatedSignal(QWidget *aParent = nullptr);
    void SetKind(TKind aKind);
    bool IsAnimating() const;
    void SetAnimating(bool aAnimating);
    QSize sizeHint() const override { return QSize(64, 64); }

protected:
    void paintEvent(QPaintEvent *aEvent) override;

private:
    TKind FKind = skNetwork;
    QTimer *FTimer = nullptr;
    int FFrame = 0;
};

// The status lamp: lit green or dark.
class TStatusLamp : public QWidget
{
    Q_OBJECT
public:
    explicit TStatusLamp(QWidget *aParent = nullptr);
    bool IsOn() const { return FOn; }
    void SetOn(bool aOn);
    QSize sizeHint() const override { return QSize(20, 20); }

protected:
    void paintEvent(QPaintEvent *aEvent) override;

private:
    bool FOn = false;
};

// An analog clock that shows the program's clock (TClock) and ticks every second while it runs.
class TAnalogClock : public QWidget
{
    Q_OBJECT
public:
    explicit TAnalogClock(QWidget *aParent = nullptr);
    void Start();
    void Stop();
    bool IsRunning() const;
    QDateTime Time() const { return FTime; }
    QSize sizeHint() const override { return QSize(96, 96); }

signals:
    void Ticked(const QDateTime &aTime);

protected:
    void paintEvent(QPaintEvent *aEvent) override;

private:
    void Tick();
    QTimer *FTimer = nullptr;
    QDateTime FTime;
};
