// Who cast a buff, which scales its value. The defaults are those of a unit's own passives, options and auras.
#pragma once

struct BuffCasterData {
    int caster = 0;  // The kind of caster, numbered as MissileOwnerType.
    int level = 1;
    int strengthenLevel = 0;
};
