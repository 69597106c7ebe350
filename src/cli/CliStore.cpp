#include <cstdio>

#include "CliCommands.h"

int RunStoreCommand(const QStringList &)
{
    std::fputs("quorvel-cli store: ainda não disponível\n", stderr);
    return kCliUsage;
}
