/*
 * Runs the stance as a cycle of animations: ani_id raises the guard, ani_loop_id holds it and
 * ani_back_id lowers it. While m_skill is of the Defense type, impacts do nothing and the end of
 * an animation is a step in that cycle. An extra skill replaces m_skill for a while; its impacts
 * strike, and its end puts slot 0 back and returns to the hold. update() goes by the animation now
 * playing, so the countdowns to the next roll and the next burn run only while the guard is held.
 */
#include "battle/actions/ActionAttackDefense.h"

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

namespace {

// A plain attack takes its skill from slot 1 while the unit has this buff, and from slot 0
// otherwise.
constexpr BuffKey kChangedState{BuffType::Buff, 32};
/// The stance is held against whatever stands this close to the shield.
constexpr float kGuardReach = 30;
// The tank has to be this much deeper in reach than a unit. If an undead defender's reach ends at
// x 450, a human unit holds the stance from 450 on, the tank from about 460.
constexpr float kTankOverlap = 10;

}  // namespace

bool ActionAttackDefense::isDefending() const {
    return m_skill && typeOf(*m_skill) == SkillType::Defense;
}

void ActionAttackDefense::chooseSkill(int argument) {
    if (argument == ActionArgument::kAppearance || argument == ActionArgument::kAirSkill) {
        chooseRequestedSkill(argument);
    } else {
        useSkill(m_owner->getSkillID(m_owner->hasBuff(kChangedState) ? 1 : 0));
    }
}

void ActionAttackDefense::enter(int argument) {
    if (!m_owner) return;
    m_startPos = m_owner->getPosition();
    if (isRusalkaEntrance(argument)) m_owner->createRusalkaWave();
    chooseSkill(argument);
    if (!m_skill) {
        m_owner->playAction(ActionType::Stand);
        return;
    }

    const bool charges = m_skill->isDragonDefenderAppearance();
    m_owner->playAni(AniType::Skill, charges ? m_skill->ani_loop_id : m_skill->ani_id, true,
                     isRusalkaEntrance(argument));
    // A charging dragon defender has no guard yet. It is raised in updateMoveSkill(), when the
    // charge is over.
    if (charges) return;
    if (isAppearanceSkill()) {
        placeForAppearance(static_cast<float>(m_skill->autotarget_x_pos));
        return;
    }

    raiseGuard();
    // Without a skill in slot 1 the delay is not started here, so no roll for another skill comes
    // due.
    if (m_owner->getSkillID(1) > 0) m_attackDelay = m_owner->calculateFinalAttackDelay();
    rollItemBuffs(false);
}

// The defence buff is certain. The skill's own two buffs hang on a single roll, so the unit gets
// both or neither.
void ActionAttackDefense::raiseGuard() {
    m_owner->addBuff(tables().getBuffDefenseID());
    if (!rollChance(m_skill->buff_rate)) return;
    m_owner->addBuff(m_skill->buff1);
    m_owner->addBuff(m_skill->buff2);
}

void ActionAttackDefense::update(float dt) {
    if (!m_owner || !m_skill) return;
    ActionBase::update(dt);
    // In these appearances the loop animation is the charge, not the held guard. Returning here
    // keeps it away from the switch below, which would take it for the stance.
    if ((m_skill->isDragonDefenderAppearance() || isRusalkaAppearance()) && isPlaying(m_skill->ani_loop_id)) {
        updateMoveSkill(dt);
        return;
    }
    if (isPlaying(m_skill->ani_id)) {
        // Impacts are counted and not told apart, since each does the same here. The count is
        // taken once, before the first of them fires.
        for (auto impacts = passedImpacts(*m_owner).size(); impacts > 0; --impacts) fireImpact();
        if (!isCurrent()) return;
    }

    switch (m_owner->getNowAniType()) {
        case AniType::SkillLoop: updateStance(dt); break;
        case AniType::Stand: {
            const bool disguised = m_owner->row().isOrcDefender() && m_owner->getChaAniIndex() == 0;
            m_owner->playAction(disguised ? ActionType::Stand : ActionType::Move);
            break;
        }
        default: checkEndAni();
    }
}

