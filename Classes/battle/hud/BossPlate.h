// The captioned plates at the right edge of a boss battle, which the damage and the world boss's gold share.
#pragma once

#include "engine/text/Label.h"
#include "foundation/vocabulary/TextId.h"

namespace hud {

/// The damage is shown in tenths on the world boss, and its gold grows with them.
inline constexpr int kDamagePerScore = 10;

/// Answers the label for its number.
engine::Label* addBossPlate(engine::Node* parent, float y, TextId caption, float numberSize);

}  // namespace hud
