#include "uShellService.h"

#include <QProcess>

namespace {

// Without a desktop layer installed, targets open through xdg-open (an argument list, never a
// shell command string).
class TXdgShell : public TShellService
{
public:
    bool OpenTarget(const QString &aTarget) override
    {
        return !aTarget.isEmpty() && QProcess::startDetached(QStringLiteral("xdg-open"), {aTarget});
    }
    bool StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder) override
    {
        return !aProgram.isEmpty() && QProcess::startDetached(aProgram, aArguments, aFolder);
    }
};

TXdgShell gXdg;
TShellService *gShell = &gXdg;

} // namespace

TShellService *TShellService::Instance()
{
    return gShell;
}

void TShellService::SetInstance(TShellService *aService)
{
    gShell = aService ? aService : &gXdg;
}
