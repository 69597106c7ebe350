// Entry points of quorvel-cli's media module (see CliMediaModule.h).
#include <QtGlobal>

#include "cli/CliCommands.h"
#include "cli/CliMediaModule.h"
#include "platform/probe/uVlcMediaProbe.h"

extern "C" Q_DECL_EXPORT int QuorvelCliMediaRun(const QStringList *aArgs)
{
    return RunMediaCommand(aArgs ? *aArgs : QStringList());
}

extern "C" Q_DECL_EXPORT TMediaLengthProbe *QuorvelCliMediaProbe()
{
    auto probe = std::make_unique<TVlcMediaProbe>();
    return probe->IsValid() ? probe.release() : nullptr;
}
