/*
 * Plays the fever pose, then switches to standing with no attack delay. The buff is added in
 * exit(), so it does not depend on the pose finishing.
 */
#include "battle/actions/ActionFever.h"

#include "battle/actions/ActionRules.h"
#include "battle/actions/ActionStand.h"

using namespace actions;

void ActionFever::enter(int) {
    if (m_owner) m_owner->playAni(AniType::Fever);
}

void ActionFever::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!m_owner->isEndAni()) return;
    if (auto* stand = dynamic_cast<ActionStand*>(m_owner->playAction(ActionType::Stand))) stand->setAttackDelayTime(0);
}

void ActionFever::exit() {
    if (m_owner) m_owner->addFeverBuff();
}
