// The siege tiers as the records show them: the tier's emblem, and under it five grade marks of which the leftmost
// 6 - grade are lit, so that the best grade, 1, lights all five.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

struct WarfareTemplate;

namespace TierMarks {

inline constexpr int kMarks = 5;

/// "multi_tiericon_0N.png" of the tier.
std::string iconFile(const WarfareTemplate& tier);
/// How many of the five marks the grade lights.
int litMarks(const WarfareTemplate& tier);

/// Five marks in a row centred on the icon, each the mark's width less 5 from the next, at height `y` on it.
void addMarks(engine::Node* icon, const WarfareTemplate& tier, float y, float scale);
/// The emblem on its parent, with its marks `marksBelow` points under its centre.
engine::Sprite* addIcon(engine::Node* parent, const WarfareTemplate& tier, engine::Vec2 at, float iconScale,
                        float marksBelow, float markScale);

}  // namespace TierMarks
