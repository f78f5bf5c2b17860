/*
 * Chooses and carries out Heimdallr's skills. canDrawSlot keeps the whirlwind out of the draw
 * until a foe is near, and fireImpact sends its first impact to doSkillLevitation, which puts foes
 * into a levitation action and hands that action its damage. Other impacts become a missile or a
 * plain strike.
 */
#include "battle/heroes/ActionAttackHeimdallr.h"

#include "battle/actions/ActionLevitation.h"
#include "battle/actions/ActionRules.h"

using namespace actions;

namespace {

constexpr int kLevitation = 58;
constexpr int kWhirlwindSlot = 1;
/// The whirlwind is called only when a foe stands this near.
constexpr float kWhirlwindReach = 150;
constexpr float kTornadoAhead = 90;
constexpr int kTornadoZ = 66;

}  // namespace

bool ActionAttackHeimdallr::canDrawSlot(int slot) const {
    if (slot != kWhirlwindSlot) return true;
    // Looks only to the side he fights towards: at x 400 a human hero searches 400 to 550, an
    // undead one 250 to 400.
    const float x = m_owner->getPositionX();
    return m_owner->isHumanTeam() ? units().isInScopeUndeadCharacter(x, x + kWhirlwindReach, false)
                                  : units().isInScopeHumanCharacter(x - kWhirlwindReach, x, false);
}

void ActionAttackHeimdallr::fireImpact(int impact) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        createMissile(m_skill->missile_id, m_owner->getPosition());
    } else if (m_skill->class_ == kLevitation) {
        // Later impacts of the same whirlwind do nothing, so foes are not lifted again.
        if (impact == 0) doSkillLevitation();
    } else {
        checkDamage(impact);
    }
}

// Bosses and foes that cannot be attacked stay down. Others can be lifted freely unless they are
// in an attack; then beast defenders hold their ground, and the two einherjar kinds do so against
// an undead hero.
bool ActionAttackHeimdallr::canLift(const CharacterBase& enemy) const {
    const auto& row = enemy.row();
    if (!enemy.canAttackable() || row.isBossType()) return false;
    if (!enemy.isAttackAction()) return true;
    if (row.isBeastDefender()) return false;
    return m_owner->isHumanTeam() || !(row.isEinherjarWarrior() || row.isEinherjarBerserkerWarrior());
}

void ActionAttackHeimdallr::doSkillLevitation() {
    const auto scope = static_cast<float>(m_skill->getScope(1));
    const bool human = m_owner->isHumanTeam();
    const float x = m_owner->getPositionX();
    const float from = human ? x : x - scope;
    const float to = human ? x + scope : x;
    m_owner->setSuper(true);

    const int level = m_owner->getLevel();
    const int strengthen = m_owner->getStrengthenLevel();
    int lifted = 0;
    for (CharacterBase* enemy : CharacterList(units().getCharacters(!human))) {
        if (!canLift(*enemy) || !Util::isInMinMax(enemy->getPositionX(), from, to)) continue;
        enemy->playAction(ActionType::Levitation, 0, true);
        // The foe may not have taken up the action asked for, so the damage is handed over only if
        // its present action really is a levitation.
        if (auto* levitation = dynamic_cast<ActionLevitation*>(enemy->getNowAction())) {
            const float power = calculateAttackPower(m_skill->getAttackPowerMin(level, strengthen),
                                                     m_skill->getAttackPowerMax(level, strengthen));
            // The fraction is cut off, so a power of 57.9 becomes 57.
            levitation->setDamage(static_cast<int>(power));
        }
        if (++lifted > m_skill->m_attackCount) break;
    }
    // Shown once for the whole skill, even when no foe was lifted.
    playEffect("heim_tornado_2_001_01", "attack", aheadOf(*m_owner, kTornadoAhead), kTornadoZ);
}
