/*
 * Runs Freyja's three powers from the animation's clock: update passes the guard, then sends the
 * time of the step to the method for the skill's class, and last checks for the end. Her coming
 * and her lure act once, as the first impact time is passed. Her charge acts over whole stretches
 * of time, testing where the cat is at each step. It keeps one record of victims for each way, and
 * these must be emptied between charges or old victims would be passed over.
 */
#include "battle/heroes/ActionAttackFreyja.h"

#include <algorithm>

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerBase.h"
#include "engine/core/Log.h"

using namespace actions;
using namespace engine;

namespace {

enum class FreyjaSkill { Appearance = 31, Lure = 32, CatCharge = 33 };

constexpr std::string_view kCatBone = "cat_bone";
constexpr int kSleipnirDropZ = 82;
/// Her blessing hands its drop of light its width in widths of this.
constexpr float kSleipnirDropWidth = 128;
constexpr int kLureZOverLane = 58;

bool contains(const std::vector<int>& indexes, int index) {
    return std::ranges::find(indexes, index) != indexes.end();
}

}  // namespace

void ActionAttackFreyja::drawSkill() {
    if (m_eventSkillId >= 1) {
        // The pending id is set to zero as it is taken, before useSkill runs, so an event skill is
        // used once and the next draw is the ordinary one.
        useSkill(std::exchange(m_eventSkillId, 0));
    } else {
        ActionAttackHero::drawSkill();
    }
}

void ActionAttackFreyja::setUpAfterCritical() {
    // A charge cut short must not spare its victims in the next one.
    if (FreyjaSkill{m_skill->class_} == FreyjaSkill::CatCharge) resetCharge();
}

void ActionAttackFreyja::resetCharge() {
    m_forward = {};
    m_back = {};
}

void ActionAttackFreyja::update(float dt) {
    if (!guard(dt)) return;
    if (const AniTemplate* animation = m_owner->getAniTemplate()) {
        // The two times bound this step. An impact belongs to the step whose bounds it falls
        // between, so a slow frame does not skip it.
        const float previousTime = m_owner->getPreAniTime();
        const float time = m_owner->getAniTime();
        switch (FreyjaSkill{m_skill->class_}) {
            case FreyjaSkill::Appearance: updateAppearance(previousTime, time, *animation); break;
            case FreyjaSkill::Lure: updateLure(previousTime, time, *animation); break;
            case FreyjaSkill::CatCharge: updateAttack(previousTime, time, *animation); break;
            default: break;
        }
    }
    // What was done above may have ended this action or cleared its skill, so both are tested
    // before the end is looked for.
    if (isCurrent() && m_skill) checkEndAni();
}

void ActionAttackFreyja::updateAppearance(float previousTime, float time, const AniTemplate& animation) {
    // The empty test comes first, as it keeps the read of the first impact time within the list.
    if (animation.m_impactTimes.empty() || !timers::passed(animation.m_impactTimes[0], previousTime, time)) return;
    if (!isBattleScene()) return;
    const int scope = m_skill->getScope(1);
    const Vec2 at = m_owner->getPosition();
    if (auto* effects = BattleEffects::current()) {
        // A scope of 256 gives a width of 2, so the light grows with the ground that is blessed.
        effects->playEffectTankSleipnirDrop(at, static_cast<float>(scope) / kSleipnirDropWidth, kSleipnirDropZ);
    }
    // The scope is laid out on both sides of her: at x 400 with a scope of 150, the blessing runs
    // from 250 to 550.
    const auto from = at.x - static_cast<float>(scope);
    const auto to = at.x + static_cast<float>(scope);
    if (m_owner->isHumanTeam()) {
        units().addBuffHumanCharactersInScope(from, to, m_skill->buff1, 0);
    } else {
        units().addBuffUndeadCharactersInScope(from, to, m_skill->buff1, 0);
    }
}

void ActionAttackFreyja::updateLure(float previousTime, float time, const AniTemplate& animation) {
    if (animation.m_impactTimes.empty() || !timers::passed(animation.m_impactTimes[0], previousTime, time)) return;
    const MissileTemplate* row = tables().findMissileTemplate(m_skill->missile_id);
    // Without a row for the missile there is nothing to build, and the lure is dropped while the
    // animation plays on.
    if (!row) return;
    MissileOwnerData lure = skillMissileOwner(1);
    // The depth follows her lane, so from lane 3 the lure is drawn at 61.
    MissileManager::sharedMissileManager()->createMissile(row, lure, m_owner->getPosition(), m_owner->isFaceRight(),
                                                          m_owner->getLineIndex() + kLureZOverLane, false);
}

void ActionAttackFreyja::updateAttack(float /*previousTime*/, float time, const AniTemplate& animation) {
    const std::vector<float>& impacts = animation.m_impactTimes;
    // Three times are needed: the start of the run, the turn, and the end of the way back.
    if (impacts.size() < 3) return;
    FreyjaAttackState state{};
    // With impacts at 0.5, 1.0 and 1.5, a time of 0.7 is Forward and 1.2 is Back. Forward is
    // tested first, so a time that both ranges accept counts as Forward.
    if (Util::isInMinMax(time, impacts[0], impacts[1])) {
        state = FreyjaAttackState::Forward;
    } else if (Util::isInMinMax(time, impacts[1], impacts[2])) {
        state = FreyjaAttackState::Back;
    } else {
        // Once the way back is over the records are emptied, ready for the next charge. Before the
        // first impact nothing is struck and they are left alone.
        if (Util::isAbove(time, impacts[2])) resetCharge();
        return;
    }

    // Strikes are measured from the cat's bone, not from her own position, as the animation
    // carries the cat away from where she stands.
    const Vec2 point = m_owner->getRigBoneWorldPos(kCatBone);
    // Towers and the castle are struck only when she fights for the humans; on the other side the
    // war machine takes their place.
    if (m_owner->isHumanTeam()) {
        updateDamageTower(state, point);
        updateDamageUndeadPortal(state, point);
    } else {
        updateDamageTank(state, point);
    }
    updateDamageCharacter(state, point);
}

