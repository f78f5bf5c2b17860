// What a missile knows of whoever fired it. It is a copy, so the missile flies on when its shooter dies.
#pragma once

#include "battle/DamageData.h"

enum class MissileOwnerType { Event = 0, Character = 1, HumanTank = 2, Tower = 3 };

struct MissileOwnerData {
    MissileOwnerType ownerType = MissileOwnerType::Event;  // The castle counts as a tower.
    int level = 1;
    int strengthenLevel = 0;
    int grade = 1;
    bool humanTeam = true;
    bool critical = false;
    int volleyIndex = 0;
    DamageData damage;
    int drawOrder = 0;  // Set by the manager.
};
