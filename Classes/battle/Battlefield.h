// The fixed measures of every battle. The player's ("human") side stands at the left, the enemy ("undead") at the
// right.
#pragma once

namespace battlefield {

/// The length of a simulation step in seconds. Not 1/60: recorded battles and every timer's period rest on this value.
inline constexpr float kStep = 0.01666f;

/// Units walk on lanes, or lines, of which 0 is the farthest.
inline constexpr int kLaneCount = 4;
inline constexpr int kNearestLane = kLaneCount - 1;
/// The height of the nearest lane, on which whatever falls comes down.
inline constexpr float kGroundY = 65;

// Draw orders on the ground layer that several kinds of thing share.
inline constexpr int kSmallEffectZ = 66;
inline constexpr int kMissileZ = 69;
inline constexpr int kLargeEffectZ = 79;

/// Whether the units, missiles and towers of the field fight as in a battle: the battle is the current screen, or
/// no screen shows the field at all, which is a battle run on its own. False while another screen only shows units.
bool isBattleScene();

/// The sign of "ahead" along x.
constexpr float forward(bool humanTeam) {
    return humanTeam ? 1.0f : -1.0f;
}

}  // namespace battlefield
