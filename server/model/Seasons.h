// The arena, sieges and the world boss run in weekly seasons, and close for a few minutes between two of them.
#pragma once

#include "server/core/Clock.h"

namespace server {

inline constexpr Millis kTallyLength = 10 * kMinute;

/// The start of the tally that is running, or else of the next one.
constexpr Millis startOfTally(Millis now) {
    return startOfWeek(now - kTallyLength) + kWeek;
}

}  // namespace server
