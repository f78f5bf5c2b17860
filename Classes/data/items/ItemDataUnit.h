// An owned hero or numen: its growth, its equipment, and the stats that follow from both.
#pragma once

#include <array>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemOptionType.h"

class ItemDataUnit : public ItemData {
public:
    static constexpr int kEquipSlots = 6;
    /// An empty slot has template id 0.
    using Equipment = std::array<ItemDataItem, kEquipSlots>;

    void reset() { *this = {}; }
    /// Takes all of another unit but its count, transcendence level and stats.
    void setData(const ItemDataUnit& other);
    void setData(const ItemDataUnit* other);

    bool isEquip() const;

    // The stats are cached: whoever changes the unit's growth or equipment calls both again.
    void InitUnitStat();
    /// Leaves this unit's option sums in ItemOptionManager. False without a template.
    bool InitFullStat();

    int getMaxUnitLevelInTranscendenceLevel() const;
    static int getMaxUnitLevelInTranscendenceLevel(int transcendenceLevel);
    bool isMaxUnitLevel() const;
    /// Lowers a level that is above the unit's maximum.
    void setCompensationLevel();
    bool isMaxUnitStrengthenLevel() const;
    /// How far through its level the unit is, from 0 to 1.
    float getExpPercentage() const;

    int m_level = 1;
    int m_strengthenLevel = 0;
    int m_exp = 0;
    Equipment m_items{};
    double m_enchantPoint = 0;
    int m_transcendenceLevel = 0;
    PerItemOption<double> m_baseStats{};  // Without equipment.
    PerItemOption<double> m_fullStats{};
    PerItemOption<int> m_optionBuffs{};  // The buff that an equipped option brings, or 0.
};
