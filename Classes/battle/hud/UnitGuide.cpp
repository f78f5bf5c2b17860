/*
 * Counts the time that energy stands full, and past a set limit puts a looping finger on each
 * filled slot; while those children exist they are only animated, until reset removes them.
 */
#include "battle/hud/UnitGuide.h"

#include "battle/hud/HudParts.h"
#include "data/items/ItemDataManager.h"
#include "ui/kit/Skeleton.h"

using namespace hud;

void UnitGuide::update(float dt) {
    if (isShowUnitGuideRig()) {
        for (Node* finger : getChildren()) finger->update(dt);
    } else if (game().isFullEnergy()) {
        // The count pauses while energy is not full, and only reset clears it.
        m_idleTime += dt;
        if (Util::isAbove(m_idleTime, globals().m_unitGuideTime)) createUnitGuideRig();
    }
}

void UnitGuide::reset() {
    m_idleTime = 0;
    releaseUnitGuideRig();
}

void UnitGuide::createUnitGuideRig() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (!ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(slot)) continue;
        kit::skeleton(this, "sysguide", {.animation = "touch", .loop = true, .at = rowPlace(slot - 1)});
    }
}
