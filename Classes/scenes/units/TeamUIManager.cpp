/*
 * Remembers what the unit and item screens hand to one another and prices the next level or
 * enchant step. War machines and units are handed over as a unique id and a kind, then looked up
 * among the owned records at each read, whereas items are held by pointer. setUnitData and
 * setItemDataItem replace whatever was handed over before, so a reader must come before the next
 * hand-over. The constructor copies the player's current selections, so the owned records should
 * be loaded before the manager is first used.
 */
#include "scenes/units/TeamUIManager.h"

#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Log.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"

namespace {

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

/// The new unit that a unit card stands for.
ItemDataUnitPtr unitOfCard(const ItemData& card) {
    const ItemTemplate* item = templates().findItemTemplate(card.m_templateId);
    if (!item || !item->isUnitCard()) return nullptr;
    const CharacterTemplate* character = templates().findCharacterTemplate(item->character_id);
    if (!character) return nullptr;

    auto unit = std::make_shared<ItemDataUnit>();
    // The unit keeps the card's unique id but takes the character's template id, type and class.
    // It is built for the caller alone and is not added to the owned records.
    unit->m_uniqueId = card.m_uniqueId;
    unit->m_templateId = item->character_id;
    unit->m_category = ItemCategory{character->type};
    unit->m_class = character->class_;
    return unit;
}

}  // namespace

TeamUIManager* TeamUIManager::sharedTeamUIManager() {
    static TeamUIManager instance;
    return &instance;
}

TeamUIManager::TeamUIManager() {
    if (const auto tank = owned().getSelectedTankItemData()) {
        m_selectedIds[0] = tank->m_uniqueId;
        m_selectedTankTemplateId = tank->m_templateId;
    }
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        // Slot 0 holds the war machine and slots 1 to 7 the classes; a class without a selected
        // unit keeps an empty id.
        if (const auto unit = owned().getSelectedUnitItemData(unitClass)) m_selectedIds[unitClass] = unit->m_uniqueId;
    }
    if (const auto unit = owned().getSelectedUnitItemData(1)) m_teamSettingUnitId = unit->m_uniqueId;
    std::fill_n(m_scrollOffsets.begin(), 8, engine::Vec2{-100, -100});
}

ItemDataUnitPtr TeamUIManager::getMainUnit() const {
    return owned().find<ItemDataUnit>(m_mainUniqueId);
}

void TeamUIManager::setUnitData(int kind1, const ItemData* record1, int kind2, const ItemData* record2) {
    m_handedUnits.clear();
    handOver(kind1, record1);
    handOver(kind2, record2);
}

void TeamUIManager::handOver(int kind, const ItemData* record) {
    // An absent record takes no place in the list, so if the first is null the second is found at
    // index 0.
    if (kind == kNoRecord || !record) return;
    // The kind decides which table must know the template: 1 and above the characters, 0 the war
    // machines.
    const bool known = kind >= 1 ? templates().findCharacterTemplate(record->m_templateId) != nullptr
                                 : templates().findTankTemplate(record->m_templateId) != nullptr;
    engine::check(known, "TeamUIManager::setUnitData");
    m_handedUnits.push_back({.uniqueId = record->m_uniqueId, .kind = kind});
}

ItemDataPtr TeamUIManager::getUnitDataWithIndex(int index) const {
    if (index < 0 || index >= std::ssize(m_handedUnits)) return nullptr;
    const TempUnitData& entry = m_handedUnits[index];
    if (entry.kind < 1) return owned().getItemDataTank(entry.uniqueId);
    if (auto unit = owned().getItemDataUnit(entry.kind, entry.uniqueId)) return unit;

    // An id that is not among the owned units of its class may still be that of a unit card, for
    // which a unit is built anew at each call.
    const ItemDataPtr card = owned().getItemData(entry.uniqueId);
    return card ? unitOfCard(*card) : nullptr;
}

void TeamUIManager::setItemDataItem(ItemDataItemPtr first, ItemDataItemPtr second) {
    m_handedItems = {std::move(first), std::move(second)};
}

ItemDataItemPtr TeamUIManager::getItemDataItem(int index) const {
    return index >= 0 && index < std::ssize(m_handedItems) ? m_handedItems[index] : nullptr;
}

int TeamUIManager::GetTankLevelUpCost(const ItemDataTank* tank) {
    const TankTemplate* row = tank ? templates().findTankTemplate(tank->m_templateId) : nullptr;
    // The scaling row is checked before the price is asked for, so a missing one gives 0.
    if (!row || !findScalingRow(row->upgrade_gold_cid)) return 0;
    // The price is that of the level to be reached: a war machine at level 4 asks for level 5.
    return row->getUpgradeGold(tank->m_level + 1);
}

int TeamUIManager::getItemEnchantCost(const ItemDataItem* item) {
    const ItemTemplate* row = item ? templates().findItemTemplate(item->m_templateId) : nullptr;
    if (!row || !findScalingRow(row->enchant_gold_cid)) return 0;
    return scaledInt(row->enchant_gold, row->enchant_gold_cid, item->m_strengthenLevel + 1);
}
