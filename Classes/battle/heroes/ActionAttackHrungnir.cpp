/*
 * Adds a volley and a burning aura to the shared attack. An impact arms the volley, sends a single
 * missile, calls the wave and sets the aura's countdown, or strikes, depending on the skill.
 * `update` moves the volley and the aura on after the shared steps, and neither moves in a step
 * where the guard stops the attack.
 */
#include "battle/heroes/ActionAttackHrungnir.h"

#include "battle/actions/ActionRules.h"

using namespace actions;
using namespace engine;

namespace {

constexpr int kSummonWithAura = 66;
// Equal to the skill class above but unrelated to it: this one is a drawing order.
constexpr int kWarpZ = 66;

}  // namespace

void ActionAttackHrungnir::update(float dt) {
    if (!updateAttack(dt)) return;
    updateMissile(dt);
    updateAura(dt);
}

void ActionAttackHrungnir::fireImpact(int impact) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        if (m_skill->missile_shoot_type == ShootType::kMarchingBurst) {
            armVolley();
        } else {
            createMissile(m_skill->missile_id, m_owner->getPosition());
        }
    } else if (m_skill->class_ == kSummonWithAura) {
        m_auraCountdown = m_skill->per_time;
        regenUnit();
    } else {
        checkDamageSkill(impact);
    }
}

void ActionAttackHrungnir::regenUnit() {
    if (callWaveBeside()) playSummonEffect();
}

void ActionAttackHrungnir::playSummonEffect() {
    if (!isBattleScene()) return;
    playEffect("witch_warp_001_01", "attack", aheadOf(*m_owner, -m_owner->getWidthHalfBack()), kWarpZ);
}

Vec2 ActionAttackHrungnir::volleyPosition() {
    return volleyAhead();
}

void ActionAttackHrungnir::updateAura(float dt) {
    if (!m_skill || m_skill->class_ != kSummonWithAura) return;
    if (!countDown(m_auraCountdown, dt)) return;
    m_hitCount = 0;
    m_auraCountdown = m_skill->per_time;

    const Vec2 position = m_owner->getPosition();
    // An attack range of 80 and a scope of 120 reach 200 ahead; unlike the shared strike, this
    // adds no slack and leaves the towers alone.
    const float reach =
        position.x + ahead(*m_owner) * (m_owner->getAttackRange() + static_cast<float>(m_skill->getScope(1)));
    const int impact = m_skill->m_attackCount;
    if (m_owner->isHumanTeam()) {
        checkDamageByUndeadCharacter(position, reach, impact);
        checkDamageByUndeadPortal(position, reach, impact);
    } else {
        checkDamageByHumanCharacter(position, reach, impact);
        checkDamageByHumanTank(position, reach, impact);
    }
}
