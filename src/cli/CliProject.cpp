#include <cstdio>

#include "CliCommands.h"

int RunProjectCommand(const QStringList &)
{
    std::fputs("quorvel-cli project: ainda não disponível\n", stderr);
    return kCliUsage;
}
