#pragma once
// A store unit that reaches up into the shell.
#include "shell/Window.h"
