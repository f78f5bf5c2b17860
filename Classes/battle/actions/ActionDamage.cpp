/*
 * Slides a knocked-back unit against its facing until the landing time, then lets the animation
 * run out before it stands. enter() fixes the animation and speed that update() works with.
 */
#include "battle/actions/ActionDamage.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

bool ActionDamage::canAction() {
    return m_owner && !m_owner->isDie() && m_owner->getHP() > 0;
}

void ActionDamage::enter(int argument) {
    if (!m_owner) return;
    const auto& row = m_owner->row();
    if (row.isWizard()) m_owner->hideSpriteScopeEffect();

    const bool heavy = row.isWarlord() || row.isDeathKnight() || row.isOrcGolem();
    // Heavy kinds get the small knockback whatever the argument; for others a positive argument is
    // itself the AniType value.
    m_owner->playAni(heavy || argument <= 0 ? AniType::KnockbackSmall : AniType{argument});

    m_speed = row.isHumanType() ? m_owner->getKnockbackSpeed() : rollKnockbackSpeed(*m_owner);
    // This reads the animation now playing, so it has to follow playAni().
    if (m_owner->getNowAniType() == AniType::KnockbackBig) m_speed *= kBigKnockbackFactor;
    if (row.isOrcWarrior()) m_speed /= 2;
}

void ActionDamage::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (Util::isUnder(m_owner->getAniTime(), landingTime(*m_owner))) moveX(*m_owner, -facing(*m_owner) * m_speed * dt);
    if (!m_owner->isEndAni()) return;

    const bool keptItsFeet = isGoldSpirit(*m_owner) && m_owner->getNowAniType() != AniType::KnockbackBig;
    standWith(*m_owner, keptItsFeet ? AniType::Stand : AniType::Standup);
}
