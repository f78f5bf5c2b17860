/*
 * Integrates the stone's flight in `m_stonePos`, from which the landing and the damage are worked
 * out; the node's own position plays no part. On the step that reaches the ground, `checkGround`
 * flags the missile, shows the burst and damages undead ground units once, whichever side fired.
 */
#include "battle/missiles/MissileDragonStone.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace missile;

void MissileDragonStone::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                              bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    m_stonePos = m_startPos;
    createSprite();
    if (m_sprite) m_sprite->setPosition(m_stonePos);
}

void MissileDragonStone::update(float dt) {
    beginStep(dt);
    m_velocity.x = slowed(m_velocity.x, static_cast<float>(row().accel_x) * dt);
    m_velocity.y += static_cast<float>(row().accel_y) * dt;
    // `m_velocity.y` counts downward, hence the minus.
    m_stonePos += Vec2{m_velocity.x, -m_velocity.y} * dt;
    if (m_sprite) m_sprite->setPosition(m_stonePos);
    turnPicture(static_cast<float>(row().angle_accel) * dt);
    checkGround(m_stonePos);
}

void MissileDragonStone::checkGround(Vec2 at) {
    if (at.y > kGroundY) return;
    // A fast step can end below the line, so the burst and the damage area are put back on it.
    at.y = kGroundY;
    setDelete(true);
    playGroundBombEffect(at);
    checkDamageByUndeadCharacter(at);
}

void MissileDragonStone::playGroundBombEffect(Vec2 at) const {
    if (auto* effects = BattleEffects::current()) effects->playDragonStoneEffect(at);
}

void MissileDragonStone::checkDamageByUndeadCharacter(Vec2 at) {
    const Size size{row().width, row().height};
    const Rect area{at - size.center(), size};
    for (CharacterBase* unit : groundUnits(Side::Undead)) {
        // Tested before the hit, so a row whose count is 0 damages nobody.
        if (isCountFull()) break;
        if (!Util::isCollisionRect(area, unit->getRect())) continue;
        damage(unit);
        ++m_hitCount;
    }
}
