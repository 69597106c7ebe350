#pragma once
// Window-free logic that reaches into the platform.
#include "platform/Engine.h"
