// The command line's messages in the user's language; shared by quorvel-cli and its media module.
#include <QCoreApplication>

#include "CliCommands.h"

QString CliTr(const char *aText)
{
    return QCoreApplication::translate("quorvel-cli", aText);
}
