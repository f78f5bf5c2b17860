/*
 * Raises the hub of the trap and links two blades to it, which are towers of their own. The hub
 * keeps their unique indexes instead of pointers and looks them up again when it dies, so a blade
 * that has gone by then is skipped. In a battle its death takes the blades with it.
 */
#include "battle/towers/traps/TowerAsgardTrapEntity.h"

#include <numbers>

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/traps/TowerAsgardTrapRotator.h"

namespace {

constexpr float kHubHeight = 50;

TowerBase* findBlade(int uniqueIndex) {
    return TowerManager::sharedTowerManager()->findTowerByUniqueIndex(uniqueIndex);
}

}  // namespace

bool TowerAsgardTrapEntity::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    setPositionY(getPositionY() + kHubHeight);
    // Created after the hub has been raised, since a blade takes the hub's position; angles 0 and
    // pi set the two opposite each other.
    m_bladeIndexes[0] = createBlade(0);
    m_bladeIndexes[1] = createBlade(std::numbers::pi_v<float>);
    return true;
}

int TowerAsgardTrapEntity::createBlade(float angle) const {
    const int index = createLinkedTower(getPosition(), TowerManager::getSingleDrawOrder(m_template));
    if (auto* blade = dynamic_cast<TowerAsgardTrapRotator*>(findBlade(index))) blade->setRotate(angle);
    return index;
}

void TowerAsgardTrapEntity::startDie() {
    if (!battlefield::isBattleScene()) return;
    tower::explode(&BattleEffects::playEffectAsgardBombExplosion, getPosition(), {{-25, 40}, {25, 25}, {0, 50}});
    for (const int index : m_bladeIndexes) {
        if (TowerBase* blade = findBlade(index)) blade->setDelete(true);
    }
    setDelete(true);
}
