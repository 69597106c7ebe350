#include "uShellService.h"

#include "uException.h"

namespace {

// Before the platform layer installs the desktop shell (InstallDesktopServices), nothing can be
// opened: the request is logged and reported as failed.
class TNoShell : public TShellService
{
public:
    bool OpenTarget(const QString &aTarget) override
    {
        MyException().SetiLogString(QStringLiteral("Nenhum serviço do ambiente para abrir: ") + aTarget);
        return false;
    }
    bool StartProgram(const QString &aProgram, const QStringList &, const QString &) override
    {
        MyException().SetiLogString(QStringLiteral("Nenhum serviço do ambiente para iniciar: ") + aProgram);
        return false;
    }
};

TNoShell gNone;
TShellService *gShell = &gNone;

} // namespace

TShellService *TShellService::Instance()
{
    return gShell;
}

void TShellService::SetInstance(TShellService *aService)
{
    gShell = aService ? aService : &gNone;
}
