/*
 * Flies a spear at its velocity until the castle, a defending unit or the ground starts its fade.
 * update moves it, then tests bases and towers, then units, then the ground. fadeOut sets
 * m_fading, and from the next step on update only counts the timer down and deletes the spear.
 */
#include "battle/missiles/MissileWarlordSpear.h"

#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileField.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

using namespace engine;
using namespace missile;

namespace {
constexpr int kLongSpearDetail = 51;
constexpr float kLongSpearReach = 30;
constexpr float kFadeTime = 0.5f;
}  // namespace

void MissileWarlordSpear::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                               bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createTrailingSprite();
    setSpriteRotation(faceRight ? m_angle : -m_angle);
    setPosition(m_startPos);
}

void MissileWarlordSpear::fadeOut() {
    m_fading = true;
    m_fadeTimer = kFadeTime;
    if (m_sprite) m_sprite->runAction(act::fadeOut(kFadeTime));
}

void MissileWarlordSpear::update(float dt) {
    beginStep(dt);
    if (m_fading) {
        if (timers::countDownToZero(m_fadeTimer, dt)) setDelete(true);
        return;
    }
    setPosition(m_prePos + m_velocity * dt);
    // Only the tower waits on a miss at the castle: the units are tested in every step, base or no base.
    if (m_faceRight) {
        if (!checkDamageByUndeadCastle()) hitTower();
    } else if (!isCountFull()) {
        stopAtTank(getHitKind());
    }
    checkDamageByCharacters();

    // The long spear's tip hangs 30 under its position, so it sticks while that position is still
    // almost 30 above the ground. Testing m_fading keeps a fade that began earlier in this step
    // from starting again.
    const float tipY = getPositionY() - (getDetailType() == kLongSpearDetail ? kLongSpearReach : 0);
    if (!m_fading && Util::isBelow(tipY, kGroundY)) fadeOut();
}

bool MissileWarlordSpear::checkDamageByUndeadCastle() {
    UndeadPortal* castle = castleReachedAt(getPositionX());
    if (!castle) return false;
    fadeOut();
    damageCastle(*castle);
    return true;
}

void MissileWarlordSpear::checkDamageByCharacters() {
    if (isCountFull()) return;
    const Side side = opponentOf(m_faceRight);
    const float x = getPositionX();
    for (CharacterBase* unit : groundUnits(side)) {
        const bool reached =
            m_faceRight ? isPiercing(unit, side, x, row().offset.x) : Util::isBelow(x, bodyOf(unit, side).to);
        // A spear can overlap a unit for several steps, and the hit list keeps that to one hit.
        if (!reached || m_hitUnits.contains(unit)) continue;
        damage(unit);
        m_hitUnits.add(unit);
        if (m_faceRight) {
            knockBack(unit);
            addBuff(unit);
        } else {
            addPlainBuffs(unit);
            shove(unit, -1);
        }
        // A defending unit still takes its damage, but the spear stops there. Others let it
        // through until countHit returns true.
        if (unit->isDefending()) return fadeOut();
        if (countHit()) return;
    }
}
