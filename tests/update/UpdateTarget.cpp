// Starts like the program: arguments APP_FOLDER; applies a pending update (and runs anew when the
// files changed), prints its version, and confirms the start unless
// QUORVEL_UPDATE_TARGET_NO_CONFIRM is set (a start that dies before it is confirmed).
#include <cstdio>

#include <QCoreApplication>

#include "common/Util.h"
#include "platform/uProgramUpdate.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SetAppFolder(QString::fromLocal8Bit(argv[1]));
    RunPendingUpdateAtStart(argc, argv);
    std::printf("version %s\n", UPDATE_TARGET_VERSION);
    std::fflush(stdout);
    if (qEnvironmentVariableIsEmpty("QUORVEL_UPDATE_TARGET_NO_CONFIRM"))
        ConfirmUpdatedStart();
    return 0;
}
