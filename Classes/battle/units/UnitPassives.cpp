/*
 * Runs the passives of one unit. addInnateBuffs() and startPassiveSkill() set them up; after that
 * updatePassive() turns rush buffs into others once an enemy is in range, and updatePassiveSkill()
 * animates the passive's skeleton, sends out a pulse at each interval of the skill, and lets the
 * berserker warrior stop missiles at the edge of its range.
 */
#include "battle/units/UnitPassives.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/units/Buff.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/UnitRules.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/SkillTemplate.h"

using namespace engine;

namespace {

constexpr std::array kUnstoppableMissileClasses{77, 78};
constexpr std::array kTurncoatMissileClasses{94, 95};  // These hit the side that they are flagged with.

bool isOneOf(const std::array<int, 2>& classes, const MissileBase& missile) {
    return std::ranges::count(classes, missile.getDetailType()) > 0;
}

bool canBeStopped(const MissileBase& missile, bool byHumanTeam) {
    if (missile.isDie() || missile.isDelete() || missile.row().isUndeadCastleWheel()) return false;
    if (isOneOf(kUnstoppableMissileClasses, missile)) return false;
    // The inequality flips the flag for turncoats: one flagged as human counts as hostile to
    // humans, so a human unit can stop it.
    const bool humanTeam = missile.isHumanTeam() != isOneOf(kTurncoatMissileClasses, missile);
    return humanTeam != byHumanTeam;
}

}  // namespace

void UnitPassives::addInnateBuffs() {
    for (const int index : {0, 1}) {
        const SkillTemplate* skill = unitRules::findSkill(m_unit.getSkillPassiveID(index));
        if (!skill) continue;
        if (skill->buff1 > 0) m_unit.addBuff(skill->buff1);
        if (skill->buff2 > 0) m_unit.addBuff(skill->buff2);
    }
}

// Looks only ahead, humans towards greater x and the others towards smaller. At x 300 with range
// 100 that is 300 to 400 or 200 to 300.
bool UnitPassives::seesEnemy() const {
    const auto* units = CharacterManager::sharedCharacterManager();
    const float x = m_unit.getPositionX();
    const float range = m_unit.getAttackRange2();
    return m_unit.isHumanTeam() ? units->isInScopeUndeadCharacter(x, x + range)
                                : units->isInScopeHumanCharacter(x - range, x);
}

void UnitPassives::updatePassive() {
    if (const Buff* rush = m_unit.findBuffSameType(buffs::kRush); rush && seesEnemy()) {
        m_unit.delBuff(buffs::kRush);
        m_unit.addBuff(rush->getConditionValue(0));
        m_unit.addBuff(rush->getConditionValue(1));
    }
    const Buff* charge = m_unit.findBuffSameType(buffs::kRushGoldCyclops);
    // Asks for the plain Move pose, which the change to Move2 below ends, so the buff is not added
    // again at the next step.
    const bool walking = m_unit.getNowActionType() == ActionType::Move && m_unit.getNowAniType() == AniType::Move;
    if (charge && walking && seesEnemy()) {
        m_unit.addBuff(charge->getConditionValue(0));
        m_unit.playAni(AniType::Move2);
    }
}

void UnitPassives::startPassiveSkill() {
    const CharacterTemplate& row = m_unit.row();
    // The berserker defender pulses with its first active skill; other units use the passive from
    // their row.
    m_skill = unitRules::findSkill(row.isEinherjarBerserkerDefender() ? m_unit.getSkillID(0) : row.skill_passive);
    // The first pulse comes after a full interval, not at once.
    if (m_skill) m_pulseTime = m_skill->per_time;
    if (m_skill && (row.isEinherjarArcher() || row.isEinherjarBerserkerArcher())) {
        m_unit.effects().createPassiveBladeDefense();
    }
    if (row.isEinherjarBerserkerWarrior()) m_unit.createPassiveProtect();
}

void UnitPassives::updatePassiveSkill(float dt) {
    // Ahead of the check below, so the skeleton moves even while the unit is not in the game.
    m_unit.effects().updatePassiveRigNode(dt);
    if (!m_unit.isInGame()) return;
    if (m_unit.row().isEinherjarBerserkerWarrior()) updatePassiveProtect();
    if (m_skill && timers::countDown(m_pulseTime, dt)) {
        m_pulseTime = m_skill->per_time;
        pulse();
    }
}

void UnitPassives::pulse() {
    const auto* units = CharacterManager::sharedCharacterManager();
    const CharacterTemplate& row = m_unit.row();
    // The scope is the full width: 200 at x 500 reaches from 400 to 600, behind the unit as well
    // as in front.
    const float reach = static_cast<float>(m_skill->getScope(1)) * 0.5f;
    const float from = m_unit.getPositionX() - reach;
    const float to = m_unit.getPositionX() + reach;
    const bool pushes =
        row.isEinherjarArcher() || row.isEinherjarBerserkerArcher() || row.isEinherjarBerserkerDefender();

    for (CharacterBase* enemy : m_unit.isHumanTeam() ? units->getUndeadCharactersInScope(from, to)
                                                     : units->getHumanCharactersInScope(from, to)) {
        if (pushes && enemy->canPush()) enemy->startPush(m_skill->push_duration, m_skill->push_speed);
        if (row.isEinherjarWizard() && enemy->canKnockback(true, true, 100)) {
            enemy->playAction(ActionType::Damage, ActionArgument::kKnockbackBig);
        }
    }
}

// Stops a missile in the step in which it crosses the circle inwards. With range 100, one going
// from 120 to 80 is stopped, while one going from 90 to 60 was already inside and flies on.
void UnitPassives::updatePassiveProtect() {
    const Vec2 centre = m_unit.getPosition();
    const float range = m_unit.getAttackRange();
    const MissileList missiles = MissileManager::sharedMissileManager()->getMissiles();
    for (MissileBase* missile : missiles) {
        const Vec2 now = missile->getPosition();
        const Vec2 before = missile->getPrePos();
        // A missile that has not moved has crossed nothing.
        if (!canBeStopped(*missile, m_unit.isHumanTeam()) || Util::isBelow(now.distance(before), 0.0f)) continue;
        if (!Util::isOver(before.distance(centre), range) || !Util::isBelow(now.distance(centre), range)) continue;

        // canBeStopped() rejects deleted missiles, so a second protector does not stop this one
        // again.
        missile->setDelete(true);
        // The missile's own impact is tried first, even without battle effects; the general one
        // stands in only if that fails.
        if (auto* effects = BattleEffects::current(); !missile->playImpactEffect() && effects) {
            // Placed on the rim and not where the missile is: at 80 to the right of the centre,
            // with range 100, it shows 100 to the right.
            effects->playAttackEffect(centre + (now - centre).normalized() * range, false, HitKind::Normal, 1,
                                      static_cast<float>(Util::getRandom(360)));
        }
        missile->playImpactSound();
    }
}
