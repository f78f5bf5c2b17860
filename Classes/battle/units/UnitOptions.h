// What a unit's equipment and its guild add to its stats: for each option type a flat value and a rate.
#pragma once

#include "data/items/ItemDataFwd.h"
#include "data/items/ItemOptionType.h"
#include "templates/TemplateFwd.h"

/// The options that are chances to cast a buff, and that the unit rolls itself.
namespace optionChance {
inline constexpr ItemOptionType kShieldWhenHit{15};
inline constexpr ItemOptionType kHealWhenHit{16};
inline constexpr ItemOptionType kAgainstDebuff{18};
inline constexpr ItemOptionType kOnSpawn{19};
}  // namespace optionChance

class UnitOptions {
public:
    /// Those of a unit without equipment.
    UnitOptions();

    /// 0 for a flat value and for the rate of a reduction or a chance, 1 for any other rate.
    static float getItemOptionDefaultValue(ItemOptionType type, ItemOptionValueType kind);

    void calculateItemOption(const CharacterTemplate& unit, const ItemDataUnit& record, bool humanTeam);
    void addCollection(const CharacterTemplate& unit, const CollectionTemplate& collection);

    float value(ItemOptionType type) const { return m_values[type]; }
    /// A factor that starts from 1, or for reductions and chances a fraction that starts from 0.
    float rate(ItemOptionType type) const { return m_rates[type]; }
    float apply(ItemOptionType type, float base) const { return (base + value(type)) * rate(type); }

private:
    void addItem(const CharacterTemplate& unit, int itemId, int strengthenLevel);
    void addOption(int type, int valueType, double amount);
    /// Turns the summed percents into rates.
    void finishRates();

    PerItemOption<float> m_values{};
    PerItemOption<float> m_rates{};
};
