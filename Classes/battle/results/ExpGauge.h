// Experience on its way from what it was before a battle to what it is now, a level at a time.
#pragma once

#include <algorithm>
#include <cmath>

struct ExpGauge {
    static constexpr float kSeconds = 2;

    ExpGauge() = default;
    ExpGauge(int levelBefore, int expBefore, int levelNow, int expNow)
        : level(levelBefore),
          finalLevel(levelNow),
          exp(expBefore),
          target(std::max(expNow, expBefore)),
          gain(std::max(expNow - expBefore, 0)),
          pace(gain / double{kSeconds}) {}

    /// `levelEnd` is the experience at which the shown level ends. True when that level has just been left.
    bool advance(float dt, int levelEnd) {
        exp = std::min(exp + dt * pace, target);
        const bool rises = level < finalLevel && (exp >= levelEnd || exp >= target);
        if (rises) ++level;
        return rises;
    }
    bool isDone() const { return exp >= target && level >= finalLevel; }

    int level = 1;
    int finalLevel = 1;
    double exp = 0;
    double target = 0;
    int gain = 0;
    double pace = 0;  // Per second.
};

/// The bonus of a rate of experience: 1.157 is +15%. The percent is cut, not rounded, and a rate of 1.15 that is
/// stored a hair under it still reads +15%.
inline int bonusPercent(double rate) {
    return static_cast<int>(std::floor(rate * 100 + 1e-4)) - 100;
}
