#pragma once

#include <QString>

// Whether the computer is on a network: some network interface other than loopback is up and
// running (has a carrier).
bool IsNetworkOnline();

enum class TInternetCheck {
    icConnected,   // a TCP connection to the server was made
    icNoUrl,       // no address configured: nothing was tried
    icInvalidUrl,  // the address names no server
    icUnreachable, // refused, no route, name unknown
    icTimeout      // no answer within the connect time-out
};

// The server (host and port) an address names, as a plain TCP target: "http://host:port/".
// A missing scheme counts as http; a missing port is the scheme's (http 80, https 443, ftp 21,
// otherwise 80). Empty when the address names no server.
QString ConnectTarget(const QString &aURL);

// Tests whether a TCP connection to the server of aURL can be made within aConnectTimeoutMs
// (name lookup included), directly, without proxies, and closes it again at once. Nothing is
// sent. aDetail (optional) receives libcurl's error text. Safe to call on any thread.
TInternetCheck CheckInternetConnection(const QString &aURL, int aConnectTimeoutMs, QString *aDetail = nullptr);
