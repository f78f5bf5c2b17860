#include "ui/dialogs/InventoryExtension.h"

#include "data/player/GameDataManager.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

InventoryExtension InventoryExtension::ofItems() {
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    return {.size = player->getInvenSize(),
            .stepsTaken = player->getInvenUnlockCount(),
            .baseSize = globals.m_itemInvenBaseSize,
            .largestSize = globals.m_maxItemInvenSize,
            .roomPerStep = globals.m_itemInvenExtendStep,
            .stepPrice = globals.m_itemInvenExtendCost,
            .stepPriceCid = globals.m_itemInvenExtendCostCid};
}

InventoryExtension InventoryExtension::ofUnits() {
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    return {.size = player->getUnitInvenSize(),
            .stepsTaken = player->getUnitInvenUnlockCount(),
            .baseSize = globals.m_unitInvenBaseSize,
            .largestSize = globals.m_maxUnitInvenSize,
            .roomPerStep = globals.m_unitInvenExtendStep,
            .stepPrice = globals.m_unitInvenExtendCost,
            .stepPriceCid = globals.m_unitInvenExtendCostCid};
}

int InventoryExtension::priceOfNextStep() const {
    return scaledInt(stepPrice, stepPriceCid, stepsTaken + 1);
}

int InventoryExtension::priceOfAllSteps() const {
    const int lastStep = roomPerStep > 0 ? (largestSize - baseSize) / roomPerStep : 0;
    float factors = 0;  // Single precision, as the server sums them.
    for (int step = stepsTaken + 1; step <= lastStep; ++step) {
        factors += static_cast<float>(levelFactor(stepPriceCid, step));
    }
    return static_cast<int>(static_cast<float>(stepPrice) * factors);
}
