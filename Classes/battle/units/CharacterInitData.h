// What a unit is made from.
#pragma once

#include "battle/units/UnitRecord.h"
#include "engine/core/Geometry.h"

struct CharacterInitData {
    int templateId = 0;
    int level = 1;
    int strengthenLevel = 0;
    bool humanTeam = true;
    UnitRecord record;
    bool inGame = true;  // False for a figure on a screen outside a battle.
    bool alternativeSkin = false;
    engine::Vec2 position;
    int lineIndex = 0;
    int uniqueIndex = 0;
};
