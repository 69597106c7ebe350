// The list of window areas that plug into the shell. Add one line per area: X(RegisterXxx)
#include "uShellRegistry.h"

#define QUORVEL_SHELL_PLUGINS(X) \
    X(RegisterAlertasWindows)    \
    X(RegisterAccountWindows)    \
    X(RegisterWelcomeWindow)     \
    X(RegisterCrashWindows)      \
    X(RegisterTutorialAndUpdate) \
    X(RegisterWorkspaceWindows)  \
    X(RegisterWorkspaceOpenFile) \
    /* further areas: one line each, e.g. X(RegisterCrashWindows) */

#define QUORVEL_DECLARE_PLUGIN(name) void name(TShellRegistry &);
QUORVEL_SHELL_PLUGINS(QUORVEL_DECLARE_PLUGIN)

TShellRegistry &TShellRegistry::Instance()
{
    static TShellRegistry *registry = [] {
        auto *r = new TShellRegistry;
#define QUORVEL_CALL_PLUGIN(name) name(*r);
        QUORVEL_SHELL_PLUGINS(QUORVEL_CALL_PLUGIN)
#undef QUORVEL_CALL_PLUGIN
        return r;
    }();
    return *registry;
}
