/*
 * Stops human missiles at the rim of a circle around the tower. Each update compares a live shot's
 * previous and current distance from the centre and deletes it if it has just crossed inward.
 * Death plays "bomb", and the tower is deleted when that animation ends.
 */
#include "battle/towers/hazards/TowerMissileShield.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerInitData.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"

using namespace engine;

bool TowerMissileShield::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeletonFile(row().image_layer1, row().plist_name, {});
    return true;
}

void TowerMissileShield::update(float dt) {
    TowerBase::update(dt);
    if (isEndAni()) return setDelete(true);
    for (MissileBase* shot : MissileList(MissileManager::sharedMissileManager()->getMissiles())) {
        if (!shot->isDie() && !shot->isDelete() && shot->isHumanTeam() && isEntering(*shot)) stop(*shot);
    }
}

bool TowerMissileShield::isEntering(const MissileBase& shot) const {
    // With a radius of 100, a shot that went from 120 to 90 is stopped; one that was already at 80
    // flies on.
    return Util::isOver(shot.getPrePos().distance(getPosition()), getRadius()) &&
           Util::isBelow(shot.getPosition().distance(getPosition()), getRadius());
}

void TowerMissileShield::stop(MissileBase& shot) const {
    shot.setDelete(true);
    BattleEffects* effects = BattleEffects::current();
    if (!shot.playImpactEffect() && effects) {
        // A shot at (30, 40) from the centre with radius 100 gets its effect at (60, 80), on the
        // rim.
        const Vec2 rim = getPosition() + (shot.getPosition() - getPosition()).normalized() * getRadius();
        effects->playAttackEffect(rim, shot.isHumanTeam(), HitKind::Normal, 1,
                                  static_cast<float>(Util::getRandom(360)));
    }
    shot.playImpactSound();
}

void TowerMissileShield::destroy() {
    log("[TowerMissileShield::destroy]");
    setDie(true);
    playAni("bomb", false);
}
