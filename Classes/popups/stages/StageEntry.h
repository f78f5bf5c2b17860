// What the popups that start a campaign battle share.
#pragma once

#include "foundation/vocabulary/TextId.h"

struct StageTemplate;

namespace stageEntry {

inline constexpr TextId kStartCaption{8904};

bool isFree();
/// The stage's entry cost, or nothing during the free-entry event.
int cost(const StageTemplate& stage);

}  // namespace stageEntry
