/*
 * Poisons human units in a pool that fades away once its duration is over. A fade in progress ends
 * the update early, so the pool then neither bubbles nor poisons.
 */
#include "battle/towers/hazards/TowerPosion.h"

#include <optional>

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerInitData.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool TowerPosion::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    createPoison();
    return true;
}

void TowerPosion::createPoison() {
    initBody(0, kSunken);
    if (!m_body) log("[TowerGimmickPosion::initTower] - createPoison Error");
}

void TowerPosion::playPoisonBubbleEffect(Vec2 at) const {
    if (BattleEffects* effects = BattleEffects::current()) effects->playPoisonBubbleEffect(at);
}

void TowerPosion::update(float dt) {
    TowerBase::update(dt);
    if (!battlefield::isBattleScene() || updateFadeOut(dt)) return;
    fadeAfterDuration(dt);
    // drawBubble gives a place only on updates that make a bubble, and the effect is played there.
    if (const std::optional<Vec2> bubble = drawBubble(dt)) playPoisonBubbleEffect(*bubble);
    addBuffInside(true);
}
