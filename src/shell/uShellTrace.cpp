/*
 * Reads its environment switch once, on the first call, then, if enabled, writes each message as
 * one flushed line.
 */
#include "uShellTrace.h"

#include <cstdio>

#include <QByteArray>

void ShellTrace(const QString &aText)
{
    static const bool enabled = !qgetenv("QUORVEL_SHELL_TRACE").isEmpty();
    if (!enabled)
        return;
    const QByteArray line = "quorvel: " + aText.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, line.size(), stderr);
    std::fflush(stderr);
}
