// Timers that are plain seconds left, and stand still at 0.
#pragma once

#include "foundation/Util.h"

namespace timers {

inline bool isRunning(float secondsLeft) {
    return Util::isOver(secondsLeft, 0.f);
}

/// Counts a running timer down. True in the one step in which it reaches 0.
inline bool runsOut(float& secondsLeft, float dt) {
    if (!isRunning(secondsLeft)) return false;
    secondsLeft -= dt;
    if (isRunning(secondsLeft)) return false;
    secondsLeft = 0;
    return true;
}

}  // namespace timers
