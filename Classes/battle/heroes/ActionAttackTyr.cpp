/*
 * Chooses Tyr's skill from a random draw and the gap to the nearest target the game reports, then
 * plays it out. The choice is turned into a threshold with which the base walks his skill slots.
 * Once a skill runs, each update handles the impacts, then the waves of the tremor, then the end
 * of the animation, asking between these steps whether the action is still current.
 */
#include "battle/heroes/ActionAttackTyr.h"

#include "battle/actions/ActionRules.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

namespace {

constexpr int kTremor = 61;
constexpr float kNearDistance = 150;
constexpr int kRareDraw = 7;
// The running sum of weights that each rule asks for.
constexpr int kRareThreshold = 99;
constexpr int kFarThreshold = 1;
constexpr int kNearThreshold = 50;
constexpr float kGroundBelow = 15;
constexpr int kGroundEffectZ = 66;

}  // namespace

void ActionAttackTyr::update(float dt) {
    if (!guard(dt)) return;
    checkImpactTime();
    if (isCurrent() && m_skill->class_ == kTremor) updateTremor();
    if (isCurrent()) checkEndAni();
}

// Only an argument of zero or less leads to his own rule; a positive one is left to the base.
void ActionAttackTyr::chooseSkill(int argument) {
    if (argument <= 0) {
        drawSkill();
    } else {
        ActionAttackHero::chooseSkill(argument);
    }
}

void ActionAttackTyr::drawSkill() {
    Util::getRandom(100);  // Not looked at, but every later draw depends on it.
    const bool human = m_owner->isHumanTeam();
    const float x = m_owner->getPositionX();
    // The gap is measured toward the enemy of his side, so it is positive while the target lies
    // ahead.
    const float distance = human ? UtilGame::getFirstUndeadTargetX(false, false, false) - x
                                 : x - UtilGame::getFirstHumanTargetX(false, false);
    const int draw = Util::getRandom(10);
    int threshold = kNearThreshold;
    // The rare draw is tested first and overrides the distance. A draw of 8 gives 99 at any gap; a
    // draw of 5 gives 1 at a gap of 200 and 50 at a gap of 150, since exactly 150 still counts as
    // near.
    if (draw > kRareDraw) {
        threshold = kRareThreshold;
    } else if (distance > kNearDistance) {
        threshold = kFarThreshold;
    }
    const int slot = walkSlots(threshold);
    // A negative slot leaves m_skill untouched, so a missing skill is reported only when there was
    // none before either.
    if (slot >= 0) useSkill(m_owner->getSkillID(slot));
    if (!m_skill) reportMissingSkill();
}

// The index is ignored: each blow without a missile deals the damage of impact 0.
void ActionAttackTyr::fireImpact(int /*impact*/) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        createMissile(m_skill->missile_id, m_owner->getPosition());
    } else {
        checkDamage(0);
    }
}

// For an impact at 1.0 the first wave rises 40 ahead, the second at 1.3 at -17 and 86, and the
// third at 1.6 at -75 and 110, where negative means behind him.
void ActionAttackTyr::updateTremor() {
    const AniTemplate* animation = m_owner->getAniTemplate();
    if (!animation) return;
    const Vec2 ground{0, -kGroundBelow};
    const auto at = [&](float ahead) { return inFrontOf(*m_owner, {ahead, 0}) + ground; };
    for (const float time : animation->m_impactTimes) {
        if (crossed(time)) {
            playTyrGroundEffect(at(40));
        } else if (crossed(time + 0.3f)) {
            playTyrGroundEffect(at(-17));
            playTyrGroundEffect(at(86));
        } else if (crossed(time + 0.6f)) {
            playTyrGroundEffect(at(-75));
            playTyrGroundEffect(at(110));
        }
    }
}

void ActionAttackTyr::playTyrGroundEffect(Vec2 point) {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) effects->playSleipnirDropMeteorGroundEffect(point, 1, kGroundEffectZ);
}
