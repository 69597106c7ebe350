// quorvel-cli: command-line companion of the program for scripting and inspecting files.
#include <cstdio>

#include <QCoreApplication>
#include <QStringList>

#include "CliCommands.h"

namespace {

int Usage()
{
    std::fputs("uso: quorvel-cli store|project|search|media COMANDO ...\n"
               "  quorvel-cli store help\n"
               "  quorvel-cli project help\n"
               "  quorvel-cli search --help\n"
               "  quorvel-cli media help\n",
               stderr);
    return kCliUsage;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString group = args.takeFirst();
    if (group == QLatin1String("store"))
        return RunStoreCommand(args);
    if (group == QLatin1String("project"))
        return RunProjectCommand(args);
    if (group == QLatin1String("media"))
        return RunMediaCommand(args);
    if (group == QLatin1String("search"))
        return RunSearchCommand(args);
    return Usage();
}
