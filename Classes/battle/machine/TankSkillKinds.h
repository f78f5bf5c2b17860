// What the numbers in a war machine's skill rows mean.
#pragma once

#include "templates/SkillTemplate.h"

/// A row's "type".
enum class TankSkillType { Missile = 3, Buff = 4, Tower = 7, Summon = 8 };

/// The classes that have a rule of their own.
enum class TankSkillClass {
    BlessArea = 31,
    BerserkerCry = 75,
    GriffonCry = 77,
    OrcCurse = 79,
    EnergyUp = 80,
    StrikeEveryEnemy = 85,
    UnitCooltimeFast = 89,
    FillBerserkerGauge = 90,
    VolleyFromMachine = 110,
};

/// A row's "missile_shoot_type". Any other value is a single missile.
enum class ShootType { AtOnce = 1, Volley = 2, Row = 3 };

inline TankSkillClass tankSkillClassOf(const SkillTemplate& skill) {
    return static_cast<TankSkillClass>(skill.class_);
}

inline ShootType shootTypeOf(const SkillTemplate& skill) {
    return static_cast<ShootType>(skill.missile_shoot_type);
}
