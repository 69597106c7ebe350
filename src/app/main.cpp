#include "shell/uQuorvelApp.h"

int main(int argc, char **argv)
{
    return RunQuorvel(argc, argv);
}
