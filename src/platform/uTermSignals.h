#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread (self-pipe), so
// the program can close through its normal close sequence. The sequence has one second: when the
// instance still lives by then (the window is busy and never reads the signal), the process ends
// at once with the status of SIGTERM (128 + 15); saves are atomic, so no file is left half
// written. One instance per program.
class TTermSignals : public QObject
{
    Q_OBJECT
public:
    explicit TTermSignals(QObject *aParent = nullptr);
    ~TTermSignals() override;

signals:
    void Terminate(int aSignal);

private:
    void Read();
    QSocketNotifier *FNotifier = nullptr;
};
