/*
 * Carries one attack from the choice of a skill to what the unit does afterwards. enter() settles
 * on a skill row and starts its animation, update() turns the impact times that the animation
 * passes into blows, missiles or summons, and the end of the animation picks the next action or
 * loops. The methods share m_skill, whose type and class select the branches and which a linked
 * skill may replace in the middle of the attack. A step of update() can end the action or drop the
 * skill, so both are tested again between steps.
 */
#include "battle/actions/ActionAttack.h"

#include "battle/actions/ActionRules.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/Buff.h"
#include "data/modes/ArenaManager.h"
#include "foundation/UtilGame.h"
#include "rig/AniRigSet.h"
#include "rig/RigAniNode.h"

using namespace actions;

namespace {

/// A looping skill goes on while an enemy is this far beyond the unit's range.
constexpr float kLoopSlack = 10;
// Used in two ways: a PointBlank skill gives way to slot 0 when the first target is farther off
// than this, and a big gold spirit counts its target as distant beyond its own front half width
// plus this.
constexpr float kPointBlank = 50;
/// The lower half of a big spirit's draws are its ranged skills.
constexpr int kRangedDraws = 50;

// In a team stage the hit points that the bee still has, cut to a whole number, are booked off its
// side's total before it is marked for deletion.
void spendBee(CharacterBase& bee) {
    if (unitRules::isTeamStage()) {
        const int hp = static_cast<int>(bee.getHP());
        if (bee.isHumanTeam()) {
            ArenaManager::sharedInstance()->minusCurHPMe(hp);
        } else {
            ArenaManager::sharedInstance()->minusCurHPEnemy(hp);
        }
    }
    bee.setDelete(true);
}

}  // namespace

void ActionAttack::enter(int argument) {
    if (!m_owner) return;
    const auto& row = m_owner->row();
    const bool appearance = argument == ActionArgument::kAppearance;
    endBackMove();
    m_startPos = m_owner->getPosition();
    if (row.isBee()) m_owner->setSuper(true);
    if (row.isCatapult() && m_owner->getPreActionType() == ActionType::Move) {
        standWith(*m_owner, AniType::Stand2);  // It has to be set up first.
        return;
    }

    if (!appearance && row.isEinherjarBerserkerWarlord()) m_owner->ShowEinherjarWarlordEffect();
    if (isRusalkaEntrance(argument)) m_owner->createRusalkaWave();
    m_owner->delBuff(buffs::kHide);
    // The buff is stepped once for each attack that gets this far, before a skill is known, so an
    // attack that then finds no skill counts as well.
    if (Buff* frenzy = m_owner->findBuffAttackAniSpeedUpPerAttack()) frenzy->addFinalValue();

    chooseSkill(argument);
    if (m_skill) {
        m_owner->addBuff(m_skill->buff_self);
        // With nobody in the window the skill gives way to slot 0, whose row then decides the
        // animation, the critical roll and the impacts.
        if (classOf(*m_skill) == SkillClass::TargetWindow && !hasTargetInWindow()) useSkill(m_owner->getSkillID(0));
    }
    // useSkill() may leave m_skill empty, also in the fallback just above, so this test has to
    // follow both.
    if (!m_skill) {
        m_owner->playAction(ActionType::Stand);
        return;
    }
    resetMissile();
    if (classOf(*m_skill) == SkillClass::AirSweep) m_owner->setSuper(true);

    rollCritical();
    if (m_skill->ani_id > 0) {
        const int aniId = m_skill->isBeastGolemAppearance() ? m_skill->ani_loop_id : m_skill->ani_id;
        m_owner->playAni(AniType::Skill, aniId, true, isRusalkaEntrance(argument));
    }
    if (isAppearanceSkill()) {
        placeForAppearance(ahead(*m_owner) * static_cast<float>(m_skill->autotarget_x_pos));
        if (row.isEinherjarBerserkerWarlord()) createSkillAppearanceRig();
    }
    rollItemBuffs(appearance);
}

