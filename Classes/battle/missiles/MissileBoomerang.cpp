/*
 * Slows the shot against its forward direction, lets it come back past its start, and tests for
 * hits on both legs. When `update` sees the forward speed run out, it empties the hit list and the
 * count, so the return leg can strike the same units afresh. The opposing base and towers are
 * tested on the way out only.
 */
#include "battle/missiles/MissileBoomerang.h"

#include "battle/missiles/MissileField.h"

using namespace engine;
using namespace missile;

void MissileBoomerang::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                            bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSpriteRow()) createSprite(faceRight);
    if (hasSkeletonRow()) {
        createSkeleton(false);
        applyRowBlend();
    }
    setPosition(m_startPos);
}

void MissileBoomerang::update(float dt) {
    beginStep(dt);
    const float ahead = battlefield::forward(isHumanTeam());
    // `accel_x` is a braking rate: at speed 300 with 600, the turn comes after about 0.5 s.
    m_velocity.x -= ahead * static_cast<float>(row().accel_x) * dt;
    if (m_outgoing && ahead * m_velocity.x <= 0) {
        m_outgoing = false;
        m_hitCount = 0;
        m_hitUnits.clear();
    }
    setPosition(m_prePos + Vec2{m_velocity.x, isHumanTeam() ? 0 : m_velocity.y} * dt);
    // A player's boomerang is home within the shared tolerance; an enemy's must reach its start.
    const bool home = isHumanTeam() ? Util::isBelow(getPositionX(), m_startPos.x) : getPositionX() >= m_startPos.x;
    if (home) return setDelete(true);

    const bool stopped = m_outgoing && (hitOpposingBase() || hitTower());
    if (!stopped) checkDamageByCharacters();
    spin(static_cast<float>(row().angle_accel) * dt);
}

void MissileBoomerang::checkDamageByCharacters() {
    // A full count stops the damage, not the flight; the turn resets it.
    if (isCountFull()) return;
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        damage(unit);
        knockBack(unit);
        m_hitUnits.add(unit);
        addBuff(unit);
        if (m_outgoing && unit->isEinherjarDefending()) return setDelete(true);
        if (countHit()) return;
    }
}