HitKind ActionAttackFreyja::hitKind() const {
    return m_critical ? HitKind::Critical : HitKind::SkyStrike;
}

// Called anew for each victim, so two foes struck in one step each get a roll of their own.
float ActionAttackFreyja::rollPower() {
    const int level = m_owner->getLevel();
    return calculateAttackPower(m_skill->getAttackPowerMin(level, 0), m_skill->getAttackPowerMax(level, 0));
}

void ActionAttackFreyja::updateDamageCharacter(FreyjaAttackState state, Vec2 point) {
    // The count starts again at each step, so it speaks of the new victims of this step and not of
    // the whole way.
    m_hitsThisStep = 0;
    for (CharacterBase* unit : CharacterList(units().getCharacters(!m_owner->isHumanTeam()))) {
        if (unit->isDie()) continue;
        const float x = unit->getPositionX();
        // A unit at 500 with a half front of 20 and a half back of 30 is struck while the cat is
        // between 480 and 530.
        if (Util::isInMinMax(point.x, x - unit->getWidthHalfFront(), x + unit->getWidthHalfBack())) {
            addDamageCharacter(state, *unit);
        }
        if (m_skill->m_attackCount < m_hitsThisStep) break;
    }
}

bool ActionAttackFreyja::isDamageCharacter(FreyjaAttackState state, const CharacterBase& unit) const {
    return contains(struck(state).units, unit.getUniqueIndex());
}

void ActionAttackFreyja::addDamageCharacter(FreyjaAttackState state, CharacterBase& unit) {
    // The cat stays over a foe for several steps. A foe already on this way's list is left before
    // the count is raised, so it neither takes damage again nor uses up a hit.
    if (isDamageCharacter(state, unit)) return;
    std::vector<int>& list = struck(state).units;
    list.push_back(unit.getUniqueIndex());
    ++m_hitsThisStep;
    if (state == FreyjaAttackState::Forward) {
        log("m_vecForwardDamageCharacter {}", list.size());
    } else {
        log("m_vecBackwardDamageCharacter {}", list.size());
    }
    const DamageData hit{.attackPower = rollPower(), .criticalDamageRate = calculateCriticalDamageRate()};
    unit.damageByCharacter(hit, m_owner, 0, hitKind(), false);
}

void ActionAttackFreyja::updateDamageTower(FreyjaAttackState state, Vec2 point) {
    for (TowerBase* tower : towers()) {
        // Passes over towers that are down, that cannot be attacked now, that only the tank may
        // attack, or that are in the air.
        if (tower->isDie() || !tower->isAttackEnable() || tower->isAttackOnlyTank() || tower->isAirTower()) continue;
        const float x = tower->getPositionX();
        if (!Util::isInMinMax(point.x, x - tower->getWidthHalfFront(), x + tower->getWidthHalfBack())) continue;
        if (isDamageTower(state, *tower)) continue;
        // Written into the record along with the damage; without it the tower would be struck at
        // every step the cat spends over it.
        addDamageTower(state, *tower);
        tower->damage(rollPower(), hitKind(), point);
    }
}

bool ActionAttackFreyja::isDamageTower(FreyjaAttackState state, const TowerBase& tower) const {
    return contains(struck(state).towers, tower.getUniqueIndex());
}

void ActionAttackFreyja::addDamageTower(FreyjaAttackState state, const TowerBase& tower) {
    struck(state).towers.push_back(tower.getUniqueIndex());
}

void ActionAttackFreyja::updateDamageUndeadPortal(FreyjaAttackState state, Vec2 point) {
    UndeadPortal* castle = units().getUndeadPortal();
    // A reference into this way's record, so setting it below is remembered by later steps. The
    // base can thus be struck once going out and once coming back.
    bool& struckBase = struck(state).base;
    if (struckBase || !castle) return;
    // Only the front edge is tested, with no far edge: for a castle at 2000 with a half front of
    // 100, any point above 1900 counts, however deep the cat has run.
    if (!Util::isAbove(point.x, castle->getPositionX() - castle->getWidthHalfFront())) return;
    struckBase = true;
    castle->damageByCharacter(m_owner, rollPower(), hitKind(), point);
}

void ActionAttackFreyja::updateDamageTank(FreyjaAttackState state, Vec2 point) {
    HumanTank* tank = units().getHumanTank();
    // The same flag serves the castle and the war machine, as a charge meets only one of them, by
    // her side.
    bool& struckBase = struck(state).base;
    if (struckBase || !tank) return;
    // The war machine stands to her left, so she reaches it once the cat is at or past its front.
    if (!Util::isBelow(point.x, tank->getFrontX())) return;
    struckBase = true;
    tank->doDamage(rollPower(), hitKind(), point);
}
