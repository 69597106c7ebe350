/*
 * Keeps the session's shared values in function-local statics, each built at its first call and
 * returned by changeable reference.
 */
#include "uProgramState.h"

QString &DocumentsFolder()
{
    static QString value;
    return value;
}

QString &UserFolder()
{
    static QString value;
    return value;
}

bool &IsLogged()
{
    static bool value = false;
    return value;
}

QString &StartLogEntry()
{
    static QString value;
    return value;
}

QStringList &CrashLogLines()
{
    static QStringList value;
    return value;
}
