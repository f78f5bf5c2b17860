// What a tower is made from.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "templates/TemplateFwd.h"

struct TowerInitData {
    int templateId = 0;
    std::string uniqueId;  // Of a tower that a player owns.
    bool humanTeam = false;
    int level = 1;
    int strengthenLevel = 0;
    engine::Vec2 position;

    // Filled in by the manager.
    const TowerTemplate* row = nullptr;
    int uniqueIndex = 0;
};
