/*
 * A trap that weakens or otherwise buffs the human side on its ground until its plant is
 * destroyed. The ground goes on working for a short drying time after that, then changes to its
 * dried picture and stays idle.
 */
#include "battle/towers/hazards/TowerCienaga.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

using namespace engine;

namespace {
constexpr Vec2 kPlantPlace{0, 85};
constexpr float kDryingTime = 0.5f;
}  // namespace

bool TowerCienaga::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    loadSheet();
    m_body = addFrame("vana_trap_01.png", {.anchor = anchor::kCenter});
    m_driedGround = addFrame("vana_trap_04.png", {.anchor = anchor::kCenter, .visible = false});
    m_body2 = addFrame("vana_trap_02.png", {.at = kPlantPlace, .anchor = anchor::kCenter});
    m_wiltedPlant = addFrame("vana_trap_03.png", {.at = kPlantPlace, .anchor = anchor::kCenter, .visible = false});
    // Replaces the usual half second, so the first buff is due right at the start.
    m_bubbleTimer = 0;
    return true;
}

void TowerCienaga::update(float dt) {
    TowerBase::update(dt);
    if (m_spent) return;
    // The bubble's place is ignored and drawBubble() serves as the clock, so the buff is renewed
    // at its irregular intervals of at least 0.25 seconds.
    if (drawBubble(dt)) addBuffInside(true);
    if (!timers::runsOut(m_dryingTime, dt)) return;
    tower::setShown(m_body, false);
    tower::setShown(m_driedGround, true);
    m_spent = true;
}

// The area that can be hit is moved up by 85 to where the plant is drawn, away from the ground
// picture.
Rect TowerCienaga::getRectLocal() const {
    const Rect plant = getHangingRect();
    return {plant.origin() + kPlantPlace, plant.size()};
}

void TowerCienaga::startDie() {
    // Starts the countdown that update() waits for; until then m_dryingTime has not been set by
    // this class's code.
    m_dryingTime = kDryingTime;
    tower::explode(&BattleEffects::playVanaLeafExplosion, getPosition(),
                   {{-55, 90}, {55, 100}, {0, 110}, {0, 85}, {15, 90}});
}
