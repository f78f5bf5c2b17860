/*
 * Sums what items and guild buffs add to a unit, as a flat value and a rate for each option type.
 * calculateItemOption() gathers the items' rates as percents, finishRates() turns them into
 * factors or fractions, and the guild's buffs are added to the result. The table lookups skip ids
 * that they do not find, so a missing item or buff simply adds nothing.
 */
#include "battle/units/UnitOptions.h"

#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/units/UnitRules.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/UtilGame.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/CollectionTemplate.h"

namespace {

constexpr std::size_t kCollectionItems = 6;

// Types whose rate is a fraction counted from 0. Every type numbered from DebuffTimeReduction
// upwards is among them, so where a new type is inserted decides how its rate is read.
bool isItemOptionDecreaseType(int number) {
    const auto type = static_cast<ItemOptionType>(number);
    return type == ItemOptionType::DamageReduction || type == ItemOptionType::Cooltime ||
           type >= ItemOptionType::DebuffTimeReduction;
}

/// The same list that a siege's record keeps, so that its replay has the same stats.
std::vector<int> getMyGuildBuffs() {
    std::vector<int> ids;
    if (const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData()) {
        for (const BuffData& buff : guild->getActiveBuffs()) ids.push_back(buff.templateId);
    }
    return ids;
}

std::vector<int> getGuildBuffs(bool humanTeam) {
    const auto* siege = MultiGameManager::sharedInstance();
    // A replay takes both sides' buffs from its record, not from today's guild, and so must be
    // asked about first.
    if (siege->isReplayMode()) {
        const auto* replay = ReplayManager::sharedInstance();
        return humanTeam ? replay->getAttackerBuffs() : replay->getEnemyBuffs();
    }
    if (humanTeam) return getMyGuildBuffs();
    if (const auto* arena = ArenaManager::sharedInstance(); arena->isArenaMode()) return arena->getEnemyBuffs();
    // Outside the arena and multi mode the enemy has no guild buffs.
    return siege->isMultiMode() ? siege->getEnemyBuffs() : std::vector<int>{};
}

}  // namespace

UnitOptions::UnitOptions() {
    for (int type = 0; type < kItemOptionTypeCount; ++type) {
        // The values are already 0, so for a type with rate 1 apply() returns its base unchanged.
        m_rates[type] = getItemOptionDefaultValue(static_cast<ItemOptionType>(type), ItemOptionValueType::Rate);
    }
}

float UnitOptions::getItemOptionDefaultValue(ItemOptionType type, ItemOptionValueType kind) {
    return kind == ItemOptionValueType::Flat || isItemOptionDecreaseType(static_cast<int>(type)) ? 0 : 1;
}

void UnitOptions::calculateItemOption(const CharacterTemplate& unit, const ItemDataUnit& record, bool humanTeam) {
    // Cleared to 0 and not to the defaults, because the rates hold percents until finishRates()
    // adds the base.
    m_values = {};
    m_rates = {};
    for (const ItemDataItem& item : record.m_items) addItem(unit, item.m_templateId, item.m_strengthenLevel);
    finishRates();

    for (const int id : getGuildBuffs(humanTeam)) {
        const BuffTemplate* buff = unitRules::findBuff(id);
        const int type = buff ? UtilGame::convertBuffTypeToItemOptionType(buff->class_) : 0;
        // Added after finishRates(), hence the conversion here: items worth 20 percent give 1.2,
        // and a buff of 5 makes it 1.25.
        if (type > 0) m_rates[type] += static_cast<float>(buff->getValue(1, 0)) * 0.01f;
    }
}

void UnitOptions::addCollection(const CharacterTemplate& unit, const CollectionTemplate& collection) {
    // Items past the sixth are ignored, and those counted enter at strengthen level 0.
    const std::size_t count = std::min(collection.template_ids.size(), kCollectionItems);
    for (std::size_t i = 0; i < count; ++i) addItem(unit, collection.template_ids[i], 0);
    finishRates();
}

void UnitOptions::addItem(const CharacterTemplate& unit, int itemId, int strengthenLevel) {
    const ItemTemplate* item =
        itemId > 0 ? TemplateManager::sharedTemplateManager()->findItemTemplate(itemId) : nullptr;
    if (!item) return;
    // The class option counts only for a human type of the item's own class. The slots below count
    // for whichever unit has the item.
    if (unit.isHumanType() && unit.class_ == item->option_class) {
        addOption(item->option_class_type, item->option_class_value_type,
                  item->option_class_value * levelFactor(item->option_class_value_cid, strengthenLevel));
    }
    for (int slot = 0; slot < ItemTemplate::kOptionSlots; ++slot) {
        addOption(item->option_types[slot], item->option_value_types[slot],
                  item->m_optionValue[slot] * levelFactor(item->option_value_cids[slot], strengthenLevel));
    }
}

void UnitOptions::addOption(int type, int valueType, double amount) {
    // Type 0 marks an unused slot. Other numbers are checked because they index the arrays.
    if (type == 0 || !isItemOptionType(type)) return;
    const auto kind = static_cast<ItemOptionValueType>(valueType);
    if (kind == ItemOptionValueType::Flat) m_values[type] += static_cast<float>(amount);
    if (kind == ItemOptionValueType::Rate) m_rates[type] += static_cast<float>(amount);
}

void UnitOptions::finishRates() {
    for (int type = 1; type < kItemOptionTypeCount; ++type) {
        // A sum of 20 becomes 1.2 for an ordinary type and 0.2 for a decrease type.
        m_rates[type] = (m_rates[type] + (isItemOptionDecreaseType(type) ? 0.0f : 100.0f)) * 0.01f;
    }
}
