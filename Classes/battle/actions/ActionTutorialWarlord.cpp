/*
 * Walks a unit until it passes a set x, then stands it still and advances the current scene's
 * tutorial. Walking depends on the Move animation, so the switch to Stand on arrival also keeps
 * the sequence from being advanced again in the next step.
 */
#include "battle/actions/ActionTutorialWarlord.h"

#include "battle/actions/ActionRules.h"
#include "battle/session/SceneGame.h"
#include "engine/core/Log.h"

using namespace actions;

void ActionTutorialWarlord::enter(int) {
    if (m_owner) m_owner->playAni(AniType::Move);
}

void ActionTutorialWarlord::update(float dt) {
    if (!m_owner) return;
    if (m_owner->getNowAniType() == AniType::Move) updateMove(dt);
    if (m_owner->isEndAni()) m_owner->playAni(AniType::Stand);
}

void ActionTutorialWarlord::updateMove(float dt) {
    moveX(*m_owner, m_owner->calculateSpeed() * dt);
    if (m_destX <= 0 || !Util::isAbove(m_owner->getPositionX(), m_destX)) return;
    engine::log("[ActionTutorialWarlord::updateMove] arrived dest");
    m_owner->playAni(AniType::Stand);
    if (auto* scene = SceneGame::current()) scene->processTutorialSequence();
}
