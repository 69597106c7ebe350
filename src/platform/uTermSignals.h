#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread (self-pipe), so
// the program can close through its normal close sequence. One instance per program.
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
