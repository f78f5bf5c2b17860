// The stats that an option on a piece of equipment can raise, and a table with a value for each.
#pragma once

#include <array>
#include <cstddef>

enum class ItemOptionType {
    None = 0,
    AttackPower = 1,  // Among an owned unit's stats, its combat power.
    BossAddDamage = 2,
    HumanUnitAddDamage = 3,
    CriticalDamage = 4,
    CriticalRate = 5,
    DefensivePower = 6,
    DamageReduction = 7,
    MaxHP = 8,
    Cooltime = 9,
    Speed = 10,
    AttackAniSpeed = 11,
    AttackRange = 12,
    DebuffTimeReduction = 13,
    // The rest are chances to cast the option's buff.
    FirstBuffChance = 14,
    LastBuffChance = 19,
};

inline constexpr int kItemOptionTypeCount = 20;

constexpr bool isItemOptionType(int type) {
    return type >= 0 && type < kItemOptionTypeCount;
}

enum class ItemOptionValueType { None = 0, Flat = 1, Rate = 2 };

/// Indexed by an ItemOptionType or by its number.
template <class Value>
struct PerItemOption : std::array<Value, kItemOptionTypeCount> {
    using std::array<Value, kItemOptionTypeCount>::operator[];

    Value& operator[](ItemOptionType type) { return (*this)[static_cast<std::size_t>(type)]; }
    const Value& operator[](ItemOptionType type) const { return (*this)[static_cast<std::size_t>(type)]; }
};
