// What the player's fingers, keys and device report.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger. Locations are world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getDelta() const { return location - previousLocation; }
};

/// Never empty.
using Touches = std::vector<Touch>;

// clang-format off
enum class KeyCode {
    None = 0,
    Back = 6,
    Backspace, Tab, Enter, Delete, Left, Right, Up, Down, Home, End,
    Space = ' ',
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// In multiples of gravity.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace engine
