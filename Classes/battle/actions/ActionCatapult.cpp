/*
 * Alternates between waiting in the Stand animation and playing one of two skills. The wait starts
 * the missile skill when the delay has passed, or the approach skill when an enemy is close. While
 * a skill plays, each impact its animation passes launches a missile or deals damage, depending on
 * the skill's type.
 */
#include "battle/actions/ActionCatapult.h"

#include "battle/actions/ActionRules.h"
#include "foundation/UtilGame.h"

using namespace actions;

void ActionCatapult::enter(int) {
    if (!m_owner) return;
    m_owner->setSuper(false);
    m_missileSkill = tables().findSkillTemplate(m_owner->getSkillID(0));
    m_approachSkill = tables().findSkillTemplate(m_owner->getSkillID(1));
    if (m_approachSkill) {
        // The cast comes before the division, so a scope of 75 gives 37.5.
        m_approachRange = m_owner->row().isEinherjarBerserkerGolem()
                              ? m_owner->getAttackRangeMin()
                              : static_cast<float>(m_approachSkill->getScope(1)) / 2;
    }
    m_attackDelay = m_owner->calculateFinalAttackDelay();
    m_elapsed = 0;
    m_owner->playAni(AniType::Stand);
}

void ActionCatapult::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (m_owner->isEndAni()) {
        if (hasWon(*m_owner)) {
            cheer(*m_owner);
        } else {
            m_owner->playAni(AniType::Stand);
        }
    }
    if (m_owner->getNowAniType() == AniType::Stand) {
        updateWait(dt);
        return;
    }

    if (!m_skill) return;
    for (const int impact : passedImpacts(*m_owner)) {
        if (typeOf(*m_skill) == SkillType::Missile) {
            doCreateMissile();
        } else {
            checkDamage(impact);
        }
    }
}

void ActionCatapult::updateWait(float dt) {
    m_elapsed += dt;
    // Only the missile resets m_elapsed, so time waited before a smash still counts: with a delay
    // of 3, a smash begun at 2 leaves 1 to wait.
    if (Util::isAbove(m_elapsed, m_attackDelay)) {
        m_elapsed = 0;
        startSkill(m_missileSkill);
    } else if (isEnemyClose()) {
        startSkill(m_approachSkill);
    }
}

bool ActionCatapult::isEnemyClose() const {
    const float reach = aheadOf(*m_owner, m_approachRange).x;
    if (m_owner->isHumanTeam()) {
        const CharacterBase* enemy = units().getFirstUndeadCharacter();
        return enemy && Util::isAbove(reach, enemy->getFrontX());
    }
    const CharacterBase* human = units().getFirstHumanCharacter();
    return human && Util::isBelow(reach, human->getFrontX());
}

void ActionCatapult::startSkill(const SkillTemplate* skill) {
    if (!skill) return;
    m_owner->playAni(AniType::Skill, skill->ani_id);
    m_skill = skill;
}

void ActionCatapult::doCreateMissile() {
    const float nearest = aheadOf(*m_owner, m_approachRange).x;
    const float firstTarget = UtilGame::getFirstTargetPosX(m_owner, false);
    // The missile goes for the first target but lands no closer than the approach range. For the
    // human team, a range ending at 300 and a target at 250 give 300.
    const float x = m_owner->isHumanTeam() ? std::max(nearest, firstTarget) : std::min(nearest, firstTarget);
    m_target.position = {x, m_owner->getPositionY()};
    createMissile(m_skill->missile_id, m_owner->getPosition());
}
