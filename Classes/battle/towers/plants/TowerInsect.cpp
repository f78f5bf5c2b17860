/*
 * Keeps a skeleton on top of a nest picture and spits from there at a fixed interval during a
 * battle. On death it explodes and swaps the skeleton for the wreck picture.
 */
#include "battle/towers/plants/TowerInsect.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"

using namespace engine;

namespace {
// Skeleton, shots, hit area and explosions all hang on this offset, so they move together.
constexpr Vec2 kPerch{-27, 105};
}  // namespace

bool TowerInsect::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton("mus_turret_001_01", {.animation = "attack", .at = kPerch, .z = 1});
    m_body = addFrame("gi_mus_insect_01.png", {.z = 0});
    m_body2 = addFrame("gi_mus_insect_07.png", {.at = kPerch - Vec2{0, 8}, .z = 0, .visible = false});
    m_shotTimer = row().missile_per_time;
    return true;
}

void TowerInsect::update(float dt) {
    TowerBase::update(dt);
    // The timer is tested last, so it stands still for a dead insect and outside a battle.
    if (m_die || !battlefield::isBattleScene() || !timers::runsOut(m_shotTimer, dt)) return;
    m_shotTimer = row().missile_per_time;
    tower::spit(*this, getPosition() + kPerch);
}

Rect TowerInsect::getRectLocal() const {
    const Rect body = getHangingRect();
    return {body.origin() + kPerch + Vec2{0, 50}, body.size()};
}

void TowerInsect::startDie() {
    tower::explode(&BattleEffects::playEffectMusBombExplosion, getPosition() + kPerch, {{-20, 60}, {30, 45}, {0, 20}});
    tower::setShown(m_skeleton, false);
    tower::setShown(m_body2, true);
}
