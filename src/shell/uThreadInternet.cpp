/*
 * Runs CheckInternetConnection on a worker thread; an exception leaves the outcome at
 * icUnreachable, and FResult is set before Checked is emitted, so receivers can read either.
 */
#include "uThreadInternet.h"

TThreadInternet::TThreadInternet(const QString &aURL, int aConnectTimeoutMs, QObject *aParent)
    : QThread(aParent), FURL(aURL), FConnectTimeoutMs(aConnectTimeoutMs)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TThreadInternet::run()
{
    TInternetCheck outcome = TInternetCheck::icUnreachable;
    try {
        outcome = CheckInternetConnection(FURL, FConnectTimeoutMs);
    } catch (...) {
    }
    FResult = outcome == TInternetCheck::icConnected;
    emit Checked(FResult, int(outcome));
}
