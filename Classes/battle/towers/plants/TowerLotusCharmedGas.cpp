/*
 * Plays a standing skeleton that breaks into an attack and spits each time its timer runs out in a
 * battle. Hits tint and squash it, and death explodes it and removes it at once.
 */
#include "battle/towers/plants/TowerLotusCharmedGas.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"

bool TowerLotusCharmedGas::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeletonFile(row().image_layer1, row().plist_name, {});
    m_puffTimer = row().regen_time;
    return true;
}

void TowerLotusCharmedGas::update(float dt) {
    TowerBase::update(dt);
    // Brings the plant back to its loop after the one-shot "attack" below.
    if (isEndAni()) playAni("stand", true);
    if (!battlefield::isBattleScene() || !timers::runsOut(m_puffTimer, dt)) return;
    // Refilled from the same row value as at creation, which keeps the interval constant.
    m_puffTimer = row().regen_time;
    playAni("attack", false);
    createMissile();
}

void TowerLotusCharmedGas::createMissile() const {
    tower::spit(*this, getPosition());
}

void TowerLotusCharmedGas::playDamageEffect() {
    if (!battlefield::isBattleScene()) return;
    startColor();
    tower::squash(*this);
}

void TowerLotusCharmedGas::destroy() {
    tower::explode(&BattleEffects::playEffectPlantExplosion, getPosition(), {{-42, 110}, {1, 91}, {27, 126}});
    // No closing animation is played, so nothing has to be waited for.
    setDelete(true);
}

void TowerLotusCharmedGas::setColor(engine::Color3 color) {
    if (m_skeleton) m_skeleton->setColor(color);
}
