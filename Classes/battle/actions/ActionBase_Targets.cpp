// Choosing whom to attack. The lists are sorted from the front, so the first match is the foremost enemy in reach.
#include "battle/actions/ActionBase.h"
#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/towers/TowerBase.h"

using namespace actions;
using namespace engine;

namespace {

constexpr float kFlyerLead = 10;
// A gargoyle strikes only at a unit that stands about where its reach ends.
constexpr float kGargoyleShortOfReach = 10;
constexpr float kGargoyleBeyondReach = 20;

bool shootsAtAirTowers(const CharacterBase& unit) {
    const auto& row = unit.row();
    return (row.isArcher() || row.isWizard()) && unit.canAttackAir() && !row.isEinherjarBerserkerWizard();
}

// Wider than the test for air towers: eagles and dragon rogues shoot at flyers but not at those
// towers.
bool shootsAtFlyers(const CharacterBase& unit) {
    const auto& row = unit.row();
    return shootsAtAirTowers(unit) || ((row.isBeastEagle() || row.isDragonRogue()) && unit.canAttackAir());
}

/// Where the flyer will be when a missile gets there.
Vec2 leadFlyer(const CharacterBase& flyer, float nearEdge, float forward) {
    const Vec2 position = flyer.getPosition();
    switch (flyer.getNowActionType()) {
        // A moving flyer is met 10 nearer to the shooter: with `forward` at 1 and the edge at 300,
        // the aim is 290.
        case ActionType::Move: return {nearEdge - forward * kFlyerLead, position.y};
        case ActionType::Drop: {
            const bool spore = flyer.row().isSpore() || flyer.row().isSnowSpore();
            // A dropping flyer is led downwards and not sideways, and a spore by half its height
            // more.
            return {position.x, position.y - (spore ? flyer.getHeight() / 2 : 0) - kFlyerLead};
        }
        default: return {nearEdge, position.y};
    }
}

Target unitTarget(const CharacterBase& unit, float x) {
    return {TargetType::Unit, unit.getUniqueIndex(), {x, unit.getPositionY()}};
}

Target towerTarget(const TowerBase& tower) {
    return {TargetType::Tower, tower.getUniqueIndex(), tower.getPosition()};
}

/// A banshee has to come out of hiding before it can attack, and begins to when it meets somebody.
bool isStillHiding(CharacterBase& unit) {
    if (!unit.row().isBanshee()) return false;
    // Asked first, so that a banshee already coming out does not get the buff a second time.
    if (unit.hasPassiveHideDelete()) return true;
    if (!unit.hasPassiveHide()) return false;
    unit.addBuff(tables().getBuffHideDeleteID());
    return true;
}

}  // namespace

// The helpers start the action themselves and answer true, so the order of the calls is the order
// of preference: units, towers, then castle or war machine.
void ActionBase::chooseAction() {
    const auto& row = m_owner->row();
    Vec2 position = m_owner->getPosition();
    // The eagle's own position is relative to its parent, while all the comparisons below use
    // field coordinates.
    if (row.isBeastEagle()) position += m_owner->getParentPos();
    const float range = m_owner->calculateAttackRange();

    if (m_owner->isHumanTeam()) {
        const float reach = position.x + range;
        const bool busy = chooseActionByUndeadCharacter(position, reach) ||
                          chooseActionByUndeadTower(position, reach) || chooseActionByUndeadCastle(position, reach);
        // A catapult with nothing in reach stays where it is.
        if (!busy && !row.isCatapult()) m_owner->playAction(ActionType::Move);
        return;
    }

    // This team strikes to the left, except for a gargoyle that has turned round.
    const float reach = row.isGargoyle() && m_owner->isFaceRight() ? position.x + range : position.x - range;
    const bool busy = chooseActionByHumanCharacter(position, reach) || chooseActionByHumanTower(position, reach) ||
                      chooseActionByHumanTank(position, reach);
    // A unit without speed must not be sent walking, so it keeps its present action.
    if (!busy && !row.isCatapult() && Util::isOver(m_owner->getSpeed(), 0.0f)) m_owner->playAction(ActionType::Move);
}

void ActionBase::attack(const Target& target, int argument) {
    // The target is set after the action has been entered, so `enter` cannot rely on it. A null
    // answer means there is no action to give it to.
    if (ActionBase* action = m_owner->playAction(ActionType::Attack, argument)) action->setTargetPos(target);
}

bool ActionBase::chooseFlyer(Vec2 position, float reach) {
    if (!shootsAtFlyers(*m_owner)) return false;
    const bool human = m_owner->isHumanTeam();
    const float forward = ahead(*m_owner);
    const float airRange = m_owner->getAttackRange2();
    // The search runs between this bound and `reach`, not from the unit itself: at x 100 with an
    // air range of 300 and a reach of 250, the ends are 400 and 250.
    const float bound =
        m_owner->row().isDragonRogue() ? reach + forward * airRange / 2 : position.x + forward * airRange;

    for (const CharacterBase* flyer : units().getFlyCharacters(!human)) {
        if (!flyer->canAttackable()) continue;
        if (human && flyer->getChangeListType() == ChangeListType::Land) continue;
        const float edge = nearEdgeOfFlyer(*flyer, human);
        // Either the near edge or the middle of the flyer is enough.
        if (!Util::isInMinMax(edge, bound, reach) && !Util::isInMinMax(flyer->getPositionX(), bound, reach)) continue;

        const Target target{TargetType::Unit, flyer->getUniqueIndex(), leadFlyer(*flyer, edge, forward)};
        if (m_owner->row().isBeastEagle()) {
            // The eagle fires as it enters its attack, so it must know its target before.
            if (ActionBase* action = m_owner->findAction(ActionType::Attack)) action->setTargetPos(target);
        }
        attack(target, ActionArgument::kAirSkill);
        return true;
    }
    return false;
}

