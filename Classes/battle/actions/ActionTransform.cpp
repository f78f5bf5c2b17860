/*
 * Runs a timed transformation through three animations of one skill: ani_id opens it, ani_loop_id
 * holds it and ani_back_id closes it before the unit returns to Stand. checkEndAni() moves on when
 * the first or last of them ends, while the timer in update() leaves the loop through expire().
 */
#include "battle/actions/ActionTransform.h"

#include "battle/actions/ActionRules.h"
#include "engine/core/Log.h"

using namespace actions;
using namespace engine;

void ActionTransform::enter(int) {
    if (!m_owner) return;
    m_skill = tables().findSkillTemplate(m_owner->getSkillPassiveID(0));
    if (!check(m_skill, kMissingSkill)) return;

    // Adds a whole maximum of health without its fraction: a maximum of 250.7 adds 250.
    m_owner->addHP(std::trunc(m_owner->getHPMax()));
    if (m_owner->row().isDragonGolem()) {
        if (const BuffTemplate* passive = tables().findBuffTemplate(m_skill->buff1)) {
            m_owner->addBuff(passive->condition_value1);
        }
    }
    m_timeLeft = m_skill->getDuration(1);
    m_owner->playAni(AniType::Skill, m_skill->ani_id, true, true);
}

void ActionTransform::update(float dt) {
    ActionBase::update(dt);
    if (!m_owner || !m_skill) return;
    if (m_owner->isEndAni()) checkEndAni();
    if (runsOut(m_timeLeft, dt)) expire();
}

void ActionTransform::checkEndAni() {
    const int ended = m_owner->getNowAniID();
    if (ended == m_skill->ani_id) {
        m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id, true, true);
    } else if (ended == m_skill->ani_back_id) {
        if (m_owner->row().isDragonGolem()) m_owner->delBuff(kDefensivePowerUp);
        m_owner->playAction(ActionType::Stand);
    }
}

void ActionTransform::expire() {
    m_timeLeft = 0;
    // The closing animation is for a battle still going on; after its end a winner poses and any
    // other unit dies.
    if (!game().isGameOver()) {
        m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id, true, true);
    } else if (hasWon(*m_owner)) {
        standWith(*m_owner, AniType::Victory);
    } else {
        m_owner->playAction(ActionType::Die);
    }
}