void ActionAttackDefense::fireImpact() {
    // The animation that raises or lowers the guard may have impacts too, and they must not
    // strike.
    if (isDefending()) return;
    if (isAppearanceSkill()) {
        m_owner->setSuper(false);
        if (!m_owner->row().isEinherjarBerserkerDefender()) return;
        m_owner->startPassiveSkill();
        createEinherjarBerserkerDefenderTower();
    } else if (typeOf(*m_skill) == SkillType::Missile) {
        createMissile(m_skill->missile_id, m_owner->getPosition());
    } else {
        checkDamage(0);
        if (classOf(*m_skill) == SkillClass::SparkStrike) playSparkEffect();
        if (classOf(*m_skill) == SkillClass::FlameDefenderTower) createFlameDefenderTower();
    }
}

void ActionAttackDefense::updateStance(float dt) {
    // After a loss the stance is dropped in any case. After a win it is dropped only for the
    // victory animation, so a unit that has none stays on guard.
    if (game().isGameOver() && (!game().isWin() || m_owner->hasVictoryAni())) {
        standWith(*m_owner, game().isWin() ? AniType::Victory : AniType::None);
        return;
    }
    if (!isTutorial()) updateSkill(dt);
    if (!isCurrent()) return;
    chooseAction();
    checkEndAni();
}

void ActionAttackDefense::updateSkill(float dt) {
    if (m_owner->row().isDragonDefender() && runsOut(m_burnCountdown, dt)) {
        m_burnCountdown = m_skill->per_time;
        burn();
    }
    // The burn just before may have taken the unit out of this action, and then no new skill may
    // start.
    if (isCurrent() && runsOut(m_attackDelay, dt)) rollExtraSkill();
}

// Each slot has a roll of its own, from the highest down, and the first to succeed is used. With
// rates of 30 percent in slot 2 and 50 in slot 1, slot 2 comes up in 30 percent of the rolls, slot
// 1 in half of the remaining 70, which is 35, and in the last 35 the delay simply starts again.
void ActionAttackDefense::rollExtraSkill() {
    const auto& row = m_owner->row();
    // Counting stops while the extra skill plays; resumeStance() starts it again.
    m_attackDelay = 0;
    // It starts one past the filled slots, where a skill without a rate may stand.
    for (int slot = std::min(row.m_skillCount, ActionArgument::kSkillSlotCount - 1); slot >= 1; --slot) {
        const int skillId = m_owner->getSkillID(slot);
        if (skillId <= 0 || !rollAtMost(row.skills[slot].rate) || !m_owner->isEnabledSkill(slot)) continue;
        const SkillTemplate* skill = tables().findSkillTemplate(skillId);
        if (!check(skill, kMissingSkill)) return;

        m_skill = skill;
        m_owner->playAni(AniType::Skill, skill->ani_id);
        rollCritical();
        rollItemBuffs(false);
        return;
    }
    m_attackDelay = m_owner->calculateFinalAttackDelay();
}

void ActionAttackDefense::chooseAction() {
    const auto& row = m_owner->row();
    if (row.isBeastDefender()) return;
    const Vec2 position = m_owner->getPosition();
    const float range = row.isEinherjarBerserkerDefender() ? m_owner->calculateAttackRange() : kGuardReach;
    const float reach = inFrontOf(*m_owner, {m_owner->getWidthHalfFront() + range, 0}).x;

    // The tank's test answers the opposite of the others, true for "in reach", and is therefore
    // negated. The chain stops at the first thing that holds the guard up.
    const bool clear = m_owner->isHumanTeam()
                           ? chooseActionByUndeadCastle(position, reach) &&
                                 chooseActionByUndeadTower(position, reach) &&
                                 chooseActionByUndeadCharacter(position, reach)
                           : !chooseActionByHumanTank(position, reach) && chooseActionByHumanCharacter(position, reach);
    if (!clear) return;
    m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id);
    // The protection ends as the guard begins to come down, not when the animation is over.
    m_owner->delBuff(buffs::kDefense);
    m_owner->delBuff(kDefensivePowerUp);
}

// Having no castle leaves the way clear, but a destroyed one does not, so it keeps the stance from
// being lowered.
bool ActionAttackDefense::chooseActionByUndeadCastle(Vec2, float reach) {
    const UndeadPortal* castle = units().getUndeadPortal();
    return !castle || (!castle->isDie() && Util::isUnder(reach, castle->getFrontX()));
}

