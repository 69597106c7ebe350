// quorvel-cli project export / import: exchange of mark projects.
#include <cstdio>

#include "CliCommands.h"

int RunProjectExport(const QStringList &)
{
    std::fputs("quorvel-cli project export: não disponível\n", stderr);
    return kCliUsage;
}

int RunProjectImport(const QStringList &)
{
    std::fputs("quorvel-cli project import: não disponível\n", stderr);
    return kCliUsage;
}
