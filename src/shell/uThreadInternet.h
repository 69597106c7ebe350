#pragma once

#include <QThread>

#include "platform/uInternetCheck.h"

// One internet connection test on a worker thread. The thread keeps its own copy of the URL,
// reports through Checked (delivered queued to receivers on the user-interface thread) and
// deletes itself once it has ended.
class TThreadInternet : public QThread
{
    Q_OBJECT
public:
    TThreadInternet(const QString &aURL, int aConnectTimeoutMs, QObject *aParent = nullptr);

    bool iResult() const { return FResult; }
    QString iURL() const { return FURL; }

signals:
    // aResult: the server could be reached; aOutcome: a TInternetCheck value.
    void Checked(bool aResult, int aOutcome);

protected:
    void run() override;

private:
    bool FResult = false;
    const QString FURL;
    const int FConnectTimeoutMs;
};
