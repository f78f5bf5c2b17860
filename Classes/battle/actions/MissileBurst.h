// The state of a row of missiles that one impact sets off, one after another.
#pragma once

struct MissileBurst {
    /// Spare time, so that rounding does not cost the last shot.
    static constexpr float kGrace = 0.1f;

    float timeLeft = 0;
    float countdown = 0;  // To the next missile.
    int shots = 0;
    int shootType = 0;
    int missileId = 0;
    int count = 0;
};
