/*
 * Flies along x and tests the targets on the side it faces: castle, tower and undead to the right;
 * tank, tower and human units to the left. setExplosion ends the flight by hiding the sprite and
 * starting a burst animation. From the next step on, update only counts the time of that animation
 * and then deletes the missile.
 */
#include "battle/missiles/MissileSpiritGoldLuneStoneStraight.h"

#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"
#include "rig/RigAniNode.h"
#include "ui/kit/Skeleton.h"

using namespace engine;
using namespace missile;

namespace {
constexpr int kCentredDetail = 15;
}

void MissileSpiritGoldLuneStoneStraight::init(const MissileTemplate* missileRow, const MissileOwnerData& owner,
                                              Vec2 position, bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createTrailingSprite();
    setPosition(m_startPos);
}

Rect MissileSpiritGoldLuneStoneStraight::getRectLocal() const {
    return getDetailType() == kCentredDetail ? getAnchoredRect(0.5f) : getTrailingRect();
}

void MissileSpiritGoldLuneStoneStraight::update(float dt) {
    beginStep(dt);
    if (m_exploded) {
        m_explosionClock += dt;
        if (!m_skeleton || Util::isOver(m_explosionClock, m_skeleton->getDuration())) setDelete(true);
        return;
    }
    setPositionX(getPositionX() + dt * m_velocity.x);
    if (isOutOfRange()) return setExplosion();

    // Every test runs in every step: a stone that reaches the war machine also strikes the units standing there.
    if (m_faceRight) {
        hitCastle();
        hitTower();
        checkDamageByUndeadCharacters();
    } else {
        checkDamageByHumanTank();
        hitTower();
        checkDamageByHumanCharacters();
    }
}

void MissileSpiritGoldLuneStoneStraight::setExplosion() {
    // Several tests of one step can each call this, and the guard keeps them from building a
    // second burst.
    if (m_exploded) return;
    m_exploded = true;
    if (m_sprite) m_sprite->setVisible(false);
    m_skeleton = kit::skeleton(this, "spirit_bomb_001_01", {.animation = "attack", .flipped = m_faceRight});
}

void MissileSpiritGoldLuneStoneStraight::checkDamageByHumanTank() {
    HumanTank* tank = tankReachedAt(getPositionX());
    if (!tank) return;
    setExplosion();
    damageTank(*tank, getHitKind());
}

void MissileSpiritGoldLuneStoneStraight::checkDamageByHumanCharacters() {
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        if (!isEntering(unit, Side::Human, getPositionX(), 0)) continue;
        // The stone explodes at the first unit, but the loop goes on, so others it has entered are
        // struck in this same step until the count is full.
        setExplosion();
        damage(unit);
        shove(unit, -1);
        if (unit->isEinherjarDefending()) return setDelete(true);
        if (countHit()) return;
    }
}

void MissileSpiritGoldLuneStoneStraight::checkDamageByUndeadCharacters() {
    for (CharacterBase* unit : groundUnits(Side::Undead)) {
        // Against the undead the stone flies on until its count is full, so m_hitUnits is needed
        // to keep it from striking the same unit in every step.
        if (m_hitUnits.contains(unit) || !isEntering(unit, Side::Undead, getPositionX(), 0)) continue;
        damage(unit);
        knockBack(unit);
        m_hitUnits.add(unit);
        addPlainBuffs(unit);
        // A defending Einherjar removes the stone at once, without a burst.
        if (unit->isEinherjarDefending()) return setDelete(true);
        if (countHit()) return setExplosion();
    }
}
