/*
 * Stays in place while its skeleton animation plays, strikes once on the way and is deleted when
 * the animation's duration is over.
 */
#include "battle/missiles/MissileSpiritGoldLuneStone.h"

#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileField.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"

using namespace engine;
using namespace missile;

namespace {
constexpr float kStrikeTime = 0.2f;
}

void MissileSpiritGoldLuneStone::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                      bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSkeletonRow()) createSkeleton(faceRight);
}

void MissileSpiritGoldLuneStone::update(float dt) {
    beginStep(dt);
    // Comparing two successive clocks makes the strike fall in one step only. With steps of 0.15
    // the clock reads 0, 0.15 and 0.3, and the third step strikes.
    if (timers::passed(kStrikeTime, m_previousClock, m_clock)) strike();
    // Without a skeleton the stone goes in its first step, before the strike time.
    if (!m_skeleton || Util::isAbove(m_clock, m_skeleton->getDuration())) setDelete(true);
    m_previousClock = m_clock;
    m_clock += dt;
}

void MissileSpiritGoldLuneStone::strike() {
    if (isHumanTeam()) hitTower();
    const Span footprint = Span::around(getPositionX(), getWidth());
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        if (!footprint.contains(unit->getPositionX())) continue;
        smash(unit);
        if (countHit()) break;
    }
    if (isHumanTeam()) return;
    HumanTank* tank = livingTank();
    if (tank && footprint.contains(tank->getPositionX())) tank->doDamage(getAttackPower(), getHitKind(), getPosition());
}