// The order is the precedence: a rush under way, then the skill that the argument asks for, then a
// waiting event skill, and last the roll. The distance test comes after them because it may
// overrule whichever of the later three won.
void ActionAttack::chooseSkill(int argument) {
    const bool wasMoving = m_owner->getPreActionType() == ActionType::Move;
    if (wasMoving && m_owner->row().isDeathWorm()) argument = ActionArgument::kAppearance;
    if (wasMoving && chooseRushSkill()) return;

    if (!chooseRequestedSkill(argument)) {
        if (m_eventSkillId > 0) {
            // The exchange clears the id as it is read, so an event skill is used for one attack
            // only.
            useSkill(std::exchange(m_eventSkillId, 0));
        } else {
            rollSkill();
        }
    }
    if (m_skill && classOf(*m_skill) == SkillClass::PointBlank &&
        Util::isOver(UtilGame::getDistanceFirstTarget(m_owner->isHumanTeam(), m_owner->getPosition()), kPointBlank)) {
        useSkill(m_owner->getSkillID(0));
    }
}

// Turns a gold cyclops's running start into its rush blow. The buff itself carries the skill's id
// as condition value 1, so the id is read before the buff is deleted.
bool ActionAttack::chooseRushSkill() {
    if (!m_owner->row().isCyclopsGold() || m_owner->getNowAniType() != AniType::Move2) return false;
    const Buff* rush = m_owner->findBuffSameType(buffs::kRushGoldCyclops);
    if (!rush) return false;
    useSkill(rush->getConditionValue(1));
    m_owner->delBuff(buffs::kMoveSpeedUp);
    m_owner->delBuff(buffs::kRushGoldCyclops);
    return true;
}

// Walks from the last slot down to 1, adding up rates until the sum reaches the draw. With rates
// of 20 for slot 2 and 30 for slot 1, a draw of 15 gives slot 2, 45 gives slot 1 and 60 is left to
// slot 0. A disabled slot still adds its rate, so its share passes to the next enabled slot below:
// with slot 2 disabled, 15 gives slot 1.
void ActionAttack::rollSkill() {
    const auto& row = m_owner->row();
    int draw = Util::getRandom(100);
    // A draw in the upper half is moved to the lower one when the target is too far for a blow: 80
    // becomes 30.
    if (row.isSpiritGoldBig() && draw > kRangedDraws) {
        const float distance = std::abs(m_target.position.x - m_owner->getPositionX());
        if (Util::isOver(distance, m_owner->getWidthHalfFront() + kPointBlank)) draw -= kRangedDraws;
    }

    // The first slot takes whatever the others leave.
    int slot = std::max(row.m_skillCount - 1, 0);
    for (int sum = 0; slot > 0; --slot) {
        sum += m_owner->calculateActiveSkillRate(slot);
        if (m_owner->isEnabledSkill(slot) && sum >= draw) break;
    }
    m_specialSkill = slot != 0;
    useSkill(m_owner->getSkillID(slot));
}

// The scope is the full width of the window, centred ahead of the unit. For a human unit at x 500
// with an offset of 200 and a scope of 100, it reaches from 650 to 750.
bool ActionAttack::hasTargetInWindow() const {
    const float center = aheadOf(*m_owner, static_cast<float>(m_skill->autotarget_x_pos)).x;
    const float radius = static_cast<float>(m_skill->getScope(1)) / 2;
    return m_owner->isHumanTeam() ? units().isUndeadCharacterInScope(center - radius, center + radius)
                                  : units().isHumanCharacterInScope(center - radius, center + radius);
}

void ActionAttack::update(float dt) {
    if (!m_owner || !m_skill) return;
    ActionBase::update(dt);
    updateMove(dt);
    // The move may have ended the action or dropped the skill, and the steps below read m_skill
    // without asking.
    if (!isCurrent() || !m_skill) return;
    updateBackMove(dt);
    updateMissile(dt);
    checkImpactTime();
    if (isCurrent() && m_skill) checkEndAni();
    if (!m_skill) return;

    switch (classOf(*m_skill)) {
        case SkillClass::ArrowRain:
        case SkillClass::SkeletonRapidBullet:
        case SkillClass::SkeletonBombRain: updateBundleMissile(dt); break;
        case SkillClass::CyclopsRocks: updateCyclopsRockEffect(dt); break;
        default: break;
    }
    updateSkillAppearanceRig(dt);
}

