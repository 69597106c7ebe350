#pragma once

#include <memory>

#include <QList>
#include <QPointer>

#include "uThreadInternet.h"
#include "widgets/ufrmBasic.h"

class QTimer;
class TMyIniFile;
namespace Ui {
class TfrmiNetConnectionForm;
}

// The connection window "Controle de conexão com a internet" (control panel "Conexão"): watches
// whether the computer is on a network (network timer) and whether the configured server can be
// reached (internet timer, one worker thread per test), and keeps a small log of lost
// connections. Settings in "CheckLan.ini".
class TfrmiNetConnection : public TfrmBasic
{
    Q_OBJECT
public:
    // Each test gives up connecting after this time; closing waits at most this long.
    static constexpr int KDefaultConnectTimeoutMs = 5000;

    explicit TfrmiNetConnection(QWidget *aOwner = nullptr, int aConnectTimeoutMs = KDefaultConnectTimeoutMs);
    ~TfrmiNetConnection() override;

    // Sets the internet timer's interval to aMinutos x 30 000 ms and returns it.
    int setTimerInternet(int aMinutos);
    // Puts "hh:mm:ss - aLog" at the top of the connection log.
    void insLog(const QString &aLog);
    // Starts a test when automatic checking is on (aForce: in any case, for "Checar agora").
    void StartCheck(bool aForce = false);
    // Stops both timers and the clocks, then waits for the tests still running (at most their
    // connect time-out). Used when the program closes.
    void StopMonitor();
    // Waits up to aMaxMs for the running tests to end; true when none runs any more.
    bool WaitForTests(int aMaxMs);
    int RunningTests() const;

    int iConnectTimeout() const { return FConnectTimeoutMs; }
    void setiConnectTimeout(int aMs) { FConnectTimeoutMs = aMs; }
    TThreadInternet *iThreadInternet() const { return FThreadInternet; }

    static QString SettingsFileName(); // AppFolder + "CheckLan.ini"

    QTimer *tmrNetwork = nullptr;
    QTimer *tmrInternet = nullptr;

signals:
    // A test's result reached the window (after the controls were updated).
    void ResultShown(bool aResult);

protected:
    void RetranslateUi() override;

private:
    void ReadCheckSettings();
    bool WriteCheckSettings();
    void CheckNetwork();
    void PrepareCheck();
    void ShowResult(bool aResult, int aOutcome);
    void AutoChanged();
    void AceitarClick();
    void UpdateNoUrl();
    std::unique_ptr<Ui::TfrmiNetConnectionForm> ui;
    QPointer<TThreadInternet> FThreadInternet;
    QList<QPointer<TThreadInternet>> FThreads;
    std::unique_ptr<TMyIniFile> FIni;
    QString FIniName;
    int FConnectTimeoutMs;
};

extern QPointer<TfrmiNetConnection> frmiNetConnection;
