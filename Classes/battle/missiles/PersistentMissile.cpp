/*
 * Records each struck tower in a hit list that isDamageTower then looks up.
 */
#include "battle/missiles/PersistentMissile.h"

#include "battle/towers/TowerBase.h"

bool PersistentMissile::isDamageTower(const TowerBase* tower) const {
    return m_hitTowers.contains(tower);
}

void PersistentMissile::addDamageTower(const TowerBase* tower) {
    m_hitTowers.add(tower);
}
