/*
 * Carries the war machine's bolt or axe along its curve and, at each step, tests it against
 * flyers, the castle, a tower, ground units and the ground, in that order. Both unit passes share
 * m_hitUnits, so no unit is hurt twice, and both draw on the count kept by countHit(), so flyers
 * use up hits that ground units could have taken. The missile is marked for deletion once that
 * count is spent, or when it lands.
 */
#include "battle/missiles/MissileTankArrow.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"

using namespace engine;
using namespace missile;

namespace {
constexpr int kMirroredDetail = 64;
constexpr float kAxeSpinSpeed = 3000;
/// Units of the far lanes can be hit down to here, so that no arrow slips under their feet.
constexpr float kLowestBodyY = 70;
}  // namespace

void MissileTankArrow::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                            bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (isAxe()) {
        createSprite();
    } else {
        createSprite(getDetailType() == kMirroredDetail, anchor::kRight);
        setSpriteRotation(m_angle);
    }
    setPosition(m_startPos);
}

Rect MissileTankArrow::getRect() const {
    const Rect local = getAnchoredRect(isAxe() ? 0.5f : 1);
    return {getPosition() + local.origin(), local.size()};
}

void MissileTankArrow::update(float dt) {
    beginStep(dt);
    followTrajectory(dt);
    if (isAxe()) spin(kAxeSpinSpeed * dt);
    if (getBullet() == Bullet::Arrow || getBullet() == Bullet::Spear) pointAlongFlight();

    if (checkDamageByFlyCharacters() || checkDamageByUndeadCastle() || hitTower(m_prePos)) return;
    if (!checkDamageByUndeadCharacters()) checkGround();
}

bool MissileTankArrow::checkDamageByFlyCharacters() {
    for (CharacterBase* unit : flyingUnits(Side::Undead)) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        damage(unit);
        m_hitUnits.add(unit);
        if (countHit()) {
            setDelete(true);
            return true;
        }
    }
    return false;
}

bool MissileTankArrow::checkDamageByUndeadCharacters() {
    if (isCountFull()) return false;  // It still comes down, and is not left to fall for ever.
    for (CharacterBase* unit : groundUnits(Side::Undead)) {
        if (m_hitUnits.contains(unit) || !hasStruck(unit)) continue;
        damage(unit);
        knockBack(unit);
        m_hitUnits.add(unit);
        // A defending einherjar stops the missile at once, however many hits it has left.
        if (unit->isEinherjarDefending() || countHit()) {
            setDelete(true);
            return true;
        }
    }
    return false;
}

bool MissileTankArrow::hasStruck(const CharacterBase* unit) const {
    Rect body = unit->getRect();
    // The body is stretched down without moving its top: from y 100 and height 80 it becomes y 70
    // and height 110, so the top stays at 180.
    if (body.y > kLowestBodyY) {
        body.height += body.y - kLowestBodyY;
        body.y = kLowestBodyY;
    }
    if (isAxe()) return Util::isCollisionRect(getRect(), body);
    // A bolt is tested along its path of this step, since it could pass an edge between two
    // positions; the axe only needs its present box to overlap.
    return crossesEdge(m_prePos, getPosition(), body, {Edge::Left, Edge::Top});
}

void MissileTankArrow::checkGround() {
    const auto landing = groundCrossing(m_prePos, getPosition());
    if (!landing) return;
    playStoneBowEffect(*landing);
    setDelete(true);
}

void MissileTankArrow::playStoneBowEffect(Vec2 at) const {
    if (auto* effects = BattleEffects::current()) effects->playArrowGroundEffect(at, false);
}
