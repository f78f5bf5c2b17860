// The codes of a skill row that the actions of ordinary units branch on.
#pragma once

#include "templates/SkillTemplate.h"

// These numbers are matched against the skill table's type column, so renumbering a name changes
// which rows it selects.
enum class SkillType { Strike = 1, Defense = 2, Missile = 3, Support = 4, WithoutImpact = 5 };

// Codes from the skill table too, so the gaps are meaningful and the order is not. A row whose
// code has no name here still converts, but equals none of these.
enum class SkillClass {
    Appearance = 1,
    SoulRemoval = 6,
    RogueDaggers = 10,
    DarkWarriorStrike = 12,
    DownArrow = 13,
    AirShot = 14,
    AirMagic = 15,
    ArrowRain = 19,
    WarlordGroundStrike = 20,
    SkeletonRapidBullet = 27,
    CyclopsRocks = 29,
    FireThorn = 30,
    SpiderPoison = 40,
    BigSpiderPoison = 41,
    YetiIceStorm = 42,
    SpiderFire = 43,
    BigSpiderFire = 44,
    SkeletonBombRain = 45,
    GoldGargoyleThunder = 46,
    SparkStrike = 48,
    EvilGargoyleFire = 49,
    EvilDeathKnightFire = 50,
    RogueExplosion = 51,
    MultiShot = 52,
    Heal = 53,
    PointBlank = 54,
    LavaBeholderFire = 67,
    EntBee = 68,
    LamiaPoison = 70,
    DragonGolemFire = 72,
    GoldDeathKnightThunder = 74,
    AirSweep = 81,
    DragonArcher = 82,
    BoneBurst = 84,
    TargetWindow = 86,
    StrikeAndShoot = 87,
    FlameDefenderTower = 88,
    EinherjarGolemLoop = 92,
    MissileFan = 93,
    BerserkerArcherShot = 94,
    BerserkerWizardStrike = 95,
    CloseMagic = 96,
    RusalkaFarewell = 97,
};

/// A row's "collision_type".
enum class StrikeShape { Line = 1, ExtendedLine = 2, Centered = 3 };

/// A row's "autotarget_type".
enum class SkillAim { OwnFront = 1, EnemyFront = 2, EnemyGroundFront = 3, Ahead = 4, OwnBase = 5 };

/// A row's "missile_shoot_type".
namespace ShootType {
// Plain integers, unlike the enums above, so they compare with the row's field without a
// conversion.
inline constexpr int kRow = 1;
inline constexpr int kMarchingBurst = 2;
inline constexpr int kScatteredBurst = 3;
inline constexpr int kAtFirstTarget = 4;
inline constexpr int kVerticalBurst = 5;
}  // namespace ShootType

// The conversion checks nothing: a type of 9 becomes a SkillType that matches no enumerator, so a
// switch over the result must allow for no case applying. The same holds for the three functions
// below.
inline SkillType typeOf(const SkillTemplate& skill) {
    return SkillType{skill.type};
}
inline SkillClass classOf(const SkillTemplate& skill) {
    return SkillClass{skill.class_};
}
inline StrikeShape shapeOf(const SkillTemplate& skill) {
    return StrikeShape{skill.collision_type};
}
// The names start at 1, so a row with 0 here matches no aim.
inline SkillAim aimOf(const SkillTemplate& skill) {
    return SkillAim{skill.autotarget_type};
}
