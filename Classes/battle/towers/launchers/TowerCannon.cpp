/*
 * Widens the launcher's target search to the first tower of the other side.
 */
#include "battle/towers/launchers/TowerCannon.h"

#include <algorithm>
#include <optional>

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"

std::optional<float> TowerCannon::findTargetX() const {
    const std::optional<float> unitX = StageLauncher::findTargetX();
    const TowerManager& towers = *TowerManager::sharedTowerManager();
    const TowerBase* rival = m_humanTeam ? towers.getFirstUndeadTower(true) : towers.getFirstHumanTower(true);
    if (!rival) return unitX;
    const float rivalX = rival->getPositionX();
    if (!unitX) return rivalX;
    // For a cannon that is not on the human team, a unit at 300 and a tower at 450 give 450.
    return m_humanTeam ? std::min(*unitX, rivalX) : std::max(*unitX, rivalX);
}
