/*
 * Flies the glob until it comes down to the landing height, then damages, poisons and knocks back
 * human units round that spot. Until then each update tests the tower, and the tank just if the
 * tower was not hit. The landing step returns early and tests neither.
 */
#include "battle/missiles/MissileGargoylePoison.h"

#include "battle/missiles/MissileField.h"

using namespace engine;
using namespace missile;

namespace {
constexpr float kLandingY = 70;
}

void MissileGargoylePoison::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                 bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSpriteRow()) createGlobSprite();
    setPosition(m_startPos);
}

void MissileGargoylePoison::update(float dt) {
    fly(dt);
    if (Util::isBelow(getPositionY(), kLandingY)) return land();
    if (!hitTower()) stopAtTank(getHitKind());
}

void MissileGargoylePoison::land() {
    setDelete(true);
    playPoisonBreak({getPositionX(), kGroundY});
    const BuffCasterData caster{static_cast<int>(MissileOwnerType::Character), m_owner.level, m_owner.strengthenLevel};
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        // The scope is a full width: 80 at x 300 takes units whose centre lies from 260 to 340.
        if (!Span::around(getPositionX(), m_scope).contains(unit->getPositionX())) continue;
        damage(unit);
        unit->addBuff(row().buff1, caster);
        knockBack(unit);
        // A defending Einherjar takes the hit itself but shields the units after it in the list.
        if (unit->isEinherjarDefending() || countHit()) break;
    }
}
