// The siege tier as the screens show it, for the player and for an opponent alike: a line of points and rank, and the
// tier's emblem over its grade marks.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

struct WarfareTemplate;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace TierBadge {

struct Standing {
    int points = 0;
    int rank = 0;
    int total = 0;
    float ratio = 0;  // Percent, shown only beside a rank.
};

/// "points / rank (ratio%)", with "-" for the rank of a player without points or a place.
std::string standingText(const Standing& standing);
/// The line at (13, 6), anchored middle-left; null when points, rank and total are all 0.
engine::Label* createLabel(const Standing& standing);
/// The emblem over five grade marks that stand `step.x` apart at height `step.y`, the better grades lit; null without
/// a tier.
engine::Sprite* createIcon(const WarfareTemplate* tier, float iconScale, float markScale, engine::Vec2 step);

}  // namespace TierBadge
