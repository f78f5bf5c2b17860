// One hit, as its attacker rolled it. The victim takes its own defence off.
#pragma once

struct DamageData {
    float attackPower = 0;
    float bossAddDamageRate = 1;
    float humanUnitAddDamageRate = 1;
    float criticalDamageRate = 1;
    float addDamage = 0;  // Flat, and added last.
};

/// Chooses the look of a hit and of its number.
enum class HitKind {
    None = 0,
    Normal = 1,
    Critical = 2,
    SkyStrike = 3,  // Flashes like a critical hit, with a normal number.
    EinherjarCritical = 4,
    Thunder = 5,
    Spark = 6,
    Spin = 7,
    AllianceOrb = 8,
    SilentOrb = 9,  // Shows no flash.
    UndeadOrb = 10,
};

constexpr HitKind hitKindOf(bool critical) {
    return critical ? HitKind::Critical : HitKind::Normal;
}
