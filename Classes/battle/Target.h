// What an attack was aimed at. It points at nothing, so it stays good when its target dies: the blow then lands where
// the target stood.
#pragma once

#include "engine/core/Geometry.h"

enum class TargetType { None = 0, Unit = 1, Tank = 2, Tower = 3, Castle = 4 };

struct Target {
    TargetType type = TargetType::None;
    int uniqueIndex = 0;  // Of a unit or a tower.
    engine::Vec2 position;
};