bool ActionAttackDefense::chooseActionByUndeadTower(Vec2 position, float reach) {
    return std::ranges::none_of(towers(), [&](const TowerBase* tower) {
        return tower->canAttackByCharacter(m_owner, false) && Util::isInMinMax(tower->getFrontX(), position.x, reach);
    });
}

bool ActionAttackDefense::chooseActionByUndeadCharacter(Vec2 position, float reach) {
    return std::ranges::none_of(units().getUndeadCharacters(), [&](const CharacterBase* enemy) {
        return !Util::isUnder(enemy->getPositionX(), position.x) &&
               Util::isInMinMax(enemy->getFrontX(), position.x, reach);
    });
}

bool ActionAttackDefense::chooseActionByHumanCharacter(Vec2 position, float reach) {
    return std::ranges::none_of(units().getHumanCharacters(), [&](const CharacterBase* human) {
        return !Util::isOver(human->getPositionX(), position.x) &&
               Util::isInMinMax(human->getFrontX(), reach, position.x);
    });
}

bool ActionAttackDefense::chooseActionByHumanTank(Vec2, float reach) {
    const HumanTank* tank = units().getHumanTank();
    return tank && !tank->isDie() && Util::isAbove(tank->getFrontX(), reach + kTankOverlap);
}

void ActionAttackDefense::checkEndAni() {
    if (!m_owner->isEndAni()) return;
    if (m_owner->isHumanTeam() && hasWon(*m_owner)) {
        standWith(*m_owner, AniType::Victory);
    } else if (isDefending() || isRusalkaAppearance()) {
        // A guard may be raised and lowered by one animation; then how it was played tells which ended.
        const bool sameMove = m_skill->ani_back_id == m_skill->ani_id;
        // With ids 5, 6 and 5 for raise, hold and lower, the id alone would take a raised guard
        // for a lowered one, and the unit would walk off at once. It counts as lowered only when 5
        // was played as SkillBack.
        const bool lowered =
            isPlaying(m_skill->ani_back_id) && (!sameMove || m_owner->getNowAniType() == AniType::SkillBack);
        if (lowered) {
            m_owner->playAction(isDefending() ? ActionType::Move : ActionType::Stand);
        } else if (isPlaying(m_skill->ani_id)) {
            // The end of the loop itself matches neither test, so a held guard is left as it is.
            m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id);
        }
    } else if (isAppearanceSkill()) {
        // An impact has done this already if the animation had one; this covers an animation
        // without.
        m_owner->setSuper(false);
        m_owner->playAction(ActionType::Stand);
    } else {
        resumeStance();
    }
}

// Puts the stance's own skill back, without which isDefending() would stay false and the guard
// could not be lowered properly. The unit goes straight to the hold: the guard is not raised anew
// and its buffs are not given again.
void ActionAttackDefense::resumeStance() {
    useSkill(m_owner->getSkillID(0));
    if (!m_skill) {
        m_owner->playAction(ActionType::Stand);
        return;
    }
    m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id);
    if (m_owner->row().isDefender()) m_attackDelay = m_owner->calculateFinalAttackDelay();
    if (m_owner->row().isDragonDefender()) m_burnCountdown = m_skill->per_time;
}

// Nothing is struck on the way. The wave, the dragon's guard and the single blow all wait for
// charge() to report the end of the run.
void ActionAttackDefense::updateMoveSkill(float dt) {
    if (!charge(dt)) return;
    endCharge();
    if (m_owner->row().isRusalkaSeries()) playRusalkaWaveBomb(true);
    if (m_skill->isDragonDefenderAppearance()) raiseGuard();
    checkDamage(0);
}

void ActionAttackDefense::burn() {
    const Vec2 position = m_owner->getPosition();
    if (m_owner->isHumanTeam()) {
        damageUndeadCharacters(position);
        damageUndeadPortal(position);
    } else {
        damageHumanCharacters(position);
        damageHumanTank(position);
    }
    const float reach = aheadOf(*m_owner, m_owner->calculateAttackRange() + kStrikeSlack).x;
    // The count is handed to the tower check, so each burn has to start from 0 and not from the
    // hits of an earlier blow.
    m_hitCount = 0;
    TowerManager::sharedTowerManager()->checkDamageByCharacter(m_owner, m_skill, position, reach, 0, false, m_hitCount);
}