// Shots of a bundle that are still due are dropped with the action, so that none is left over for
// the next attack.
void ActionAttack::exit() {
    endBundleMissile();
    if (m_owner && showsAppearanceRig()) releaseSkillAppearanceRig();
}

// Impacts are gathered as a list because one long frame can pass several, and each has to be
// fired. A unit with no animation template of its own takes them from its rig set while the
// appearance rig shows.
void ActionAttack::checkImpactTime() {
    if (typeOf(*m_skill) == SkillType::WithoutImpact) return;
    std::vector<int> impacts = passedImpacts(*m_owner);
    if (!m_owner->getAniTemplate() && showsAppearanceRig()) {
        const AniRigSet& set = *m_owner->getAniRigSet();
        impacts = passedImpacts(set.getAniTemplate(), set.getNode()->getPreAniTime(), set.getNode()->getAniTime());
    }

    for (const int impact : impacts) {
        fireImpact(impact);
        // The linked skill takes over after the impact, not before it. If skill A links to B,
        // impact 0 strikes with A and impact 1 with B. A smilodon changes only after impact 1, and
        // a link without a row keeps the present skill.
        if (m_skill->link_skill_id > 0 && (!m_owner->row().isSmilodon() || impact == 1)) {
            if (const SkillTemplate* linked = tables().findSkillTemplate(m_skill->link_skill_id)) m_skill = linked;
        }
    }
}

// The type is tested before the class, so a missile skill shoots whatever its class is.
// LavaBeholderFire spends impact 0 on the effect alone; its later impacts do the damage.
void ActionAttack::fireImpact(int impact) {
    if (isAppearanceSkill()) m_owner->setSuper(false);
    if (typeOf(*m_skill) == SkillType::Missile) {
        shootMissile(impact);
    } else if (classOf(*m_skill) == SkillClass::LavaBeholderFire && impact == 0) {
        playLavaBeholderFireEffect();
    } else if (classOf(*m_skill) == SkillClass::EntBee) {
        spawnEntBee();
    } else {
        checkDamage(impact);
        playClassEffect(impact);
    }
}

void ActionAttack::checkEndAni() {
    if (showsAppearanceRig()) return;
    if (!m_owner->isEndAni()) {
        if (m_owner->getNowAniType() == AniType::Stand) m_owner->playAction(ActionType::Stand);
        return;
    }

    const auto& row = m_owner->row();
    const SkillClass skillClass = classOf(*m_skill);
    // When the game is over this turns false, and the golem falls through to its second branch
    // below, which makes it stand.
    const bool golemLoops =
        row.isEinherjarGolem() && skillClass == SkillClass::EinherjarGolemLoop && !game().isGameOver();
    if (row.isBee()) {
        spendBee(*m_owner);
    } else if (row.isDragonRogue() && skillClass == SkillClass::AirSweep) {
        unitRules::leaveField(*m_owner);
    } else if (row.isOrcGolem() || golemLoops) {
        continueLoop(false);
    } else if (row.isRusalkaSeries()) {
        endRusalkaSkill();
    } else if (row.isEinherjarGolem()) {
        m_owner->playAction(ActionType::Stand);
    } else if (isTotemWarrior(*m_owner)) {
        if (row.isEinherjarBerserkerWarrior()) m_owner->startPassiveSkill();
        m_owner->playAction(ActionType::Totem);
    } else if (row.isEinherjarBerserkerGolem()) {
        m_owner->playAction(ActionType::Catapult);
    } else if (isEinherjarBowman(*m_owner)) {
        if (isAppearanceSkill()) m_owner->startPassiveSkill();
        if (row.isEinherjarBerserkerArcher() && skillClass == SkillClass::BerserkerArcherShot)
            raisePassiveRig(*m_owner);
        m_owner->playAction(ActionType::Stand);
    } else if (row.isGargoyle() || row.isProtectGod()) {
        standWith(*m_owner, AniType::Move);
    } else if (!playNextSkill()) {
        standWith(*m_owner, row.isArcher() ? AniType::Stand2 : AniType::None);
    }
}

