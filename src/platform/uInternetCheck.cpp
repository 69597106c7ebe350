/*
 * Answers two questions of different reach: IsNetworkOnline looks only at the flags of local
 * interfaces, while CheckInternetConnection has libcurl open a TCP connection to a given server.
 * ConnectTarget first reduces the address to host and port, so its path, query and account name
 * play no part in the test. Each check uses a curl handle of its own and releases it before
 * returning.
 */
#include "platform/uInternetCheck.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <QUrl>

#include <curl/curl.h>

#include "platform/uCurlGlobal.h"

bool IsNetworkOnline()
{
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool online = false;
    for (ifaddrs *it = list; it && !online; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        online = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return online;
}

QString ConnectTarget(const QString &aURL)
{
    const QString text = aURL.trimmed();
    if (text.isEmpty())
        return QString();
    QUrl url(text.contains(QStringLiteral("://")) ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    const QString scheme = url.scheme().toLower();
    int port = url.port(-1);
    if (port < 0)
        port = scheme == u"https" ? 443 : scheme == u"ftp" ? 21 : 80;
    QUrl target;
    target.setScheme(QStringLiteral("http"));
    target.setHost(url.host(QUrl::FullyEncoded), QUrl::StrictMode);
    target.setPort(port);
    target.setPath(QStringLiteral("/"));
    return target.isValid() ? target.toString(QUrl::FullyEncoded) : QString();
}

TInternetCheck CheckInternetConnection(const QString &aURL, int aConnectTimeoutMs, QString *aDetail)
{
    // Cleared first, so success and the early returns leave no text from an earlier call.
    if (aDetail)
        aDetail->clear();
    if (aURL.trimmed().isEmpty())
        return TInternetCheck::icNoUrl;
    const QByteArray target = ConnectTarget(aURL).toLatin1();
    if (target.isEmpty())
        return TInternetCheck::icInvalidUrl;

    QuorvelCurlGlobalInit();
    CURL *curl = curl_easy_init();
    if (!curl)
        return TInternetCheck::icUnreachable;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L); // the TCP connection only: nothing is sent
    curl_easy_setopt(curl, CURLOPT_PROXY, "");         // the server itself, not a proxy
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // At least 1 ms, because libcurl takes 0 as its default connect time-out here and as no limit
    // at all for the whole transfer below.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(qMax(1, aConnectTimeoutMs)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(qMax(1, aConnectTimeoutMs)));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (aDetail && rc != CURLE_OK) {
        *aDetail = QString::fromUtf8(errorBuffer).trimmed();
        // libcurl does not fill the buffer for every error; the general text for the code then
        // stands in.
        if (aDetail->isEmpty())
            *aDetail = QString::fromUtf8(curl_easy_strerror(rc));
    }
    switch (rc) {
    case CURLE_OK:
        return TInternetCheck::icConnected;
    case CURLE_OPERATION_TIMEDOUT:
        return TInternetCheck::icTimeout;
    case CURLE_URL_MALFORMAT:
        return TInternetCheck::icInvalidUrl;
    default:
        return TInternetCheck::icUnreachable;
    }
}
