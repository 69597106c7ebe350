/*
 * Hands out the installed clock, or the system clock when none is set.
 */
#include "uClock.h"

namespace {
const TClock kSystemClock;
const TClock *gClock = &kSystemClock;
} // namespace

const TClock &TClock::Instance()
{
    return *gClock;
}

void TClock::SetInstance(const TClock *aClock)
{
    gClock = aClock ? aClock : &kSystemClock;
}
