// An animated skeleton by its name: `kit::skeleton(panel, "window_bomb", {.animation = "bomb", .at = {19, 19}})`.
#pragma once

#include <string_view>

#include "rig/RigAniNode.h"

namespace kit {

struct SkeletonStyle {
    std::string_view animation{};
    bool loop = false;
    engine::Vec2 at{};
    bool flipped = false;
    int z = 0;
    /// Of its sheet: "cha" for a figure.
    std::string_view folder = "effect";
    /// A sheet that the skeleton shares with another, in place of its own in `folder`.
    std::string_view sheet{};
    std::string_view skin = "001_01";
};

/// Null when the skeleton is missing. The caller steps it, or calls its `scheduleUpdate`.
RigAniNode* skeleton(engine::Node* parent, std::string_view name, const SkeletonStyle& style);

}  // namespace kit
