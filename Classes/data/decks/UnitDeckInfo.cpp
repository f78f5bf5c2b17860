/*
 * Builds deck entries from unit templates and keeps a deck's remaining cost and used share in
 * step.
 */
#include "data/decks/UnitDeckInfo.h"

#include <algorithm>

#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"

UnitDeckData UnitDeckData::of(const std::string& uniqueId, const CharacterTemplate& unit) {
    return {
        .uniqueId = uniqueId,
        .templateId = unit.id,
        .cost = TemplateManager::sharedTemplateManager()->getRequireEnergyClass(unit.class_),
        .setId = unit.set_id,
        .unitClass = unit.class_,
    };
}

void UnitDeckInfo::spend(int cost) {
    remainCost -= cost;
    const auto used = static_cast<float>(maxCost - remainCost);
    // With maxCost 100 and remainCost 40, spending 30 leaves 10 and gives 0.9; an overspent deck
    // stops at 1.
    usedShare = maxCost > 0 ? std::min(used / static_cast<float>(maxCost), 1.0f) : 0;
}
