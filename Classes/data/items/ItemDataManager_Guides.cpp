/*
 * Answers whether something the player owns is ready to be guided towards a promotion, an enchant,
 * a tank upgrade or a tank skill. The two unit checks share one search over the hero list and,
 * though const, hand the unit they find to TeamUIManager, so asking has a side effect. The tank
 * checks look at the selected tank and only answer. Material for units is counted from units
 * outside the party and from unit cards.
 */
#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kLevelUpItemClass = 4;
constexpr int kUnitCardClass = 8;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

/// Every unit in a list has a template.
int tierOf(const ItemDataUnit& unit) {
    return tables().findCharacterTemplate(unit.m_templateId)->tier;
}

/// The item's template if it is one of the other items of that class, else null.
const ItemTemplate* etcItemOfClass(const ItemDataItem& item, int itemClass) {
    const bool matches = item.m_category == ItemCategory::Etc && item.m_class == itemClass;
    return matches ? tables().findItemTemplate(item.m_templateId) : nullptr;
}

// Takes the first unit in list order that passes. When none does, TeamUIManager is not touched and
// keeps the guide unit it had.
template <class Test>
bool guideToFirst(const ItemDataManager::UnitList& units, Test test) {
    const auto found = std::ranges::find_if(units, [&](const ItemDataUnitPtr& unit) { return test(*unit); });
    if (found == units.end()) return false;

    TeamUIManager* screens = TeamUIManager::sharedTeamUIManager();
    screens->setGuideUnitId((*found)->m_uniqueId);
    screens->setSelectedTeamSettingUnitCategory((*found)->m_class);
    return true;
}

}  // namespace

bool ItemDataManager::isEnableGuideUnitPromotion() const {
    const GlobalTemplate& globals = tables().globals();
    return guideToFirst(getHeroItemDataList(), [&](const ItemDataUnit& unit) {
        // The growth tests come first because the material test walks the whole unit list, and for
        // promotion the cards too, for each unit that reaches it.
        return unit.m_level >= globals.m_maxUnitLevel && unit.m_strengthenLevel >= globals.m_maxUnitEnchant &&
               tierOf(unit) != globals.m_maxUnitTier && __hasGuideUnitPromotionMaterial(tierOf(unit));
    });
}

bool ItemDataManager::isEnableGuideUnitEnchant() const {
    const GlobalTemplate& globals = tables().globals();
    return guideToFirst(getHeroItemDataList(), [&](const ItemDataUnit& unit) {
        return unit.m_level == globals.m_maxUnitLevel && unit.m_strengthenLevel != globals.m_maxUnitEnchant &&
               __hasGuideUnitEnchantMaterial(tierOf(unit));
    });
}

bool ItemDataManager::isEnableGuideTankUpgrade() const {
    const ItemDataTankPtr tank = getSelectedTankItemData();
    // Both limits are exclusive: with an unlock level of 10 and a maximum of 30, a tank at 9
    // passes and one at 10 does not.
    return tank && tank->m_level < GameDataManager::sharedGameDataManager()->getTankUnlockLevel() &&
           tank->m_level < tables().globals().m_maxTankLevel;
}

bool ItemDataManager::isEnableGuideTankSkillLevelUp() const {
    const ItemDataTankPtr tank = getSelectedTankItemData();
    const TankTemplate* row = tank ? tables().findTankTemplate(tank->m_templateId) : nullptr;
    if (!row) return false;

    for (int skill = ItemDataTank::kFirstSkill; skill <= ItemDataTank::kLastSkill; ++skill) {
        // A skill at level 0 ends the search, so with levels 2, 0, 1 only the first skill can give
        // a yes.
        if (tank->m_skillLevels[skill] == 0) return false;
        if (tank->canUpgradeSkill(*row, skill)) return true;
    }
    return false;
}

bool ItemDataManager::HasLevelUpItem(int tier) const {
    return std::ranges::any_of(m_etcItems, [&](const ItemDataItemPtr& item) {
        const ItemTemplate* row = etcItemOfClass(*item, kLevelUpItemClass);
        // A row of tier 0 fits whatever tier is asked for.
        return row && (row->tier == 0 || row->tier == tier);
    });
}

bool ItemDataManager::__IsTeamUnit(const ItemDataUnit& unit) const {
    // Compares addresses, so the unit must be the stored object and not a copy. An empty party
    // slot gives null, which matches no unit.
    return getSelectedUnitItemData(unit.m_class).get() == &unit;
}

// A promotion takes as many units as the tier's number.
bool ItemDataManager::__hasGuideUnitPromotionMaterial(int tier) const {
    const auto spareUnits = std::ranges::count_if(getHeroItemDataList(), [&](const ItemDataUnitPtr& unit) {
        return tierOf(*unit) == tier && !__IsTeamUnit(*unit);
    });
    // For tier 3, two spare units and one card make 3 and are enough; two spare units alone are
    // not.
    return spareUnits + countUnitCards(tier) >= tier;
}

bool ItemDataManager::__hasGuideUnitEnchantMaterial(int tier) const {
    // Units of a lower tier will do here, while a card must match the tier exactly.
    const auto isSpare = [&](const ItemDataUnitPtr& unit) { return tierOf(*unit) <= tier && !__IsTeamUnit(*unit); };
    return std::ranges::any_of(getHeroItemDataList(), isSpare) || countUnitCards(tier) > 0;
}

int ItemDataManager::countUnitCards(int tier) const {
    return static_cast<int>(std::ranges::count_if(m_etcItems, [&](const ItemDataItemPtr& item) {
        const ItemTemplate* card = etcItemOfClass(*item, kUnitCardClass);
        // The tier compared is that of the character the card names, not the card's own. A card
        // whose character has no template is not counted.
        const CharacterTemplate* unit = card ? tables().findCharacterTemplate(card->character_id) : nullptr;
        return unit && unit->tier == tier;
    }));
}
