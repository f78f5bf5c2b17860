/*
 * Works out an owned unit's stats, level limits and progress from its template and the global
 * limits. InitUnitStat fills the stats without equipment; InitFullStat gathers the equipment's
 * options in the shared ItemOptionManager and then has the template compute each full stat. The
 * limits on level and enchant all build on the transcendence level.
 */
#include "data/items/ItemDataUnit.h"

#include <algorithm>

#include "data/items/ItemOptionManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"

namespace {

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

void noteOptionBuffs(const ItemTemplate& item, PerItemOption<int>& buffs) {
    for (int option = 0; option < ItemTemplate::kOptionSlots; ++option) {
        const int type = item.option_types[option];
        // The type is used as an index, so it is checked first. When two options of one type bring
        // a buff, the later one replaces the earlier.
        if (item.option_buffs[option] > 0 && isItemOptionType(type)) buffs[type] = item.option_buffs[option];
    }
}

}  // namespace

void ItemDataUnit::setData(const ItemDataUnit& other) {
    m_uniqueId = other.m_uniqueId;
    m_category = other.m_category;
    m_class = other.m_class;
    m_templateId = other.m_templateId;
    m_level = other.m_level;
    m_exp = other.m_exp;
    m_strengthenLevel = other.m_strengthenLevel;
    m_items = other.m_items;
    m_enchantPoint = other.m_enchantPoint;
}

void ItemDataUnit::setData(const ItemDataUnit* other) {
    // Null leaves this unit as it is.
    if (other) setData(*other);
}

bool ItemDataUnit::isEquip() const {
    return std::ranges::any_of(m_items, [](const ItemDataItem& item) { return item.m_templateId != 0; });
}

void ItemDataUnit::InitUnitStat() {
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_templateId);
    // Without a template the stats keep their earlier values.
    if (!unit) return;

    using enum ItemOptionType;
    // Attack, defence and HP grow with level and strengthen level; the other stats are taken from
    // the row unchanged.
    m_baseStats[AttackPower] = unit->getPow(m_level, m_strengthenLevel);
    m_baseStats[BossAddDamage] = unit->m_AddBossDamageStat;
    m_baseStats[HumanUnitAddDamage] = unit->m_AddPvpDamageStat;
    m_baseStats[CriticalDamage] = unit->att_critical;
    m_baseStats[CriticalRate] = unit->att_critical_rate;
    m_baseStats[DefensivePower] = unit->getStrength(m_level, m_strengthenLevel);
    m_baseStats[DamageReduction] = unit->m_DecreaseDamageStat;
    m_baseStats[MaxHP] = unit->getHP(m_level, m_strengthenLevel);
    m_baseStats[Cooltime] = unit->cooltime;
    m_baseStats[Speed] = unit->m_speed;
    m_baseStats[AttackAniSpeed] = static_cast<int>(unit->att_speed_text);  // Shown as a word, not a number.
    m_baseStats[AttackRange] = unit->att_pw_range;
    m_baseStats[DebuffTimeReduction] = unit->m_DecreaseAbnormaltimeStat;
}

bool ItemDataUnit::InitFullStat() {
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_templateId);
    if (!unit) return false;

    ItemOptionManager* options = ItemOptionManager::getInstance();
    // The sums are shared by all units, so without this reset the options of the unit computed
    // before would be added to this one's.
    options->resetEquipedItem();
    for (const ItemDataItem& item : m_items) {
        const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
        if (!row) continue;
        options->AppendEquipedOption(item);
        noteOptionBuffs(*row, m_optionBuffs);
    }
    // Runs only after every item has been added, since the template works from the finished sums.
    // Type 0 is None and is left out.
    for (int stat = 1; stat < kItemOptionTypeCount; ++stat) {
        m_fullStats[stat] = unit->getFullOption(stat, m_level, m_strengthenLevel);
    }
    return true;
}

int ItemDataUnit::getMaxUnitLevelInTranscendenceLevel() const {
    return getMaxUnitLevelInTranscendenceLevel(m_transcendenceLevel);
}

int ItemDataUnit::getMaxUnitLevelInTranscendenceLevel(int transcendenceLevel) {
    const GlobalTemplate& globals = tables().globals();
    // With a base maximum of 60 and 5 levels for each transcendence, transcendence 2 allows level
    // 70.
    return globals.m_maxUnitLevel + transcendenceLevel * globals.m_transcendenceUnitLevel;
}

bool ItemDataUnit::isMaxUnitLevel() const {
    return m_level == getMaxUnitLevelInTranscendenceLevel();
}

void ItemDataUnit::setCompensationLevel() {
    m_level = std::min(m_level, getMaxUnitLevelInTranscendenceLevel());
}

bool ItemDataUnit::isMaxUnitStrengthenLevel() const {
    const GlobalTemplate& globals = tables().globals();
    const bool fullyGrown = m_transcendenceLevel == globals.m_maxTranscendenceLevel && isMaxUnitLevel();
    // The higher enchant limit applies only at the last transcendence level and at its top unit
    // level; until both are reached the ordinary limit holds.
    return m_strengthenLevel >= (fullyGrown ? globals.m_maxTranscendenceUnitEnchant : globals.m_maxUnitEnchant);
}

float ItemDataUnit::getExpPercentage() const {
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_templateId);
    if (!unit) return 0;
    if (m_level >= getMaxUnitLevelInTranscendenceLevel()) return 1;

    // Experience is a running total, not a count within the level. If level 1 ends at 100 and
    // level 2 at 300, a level 2 unit with 150 has done 50 of 200, which is 0.25.
    const int levelStart = m_level > 1 ? unit->getMaxExp(m_level - 1) : 0;
    const int span = unit->getMaxExp(m_level) - levelStart;
    // Guards the division when the table gives the level no length.
    if (span <= 0) return 0;
    return std::clamp(static_cast<float>(m_exp - levelStart) / static_cast<float>(span), 0.0f, 1.0f);
}