float ActionAttackDefense::burnRadius() const {
    // The scope is the full width of the ring: 160 burns 80 to either side.
    return static_cast<float>(m_skill->getScope(1)) / 2;
}

float ActionAttackDefense::rollBurnDamage() const {
    return m_skill->getAttackPower(m_owner->getLevel(), m_owner->getStrengthenLevel());
}

void ActionAttackDefense::damageUndeadCharacters(Vec2 position) {
    burnUnits(units().getUndeadCharacters(), position);
}

void ActionAttackDefense::damageHumanCharacters(Vec2 position) {
    burnUnits(units().getHumanCharacters(), position);
}

// Burns those whose body overlaps the ring, not just those whose centre is inside. With the ring
// from 420 to 580, an enemy that spans 570 to 610 is burnt and one that spans 590 to 630 is not.
// Front and back change sides with the team, hence the smaller and larger of the two.
void ActionAttackDefense::burnUnits(const CharacterList& enemies, Vec2 position) {
    int victims = 0;
    // Walks a copy, so that a hit which changes the manager's list cannot upset the loop.
    for (CharacterBase* enemy : CharacterList(enemies)) {
        if (!enemy->canAttackable()) continue;
        const float front = enemy->getFrontX();
        const float back = aheadOf(*enemy, -enemy->getWidthHalfBack()).x;
        if (Util::isOver(std::min(front, back), position.x + burnRadius())) continue;
        if (Util::isUnder(std::max(front, back), position.x - burnRadius())) continue;

        enemy->damageByCharacter({.attackPower = rollBurnDamage()}, m_owner, 0, HitKind::Normal, false);
        playEffect("dot_damage_fire_001_01", "damage", enemy->getPosition());
        // Tested after the hit, so one victim is burnt even if the count is 0. Castle, tank and
        // towers do not use up this number.
        if (++victims >= m_skill->m_attackCount) return;
    }
}

void ActionAttackDefense::damageUndeadPortal(Vec2 position) {
    UndeadPortal* castle = units().getUndeadPortal();
    if (!castle || castle->isDie() || !Util::isAbove(position.x + burnRadius(), castle->getFrontX())) return;
    castle->damageByCharacter(m_owner, rollBurnDamage(), HitKind::Normal,
                              {castle->getFrontX(), position.y + m_owner->getHeight() / 2});
}

void ActionAttackDefense::damageHumanTank(Vec2 position) {
    HumanTank* tank = units().getHumanTank();
    if (!tank || tank->isDie() || !Util::isBelow(position.x - burnRadius(), tank->getFrontX())) return;
    tank->doDamage(rollBurnDamage(), HitKind::Normal, {tank->getFrontX(), position.y + m_owner->getHeight() / 2});
}

// Two columns of the skill row serve another purpose here: summon_wave_id names the tower to
// build, and missile_add_value is its distance ahead of the unit.
TowerBase* ActionAttackDefense::createEinherjarBerserkerDefenderTower() {
    return buildTower(*m_owner, m_skill->summon_wave_id,
                      aheadOf(*m_owner, static_cast<float>(m_skill->missile_add_value)),
                      UtilGame::getDrawOrderUnit(m_owner->getLineIndex()));
}

// The tower gets the hit points that the table gives its builder at this level and strength, not
// those the builder has left.
void ActionAttackDefense::createFlameDefenderTower() {
    TowerBase* tower = createEinherjarBerserkerDefenderTower();
    if (!tower) return;
    const int hp = static_cast<int>(m_owner->row().getHP(m_owner->getLevel(), m_owner->getStrengthenLevel()));
    tower->setHPMax(hp);
    tower->setHP(hp);
}

void ActionAttackDefense::playSparkEffect() {
    if (auto* effects = BattleEffects::current()) {
        effects->playSparkEffect(aheadOf(*m_owner, m_owner->getWidthHalfFront()), 1);
    }
}
