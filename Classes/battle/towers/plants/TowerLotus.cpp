/*
 * Squashes the plant when it is hit and, for the two mushroom kinds, lets out gas that then needs
 * time to rearm.
 */
#include "battle/towers/plants/TowerLotus.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

namespace {
constexpr int kHangingKind = 5;
constexpr float kHangingHeight = 173;
}  // namespace

bool TowerLotus::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody(0);
    if (row().kind == kHangingKind) setPositionY(getPositionY() + kHangingHeight);
    return true;
}

void TowerLotus::update(float dt) {
    TowerBase::update(dt);
    // The timer runs only while the gas is spent. The first wait is 10, later ones are drawn
    // between 5 and 9.
    if (!m_spent || !timers::runsOut(m_rearmTimer, dt)) return;
    m_spent = false;
    m_rearmTimer = static_cast<float>(tower::drawBetween(5, 9));
}

void TowerLotus::playDamageEffect() {
    if (!battlefield::isBattleScene()) return;
    if (m_body) tower::squash(*m_body);
    // Hits during the wait squash the body but release no gas and give no buff.
    if (m_spent || (!row().isGimmickLotusMushroomNormal() && !row().isGimmickLotusMushroomBig())) return;
    m_spent = true;
    tower::explode(&BattleEffects::playMushroomPoisonGasEffect, getPosition(), {{0, row().offset}});
    if (row().buff1 > 0) tower::addBuffs(true, getPositionX(), row().getAttackScope(1), row().buff1);
}
