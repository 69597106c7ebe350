/*
 * Runs libcurl's global setup under std::call_once; concurrent callers wait.
 */
#include "platform/uCurlGlobal.h"

#include <mutex>

#include <curl/curl.h>

void QuorvelCurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
