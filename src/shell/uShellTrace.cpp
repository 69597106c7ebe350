#include "uShellTrace.h"

#include <cstdio>

#include <QByteArray>

bool ShellTraceOn()
{
    static const bool enabled = !qgetenv("QUORVEL_SHELL_TRACE").isEmpty();
    return enabled;
}

void ShellTrace(const QString &aText)
{
    if (!ShellTraceOn())
        return;
    const QByteArray line = "quorvel: " + aText.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, line.size(), stderr);
    std::fflush(stderr);
}
