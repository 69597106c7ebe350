#pragma once

#include <QString>

// Reports a step of the shell on standard error when the environment variable QUORVEL_SHELL_TRACE
// is set (used by the tests that run the program); does nothing otherwise.
void ShellTrace(const QString &aText);
// Whether QUORVEL_SHELL_TRACE is set.
bool ShellTraceOn();
