/*
 * Drops its guard when a human target first stands between its x and its attack range below that;
 * nothing here raises it again.
 */
#include "battle/towers/spawners/TowerControl.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterManager.h"

bool TowerControl::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    return true;
}

void TowerControl::update(float dt) {
    TowerBase::update(dt);
    if (m_die || !m_guarding || !battlefield::isBattleScene()) return;
    const float x = getPositionX();
    if (tower::units().isInScopeHumanTarget(x - row().getAttackRangeMax(m_level), x)) attackProtectGod();
}

void TowerControl::playDamageEffect() {
    startColor();
    const int width = static_cast<int>(getWidth() - 10);
    // A building 110 wide and 200 high gives an area from -50 to 50 across and 30 to 180 up.
    playCrashEffect({-static_cast<float>(width) / 2, 30, static_cast<float>(width), getHeight() - 50});
}
