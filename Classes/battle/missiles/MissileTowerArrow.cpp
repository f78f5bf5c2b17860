/*
 * Turns an arrow along the path that other code moves it on, and tests it against the war machine,
 * human units and the ground. It works from the change in position since the last update, so
 * m_prePos must be stored at the end of each step that moved.
 */
#include "battle/missiles/MissileTowerArrow.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace missile;

void MissileTowerArrow::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                             bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createSprite(false, anchor::kLeft);
    setPosition(m_startPos);
}

void MissileTowerArrow::update(float /*dt*/) {
    // The trail points backwards. The picture is anchored at its left end, so it stretches from
    // the missile's position back along its path.
    const Vec2 trail = m_prePos - getPosition();
    const bool moved = trail.length() > 0;
    if (m_sprite) m_sprite->setVisible(moved);
    // Without movement there is no heading, so the hidden arrow hits nothing.
    if (!moved) return;

    setSpriteRotation(headingOf(trail));
    if (!stopAtTank(getHitKind()) && !checkDamageByHumanCharacters()) checkGround();
    m_prePos = getPosition();
}

bool MissileTowerArrow::checkDamageByHumanCharacters() {
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        if (!touches(unit)) continue;
        setDelete(true);
        damage(unit);
        return true;
    }
    return false;
}

void MissileTowerArrow::checkGround() {
    if (Util::isOver(getPositionY(), kGroundY)) return;
    if (auto* effects = BattleEffects::current()) effects->playArrowGroundEffect(getPosition(), true);
    setDelete(true);
}
