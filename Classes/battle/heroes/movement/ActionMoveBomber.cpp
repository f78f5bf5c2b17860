/*
 * Flies a bomber leftwards until a target comes within reach, then dives it onto the war machine
 * or the ground. enter() looks up the skill and rolls the critical once, and that roll holds for
 * every unit the crash strikes. The change from flyIn() to dive() is one way. At the war machine
 * the crash is a direct hit; on the ground it is a missile for the gold kind and a blast for the
 * others. The evil kind also drops missiles on a timer in both phases.
 */
#include "battle/heroes/movement/ActionMoveBomber.h"

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"

using namespace actions;
using engine::Vec2;

namespace {

constexpr float kDiveAcceleration = 1000;
constexpr float kFastFlight = 100;
constexpr float kGroundY = 80;
constexpr float kBlastHalfWidth = 30;
constexpr int kMostVictims = 3;
constexpr Vec2 kBombOffset{-13, 20};

}  // namespace

void ActionMoveBomber::enter(int) {
    if (!m_owner) return;
    m_skill = tables().findSkillTemplate(m_owner->getSkillID(0));
    // Without a skill the bomber still flies and dives, but does no damage and launches no
    // missile. Each later use of m_skill depends on a test for null.
    if (engine::check(m_skill, kMissingSkill)) m_critical = rollSkillCritical(*m_skill, m_owner->getLevel());
    m_owner->playAni(Util::isAbove(m_owner->calculateSpeed(), kFastFlight) ? AniType::Move2 : AniType::Move);
    // Starts at the full interval, so the first load falls one interval into the flight.
    if (m_skill && m_owner->row().isBomberEvil()) m_dropCountdown = m_skill->missile_per_time;
}

void ActionMoveBomber::update(float dt) {
    if (!m_owner || !game().isPlaying()) return;
    ActionBase::update(dt);
    m_diving ? dive(dt) : flyIn(dt);
    if (m_skill && m_owner->row().isBomberEvil()) dropLoad(dt);
}

void ActionMoveBomber::flyIn(float dt) {
    const float x = m_owner->getPositionX() - m_owner->calculateSpeed() * dt;
    m_owner->setPositionX(x);
    if (!seesTarget(x)) return;

    m_diving = true;
    m_owner->playAni(AniType::Move2);
    const float speed = m_owner->calculateSpeed();
    // Both parts are positive because dive() subtracts them: positive means left and down.
    m_diveVelocity = {speed, speed * 0.5f};
}

bool ActionMoveBomber::seesTarget(float x) const {
    const auto& row = m_owner->row();
    const float reach = x - m_owner->calculateAttackRange();
    // These two kinds dive at the foremost target, whatever it is.
    if (row.isBomberNormal() || row.isBomberGold()) {
        return Util::isBelow(reach, UtilGame::getFirstTargetPosX(m_owner, false));
    }
    // The others hunt for those who shoot from behind, and failing them the war machine.
    for (const CharacterBase* unit : units().getHumanCharacters()) {
        if (!unit->canAttackable() || !(unit->row().isArcher() || unit->row().isWizard())) continue;
        // An archer at 300 with a front half-width of 20 reaches to 320. With a range of 150, a
        // bomber at 460 has a reach down to 310 and dives.
        if (Util::isBelow(reach, unit->getPositionX() + unit->getWidthHalfFront())) return true;
    }
    const HumanTank* tank = units().getHumanTank();
    return tank && Util::isBelow(x - m_owner->getAttackRange(), tank->getFrontX());
}

void ActionMoveBomber::dive(float dt) {
    // From a velocity of (80, 40), a step of 0.1 adds 100 to each part, and the bomber moves 18
    // left and 14 down.
    m_diveVelocity += Vec2{kDiveAcceleration * dt, kDiveAcceleration * dt};
    const Vec2 position = m_owner->getPosition() - m_diveVelocity * dt;
    m_owner->setPosition(position);

    if (HumanTank* tank = units().getHumanTank();
        tank && Util::isBelow(position.x - m_owner->getWidthHalfFront(), tank->getFrontX())) {
        unitRules::leaveField(*m_owner);
        playBombEffect(position + kBombOffset);
        if (m_skill) {
            const float damage = m_skill->getAttackPower(m_owner->getLevel(), 0);
            // The hit is placed on the front edge of the war machine, at the height the bomber
            // came in.
            tank->doDamage(damage, hitKindOf(m_critical), {tank->getFrontX(), position.y});
        }
    }
    if (Util::isBelow(position.y, kGroundY)) {
        unitRules::leaveField(*m_owner);
        if (m_owner->row().isBomberGold()) {
            if (m_skill) createMissile(m_skill->missile_id, position, 0, false);
        } else {
            playBombEffect(position + kBombOffset);
            if (m_skill) checkDamageHumanCharacter();
        }
    }
}

void ActionMoveBomber::dropLoad(float dt) {
    if (!timers::countDownToZero(m_dropCountdown, dt)) return;
    m_dropCountdown = m_skill->missile_per_time;
    createMissile(m_skill->missile_id, m_owner->getPosition(), 0, false);
}

void ActionMoveBomber::playBombEffect(Vec2 point) {
    if (auto* effects = BattleEffects::current()) effects->playStoneCannonSkyEffect(point);
}

void ActionMoveBomber::checkDamageHumanCharacter() {
    const float x = m_owner->getPositionX();
    const int level = m_owner->getLevel();
    int struck = 0;
    // A list of its own, so that a hit which changes the field's units does not upset the loop.
    const CharacterList victims = units().getHumanCharacters();
    for (CharacterBase* unit : victims) {
        if (!unit->canAttackable()) continue;
        const float back = unit->getPositionX() - unit->getWidthHalfBack();
        const float front = unit->getPositionX() + unit->getWidthHalfFront();
        // Skips units wholly outside the blast. At x 200 it spans 170 to 230, so a unit at 160
        // whose front reaches 175 is still struck.
        if (Util::isUnder(front, x - kBlastHalfWidth) || Util::isOver(back, x + kBlastHalfWidth)) continue;

        const DamageData hit{.attackPower = calculateAttackPower(m_skill->getAttackPowerMin(level, 0),
                                                                 m_skill->getAttackPowerMax(level, 0)),
                             .criticalDamageRate = calculateCriticalDamageRate()};
        unit->damageByCharacter(hit, m_owner, 0, hitKindOf(m_critical), false);
        // Only units really struck count, and with more than three in the blast the order of the
        // list decides who is spared.
        if (++struck >= kMostVictims) return;
    }
}
