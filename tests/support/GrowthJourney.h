// The fixture that the growth journey's files share: one class, so that all of their cases make one suite.
#pragma once

#include <string>

#include "data/items/ItemDataUnit.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "support/Journey.h"
#include "ui/SceneManager.h"

class GrowthJourney : public Journey {
protected:
    /// The hero that the inventory shows; empty elsewhere.
    static std::string shownInInventory() {
        const auto* inventory = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneInventory>();
        const ItemDataUnit* shown = inventory ? inventory->getDisplayedUnit() : nullptr;
        return shown ? shown->m_uniqueId : "";
    }
};
