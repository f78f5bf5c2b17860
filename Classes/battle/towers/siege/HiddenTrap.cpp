/*
 * Keeps a trap hidden during a siege until its subclass reports a trigger within reach, then shows
 * it and leaves each later frame to the subclass.
 */
#include "battle/towers/siege/HiddenTrap.h"

#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Sprite.h"

namespace {

bool isInSiege() {
    return battlefield::isBattleScene() && MultiGameManager::sharedInstance()->isMultiMode();
}

}  // namespace

bool HiddenTrap::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    tower::setShown(m_body, !isInSiege());
    return true;
}

void HiddenTrap::update(float dt) {
    TowerBase::update(dt);
    if (m_delete || !m_body || !isInSiege()) return;
    // The body's visibility is the trap's state: once shown, it is never tested for a trigger
    // again.
    if (m_body->isVisible()) return updateSprung(dt);
    // The span reaches equally far to both sides.
    const float reach = row().unit_guardian_scope;
    if (!isTriggered(getPositionX() - reach, getPositionX() + reach)) return;
    tower::pop(*m_body);
    spring();
}