// Flyers go first, so a unit able to shoot them leaves ground enemies alone while one is in range.
bool ActionBase::chooseActionByUndeadCharacter(Vec2 position, float reach) {
    if (chooseFlyer(position, reach)) return true;
    // Tyr's second range replaces the reach that was handed in.
    if (m_owner->row().isTyr()) reach = m_owner->getPositionX() + m_owner->getAttackRange2();

    for (const CharacterBase* enemy : units().getUndeadCharacters()) {
        if (!enemy->canAttackable() || enemy->getChangeListType() == ChangeListType::TakeOff) continue;
        const float front = enemy->getFrontX();
        // A world boss need not have its front ahead of the unit. It stays a target even after the
        // unit has walked past that front.
        if (Util::isInMinMax(front, position.x, reach) || (enemy->isWorldBoss() && Util::isAbove(reach, front))) {
            attack(unitTarget(*enemy, front));
            return true;
        }
    }
    return false;
}

bool ActionBase::chooseActionByHumanCharacter(Vec2 position, float reach) {
    const auto& row = m_owner->row();
    if (row.isProtectGod()) return false;
    if (chooseFlyer(position, reach)) return true;
    if (row.isTyr()) reach = m_owner->getPositionX() - m_owner->getAttackRange2();
    // A catapult cannot hit what is too close: at x 800 with a reach of 300 and a minimum of 150,
    // fronts from 300 to 650 qualify.
    const float nearBound = position.x - (row.isCatapult() ? m_owner->getAttackRangeMin() : 0);

    for (const CharacterBase* human : units().getHumanCharacters()) {
        if (!human->canAttackable()) continue;
        const float x = human->getPositionX();
        float aim = human->getFrontX();
        if (row.isGargoyle()) {
            const float way = facing(*m_owner);
            // The first attackable human settles it, as the gargoyle either flies on or attacks
            // and looks at no other. Facing left with a reach of 400, it strikes at a human
            // between 410 and 380.
            if (!Util::isInMinMax(x, reach - way * kGargoyleShortOfReach, reach + way * kGargoyleBeyondReach)) {
                m_owner->playAction(ActionType::Move);
                return true;
            }
            aim = x - way * human->getWidthHalfFront();
        } else if (!Util::isInMinMax(aim, reach, nearBound)) {
            continue;
        }

        // Answering false makes the banshee count as not busy, so `chooseAction` goes on to the
        // later targets and may let it walk.
        if (isStillHiding(*m_owner)) return false;
        // A catapult aims at the middle of the human, others at the near edge.
        attack(unitTarget(*human, row.isCatapult() ? x : aim));
        return true;
    }
    return false;
}

bool ActionBase::chooseActionByUndeadTower(Vec2 position, float reach) {
    for (const TowerBase* tower : towers()) {
        if (!tower->canAttackByCharacter(m_owner, false)) continue;
        const float front = tower->getPositionX() - tower->getWidthHalfFront();
        const float back = tower->getPositionX() + tower->getWidthHalfBack();
        const bool inReach =
            tower->row().isPortal() ? Util::isInMinMax(reach, front, back) : Util::isInMinMax(front, position.x, reach);
        if (!inReach) continue;

        if (!tower->isAirTower()) {
            attack(towerTarget(*tower));
            return true;
        }
        // A unit that cannot shoot at air towers passes this one over and tries the next.
        if (shootsAtAirTowers(*m_owner)) {
            attack(airTowerTarget(*tower), ActionArgument::kAirSkill);
            return true;
        }
    }
    return false;
}

bool ActionBase::chooseActionByHumanTower(Vec2 position, float reach) {
    for (const TowerBase* tower : towers()) {
        if (!tower->canAttackByCharacter(m_owner, false)) continue;
        if (!Util::isInMinMax(tower->getPositionX() + tower->getWidthHalfFront(), reach, position.x)) continue;
        attack(towerTarget(*tower));
        return true;
    }
    return false;
}

bool ActionBase::chooseActionByUndeadCastle(Vec2, float reach) {
    const UndeadPortal* castle = units().getUndeadPortal();
    // The reach alone is compared, so a unit that already stands beyond the castle's front still
    // attacks it.
    if (!castle || castle->isDie() || !Util::isAbove(reach, castle->getFrontX())) return false;
    attack({TargetType::Castle, 0, castle->getPosition()});
    return true;
}

bool ActionBase::chooseActionByHumanTank(Vec2 position, float reach) {
    const HumanTank* tank = units().getHumanTank();
    if (!tank || tank->isDie()) return false;
    // The same two conditions as in `checkDamageByHumanTank`, so keep them in step. That one adds
    // the skill's range and the slack to the reach.
    if (!Util::isAbove(position.x, tank->getPositionX()) || !Util::isBelow(reach, tank->getFrontX())) return false;
    attack({TargetType::Tank, 0, tank->getPosition()});
    return true;
}
