/*
 * Picks the building's skeleton and touch area by whether the row is the village tree, and answers
 * questions about the animation's timing.
 */
#include "battle/towers/TowerVillageBuilding.h"

#include "battle/towers/TowerInitData.h"
#include "rig/RigAniNode.h"

using namespace engine;

bool TowerVillageBuilding::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = row().isVillageTree() ? addSkeleton("main_tree_c_effect", {.animation = "effect1"})
                                       : addSkeleton(row().plist_name, {.animation = "village"});
    return true;
}

// The tree is touched in its hanging rectangle, whereas getRect() gives the standing one for the
// tree too.
Rect TowerVillageBuilding::getTouchRect() const {
    return toField(row().isVillageTree() ? getHangingRect() : getStandingRect());
}

bool TowerVillageBuilding::isCheckImpactTime(float seconds) const {
    return m_skeleton && m_skeleton->isCheckImpackTime(seconds);
}
