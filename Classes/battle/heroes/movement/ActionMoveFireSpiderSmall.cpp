/*
 * Walks the spider to the left until the first human unit or the war machine is in reach, then
 * charges at twice its speed and bursts on contact. Entering looks up the skill and rolls the
 * critical once, long before the burst uses them. Once charging, it never goes back to walking.
 * Each way of bursting takes the spider off the field, plays the effect and deals damage if there
 * is a skill.
 */
#include "battle/heroes/movement/ActionMoveFireSpiderSmall.h"

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "engine/core/Log.h"

using namespace actions;
using engine::Vec2;

namespace {
constexpr float kChargeAniSpeed = 2;
constexpr float kChargeSpeedFactor = 2;
}  // namespace

void ActionMoveFireSpiderSmall::enter(int) {
    if (!m_owner) return;
    m_skill = tables().findSkillTemplate(m_owner->getSkillID(0));
    if (engine::check(m_skill, kMissingSkill)) m_critical = rollSkillCritical(*m_skill, m_owner->getLevel());
    m_owner->playAni(AniType::Move);
}

void ActionMoveFireSpiderSmall::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    m_charging ? charge(dt) : walk(dt);
}

void ActionMoveFireSpiderSmall::walk(float dt) {
    const float x = m_owner->getPositionX() - m_owner->calculateSpeed() * dt;
    m_owner->setPositionX(x);
    // At x 500 with a range of 120 the reach is 380, so a unit whose front lies at 400 sets off
    // the charge.
    const float reach = x - m_owner->getAttackRange2();
    const CharacterBase* first = units().getFirstHumanCharacter();
    const HumanTank* tank = units().getHumanTank();
    const bool nearUnit = first && Util::isBelow(reach, first->getPositionX() + first->getWidthHalfFront());
    if (!nearUnit && !(tank && Util::isBelow(reach, tank->getFrontX()))) return;

    m_charging = true;
    m_owner->setAniSpeed(kChargeAniSpeed);
    // The speed is taken once, so a later change to the owner's speed leaves the charge as it is.
    // It is kept positive, and the charge subtracts it to run left.
    m_chargeVelocity = {kChargeSpeedFactor * m_owner->calculateSpeed(), 0};
}

void ActionMoveFireSpiderSmall::charge(float dt) {
    const float x = m_owner->getPositionX() - dt * m_chargeVelocity.x;
    m_owner->setPositionX(x);
    const Vec2 position = m_owner->getPosition();
    const Vec2 blast = position + Vec2{0, m_owner->getHeight() / 2};

    // A unit in its way takes the blast even when the war machine is in reach too.
    if (units().isInScopeHumanCharacter(x - m_owner->calculateAttackRange(), x + m_owner->getWidthHalfBack(), false)) {
        unitRules::leaveField(*m_owner);
        playBombEffect(blast);
        // Without a skill the spider still bursts, but hurts nobody.
        if (m_skill) checkDamageByHumanCharacter(position, x - m_owner->getWidthHalfFront(), 0);
        return;
    }
    HumanTank* tank = units().getHumanTank();
    if (!tank || !Util::isBelow(x - m_owner->getWidthHalfFront(), tank->getFrontX())) return;
    unitRules::leaveField(*m_owner);
    playBombEffect(blast);
    if (m_skill) {
        // The blow lands at the front of the war machine, at the spider's own height.
        tank->doDamage(m_skill->getAttackPower(m_owner->getLevel(), 0), hitKindOf(m_critical),
                       {tank->getFrontX(), position.y});
    }
}

void ActionMoveFireSpiderSmall::playBombEffect(Vec2 point) {
    if (auto* effects = BattleEffects::current()) effects->playStoneCannonSkyEffect(point);
}
