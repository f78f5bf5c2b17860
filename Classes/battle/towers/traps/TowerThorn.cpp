/*
 * Strikes the player's units on one of two rhythms. A thorn trap has a body and a timer that is
 * reset to the row's regen_time after each strike. A cactus has a skeleton, and its strike follows
 * the animation instead. Whether m_skeleton was set at setup decides which path update takes.
 */
#include "battle/towers/traps/TowerThorn.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"

using namespace engine;

namespace {
constexpr float kCactusStrikeMoment = 0.9999f;
}  // namespace

bool TowerThorn::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    if (row().isGimmickThornTrap()) {
        // The random extra delays the first strike only, so traps placed together need not spring
        // together.
        m_strikeTimer = row().regen_time + static_cast<float>(Util::getRandom(3));
        initBody(0);
    } else if (row().isGimmickThornCactus()) {
        m_skeleton = addSkeleton("vana_barricade_001_01", {.animation = "attack"});
    }
    return true;
}

void TowerThorn::update(float dt) {
    TowerBase::update(dt);
    if (m_skeleton) {
        // Compares the animation time of the last frame with the present one, so the moment is
        // caught even when a frame steps over it. The present time must be stored after this test,
        // or the two would be equal.
        if (timers::passed(kCactusStrikeMoment, m_previousAniTime, m_skeleton->getAniTime())) checkDamage();
        m_previousAniTime = m_skeleton->getAniTime();
    } else if (timers::runsOut(m_strikeTimer, dt)) {
        m_strikeTimer = row().regen_time;
        checkDamage();
        playAni();
    }
}

void TowerThorn::playAni() {
    if (m_body) m_body->runAction(act::animate(AnimationResourceManager::sharedInstance()->getAniGimmickThorn()));
}

void TowerThorn::checkDamage() {
    // Cleared before each strike, so the count of the last one does not carry over.
    setDamageCount(0);
    tower::units().checkDamageHumanCharactersByTower(this);
}

void TowerThorn::startDie() {
    if (row().isGimmickThornCactus()) playEffectExplosion();
    setDelete(true);
}

void TowerThorn::playEffectExplosion() {
    tower::explode(&BattleEffects::playEffectVanaBombExplosion, getPosition(), {{-20, 40}, {20, 25}, {0, 50}});
}