// An appearance runs in two parts: the end of ani_id starts ani_loop_id, and the end of that lets
// the unit stand. Of the other skills, a farewell takes the unit off the field, and just the
// archer can go on looping.
void ActionAttack::endRusalkaSkill() {
    if (isAppearanceSkill()) {
        if (isPlaying(m_skill->ani_id)) {
            m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id, true, true);
        } else {
            standWith(*m_owner, AniType::Stand);
        }
    } else if (classOf(*m_skill) == SkillClass::RusalkaFarewell) {
        unitRules::leaveField(*m_owner);
    } else if (m_owner->row().isRusalkaArcher()) {
        continueLoop(classOf(*m_skill) == SkillClass::AirShot);
    } else {
        m_owner->playAction(ActionType::Stand);
    }
}

// Called when an animation has ended, and tells by its id which part that was. With ids 11, 12 and
// 13 for start, loop and back, the end of 11 starts 12, the end of 12 plays 12 again while an
// enemy is in range and otherwise 13, and the end of 13 matches neither test and lets the unit
// stand.
void ActionAttack::continueLoop(bool againstAir) {
    if (isPlaying(m_skill->ani_id)) {
        m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id);
    } else if (!isPlaying(m_skill->ani_loop_id)) {
        m_owner->playAction(ActionType::Stand);
    } else if (againstAir ? isInAttackRangeAirEnemy() : isInAttackRangeEnemy()) {
        m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id, true, true);
    } else {
        m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id);
    }
}

bool ActionAttack::isInAttackRangeEnemy() const {
    if (game().isGameOver()) return false;
    const bool human = m_owner->isHumanTeam();
    const float x = m_owner->getPositionX();
    const float reach = aheadOf(*m_owner, m_owner->calculateAttackRange() + kLoopSlack).x;

    for (const CharacterBase* enemy : units().getCharacters(!human)) {
        if (!enemy->canAttackable()) continue;
        if (Util::isInMinMax(enemy->getFrontX(), x, reach)) return true;
        // A world boss has no lower bound here, so it keeps the loop going even when its front
        // lies behind the unit.
        if (human && enemy->isWorldBoss() && Util::isBelow(enemy->getFrontX(), reach)) return true;
    }
    for (const TowerBase* tower : towers()) {
        if (tower->isAirTower() || !tower->canAttackByCharacter(m_owner, false)) continue;
        if (Util::isInMinMax(tower->getFrontX(), x, reach)) return true;
    }
    return reachesEnemyBase(*m_owner, reach);
}

// Besides answering, this aims m_target at what it found, so the shots of the next round go there.
// A flyer has to be beyond the second range: at x 300 with ranges of 80 and 200, its near edge or
// its centre must lie between 380 and 510. Air towers are measured from the unit itself, without
// that gap.
bool ActionAttack::isInAttackRangeAirEnemy() {
    if (!m_owner->isHumanTeam()) return false;
    const float x = m_owner->getPositionX();
    const float nearBound = x + m_owner->getAttackRange2();
    const float reach = x + m_owner->calculateAttackRange() + kLoopSlack;

    for (const CharacterBase* flyer : units().getUndeadFlyCharacters()) {
        if (!flyer->canAttackable() || flyer->getChangeListType() == ChangeListType::Land) continue;
        const float edge = nearEdgeOfFlyer(*flyer, true);
        if (Util::isInMinMax(edge, nearBound, reach) || Util::isInMinMax(flyer->getPositionX(), nearBound, reach)) {
            m_target = {TargetType::Unit, flyer->getUniqueIndex(), {edge, flyer->getPositionY()}};
            return true;
        }
    }
    for (const TowerBase* tower : towers()) {
        if (!tower->isAirTower() || !tower->canAttackByCharacter(m_owner, false)) continue;
        if (Util::isInMinMax(tower->getFrontX(), x, reach)) {
            m_target = airTowerTarget(*tower);
            return true;
        }
    }
    return false;
}
