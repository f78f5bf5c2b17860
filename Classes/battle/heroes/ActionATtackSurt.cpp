/*
 * Turns an impact of Surt's blow into a volley, a great fire or a plain strike, by the type and
 * class of the skill in use. A volley is only armed at the impact; later updates step it, and its
 * shots start from the place volleyPosition gives.
 */
#include "battle/heroes/ActionATtackSurt.h"

#include "battle/actions/ActionRules.h"

using namespace actions;
using namespace engine;

namespace {

constexpr int kBigFire = 65;
constexpr float kBigFireScale = 1.1f;
constexpr int kBigFireZ = 66;

}  // namespace

void ActionATtackSurt::update(float dt) {
    ActionAttackHero::update(dt);
    // The skill is tested after the base update, since that step may leave none.
    if (m_skill) updateVolley(dt);
}

void ActionATtackSurt::fireImpact(int impact) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        if (m_skill->missile_shoot_type == ShootType::kMarchingBurst) armVolley();
    } else if (m_skill->class_ == kBigFire) {
        checkDamageSkill3(impact);
        playSurtBigFire({0, 0}, kBigFireScale);
    } else {
        checkDamage(0);
    }
}

void ActionATtackSurt::checkDamageSkill3(int impact) {
    // With a scope of 200 and a half front of 30, the strike reaches 230.
    strikeAllKinds(impact, static_cast<float>(m_skill->getScope(1)) + m_owner->getWidthHalfFront());
}

void ActionATtackSurt::playSurtBigFire(Vec2 offset, float scale) {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) {
        effects->playEffectSurtBigFire(m_owner->getPosition() + offset, scale, kBigFireZ);
    }
}

Vec2 ActionATtackSurt::volleyPosition() {
    return volleyAhead();
}
