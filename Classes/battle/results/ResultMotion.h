// How the pieces of the result screens come into view. Each moves a finished node, with all its children.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "foundation/vocabulary/TextId.h"

namespace engine {
class Node;
}

namespace resultMotion {

inline constexpr float kQuick = 0.12f;
/// The words under a star that was not won.
inline constexpr TextId kStarMissed{720000012};

/// Has the node's children, and theirs, fade with it.
void fadeAsOne(engine::Node* node);
/// Unseen for `delay` seconds, then fades in while it moves by `travel` to where it was placed.
void enter(engine::Node* node, float delay, float seconds = kQuick, engine::Vec2 travel = {});

/// A star or a number that has just been won slams down, with the words of a missed star under it if asked.
void runActionGainIcon(engine::Node* node, bool withText = false);
/// A lock rattles and falls off.
void runActionUnlockReward(engine::Node* lock, std::function<void()> then);
void runActionBottomButton(engine::Node* node);
/// The health that a battle took away pulses.
void runActionHPBar(engine::Node* bar, float period);

}  // namespace resultMotion
