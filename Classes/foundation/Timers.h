// The countdowns of the whole game: seconds left in a float, taken down by the step time and tested with the shared
// tolerance. Each rule at 0 is one function here; pick by what the timer must do once it is due.
#pragma once

#include "foundation/Util.h"

namespace timers {

/// More than the tolerance above 0.
inline bool isRunning(float secondsLeft) {
    return Util::isOver(secondsLeft, 0.f);
}

/// Takes a step off, and answers whether the timer is at or below 0 (within the tolerance). It answers so again in
/// every later step, and keeps what it overshot, for a caller that adds the next period to it.
inline bool countDown(float& secondsLeft, float dt) {
    secondsLeft -= dt;
    return Util::isBelow(secondsLeft, 0.f);
}

/// The same, but a timer that comes due stops at 0.
inline bool countDownToZero(float& secondsLeft, float dt) {
    secondsLeft -= dt;
    if (isRunning(secondsLeft)) return false;
    secondsLeft = 0;
    return true;
}

/// Whether a moment lay in the stretch that a step of time went through: from `previousTime`, included, to `time`, left
/// out, both within the tolerance. A moment so counts once as time moves forward in steps.
inline bool passed(float moment, float previousTime, float time) {
    return Util::isAbove(moment, previousTime) && Util::isUnder(moment, time);
}

/// Counts only a running timer down. True in the one step in which it reaches 0, where it then stands.
inline bool runsOut(float& secondsLeft, float dt) {
    return isRunning(secondsLeft) && countDownToZero(secondsLeft, dt);
}

/// A repeating timer: when it comes due, as `countDownToZero`, it starts again from `period`, the overshoot dropped.
inline bool repeats(float& secondsLeft, float dt, float period) {
    if (!countDownToZero(secondsLeft, dt)) return false;
    secondsLeft = period;
    return true;
}

}  // namespace timers
