/*
 * Bursts a tower's cannon ball that other code moves. Each update looks first for the war machine;
 * if it is reached, it alone is hurt and the ground test is skipped. Otherwise, a ball that has
 * come down to kGroundY hurts human units around it, up to its count.
 */
#include "battle/missiles/MissileTowerCannon.h"

#include "battle/effects/BattleEffects.h"
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace missile;

namespace {
constexpr int kIceBullet = 6;
}

void MissileTowerCannon::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                              bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createSprite();
    if (m_sprite) m_sprite->setScale(0.8f);
    setPosition(m_startPos);
}

void MissileTowerCannon::update(float dt) {
    beginStep(dt);
    m_hitCount = 0;
    if (!checkDamageByHumanTank()) checkDamageByGround();
}

bool MissileTowerCannon::checkDamageByHumanTank() {
    HumanTank* tank = tankReachedAt(getPositionX());
    if (!tank) return false;
    setDelete(true);
    // The burst is drawn at the machine's front, even if the ball's last move carried it further
    // in.
    playCannonSkyEffect({tank->getFrontX(), getPositionY()});
    damageTank(*tank, getHitKind());
    return true;
}

void MissileTowerCannon::checkDamageByGround() {
    if (Util::isOver(getPositionY(), kGroundY)) return;
    playCannonGroundEffect();
    setDelete(true);
    const Span window = Span::around(getPositionX(), m_scope);
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        // The body is measured as if it faced left; the towers are balanced for that.
        if (!window.containsEndOf(bodyOf(unit, Side::Undead))) continue;
        damage(unit, row().knockback_big);
        // The grade of the push is fixed here, whatever the row's knockback_big says.
        knockBack(unit, kHeavyGrade);
        if (countHit()) break;
    }
}

void MissileTowerCannon::playCannonSkyEffect(Vec2 at) const {
    playStoneBurst(at);
}

void MissileTowerCannon::playCannonGroundEffect() const {
    // The bullet type changes only the picture here; checkDamageByGround() hurts units in the same
    // way for ice.
    if (row().bullet_type == kIceBullet) return playIceWave(IceWave::Large, getPosition(), true);
    if (auto* effects = BattleEffects::current()) effects->playStoneCannonGroundEffect(getPosition(), !isHumanTeam());
}
