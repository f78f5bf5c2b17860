// A unit that is to appear after a delay.
#pragma once

#include <optional>

#include "battle/units/UnitRecord.h"

struct SpawnReserveData {
    float delay = 0;
    int templateId = 0;
    int level = 0;
    bool humanTeam = true;
    UnitRecord record;  // Also gives the strengthen level.
    bool alternativeSkin = false;
    // With neither of these it starts at its side's base.
    bool atScreenEdge = false;
    std::optional<float> x;
};
