/*
 * Keeps a living unit from leaving the field behind its own back during a battle scene, and hands
 * ghost effects to the current effects layer if one exists.
 */
#include "battle/actions/ActionBase.h"

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/units/CharacterBase.h"
#include "data/stage/StageManager.h"
#include "foundation/Util.h"

void ActionBase::update(float /*dt*/) {
    if (m_owner && !m_owner->isDelete() && battlefield::isBattleScene()) checkOutSide();
}

void ActionBase::checkOutSide() {
    const bool human = m_owner->isHumanTeam();
    const float back = m_owner->getWidthHalfBack();
    const float limit = human ? back : StageManager::getInstance()->getScrollWidth() - back;
    if (human ? Util::isOver(m_owner->getPositionX(), limit) : Util::isUnder(m_owner->getPositionX(), limit)) {
        // Until the unit has once been inside the limit it is left alone, so it can walk in from
        // beyond the edge.
        m_owner->setPushOutSide(true);
    } else if (m_owner->isPushOutSide()) {
        m_owner->setPositionX(limit);
    }
}

void ActionBase::playGhostEffect(engine::Vec2 position) {
    if (auto* effects = BattleEffects::current()) effects->playGhostEffect(position);
}
