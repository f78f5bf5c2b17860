// A count of experience that climbs at a steady pace towards what a sweep brought. The fraction of each frame is kept
// for the next, so that a small gain still moves at sixty frames a second; only the whole part is shown.
#pragma once

#include <algorithm>
#include <cmath>

struct SweepExpCount {
    double value = 0;
    double target = 0;
    double pace = 0;  // Per second.

    /// True once the target is reached, where the count then stays.
    bool advance(float dt) {
        value = std::min(value + dt * pace, target);
        return value >= target;
    }
    int shown() const { return static_cast<int>(std::floor(value)); }
};
