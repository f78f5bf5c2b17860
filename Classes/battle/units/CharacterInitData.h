// What a unit is made from.
#pragma once

#include "battle/units/UnitRecord.h"
#include "engine/core/Geometry.h"

struct CharacterInitData {
    bool inGame = true;  // False for a figure on a screen outside a battle.
    int templateId = 0;
    int m_level = 1;
    int m_strengthenLevel = 0;
    bool humanTeam = true;
    engine::Vec2 position;
    int lineIndex = 0;
    int uniqueIndex = 0;
    UnitRecord record;
    bool alternativeSkin = false;
};
