/*
 * Moves a sprite along x until it runs out of range or enters a ground unit of the other side.
 * update passes control to checkDamageByCharacters, which hands the first unit reached to strike.
 * Depending on the detail type, strike damages that unit alone or calls blast, which picks its own
 * victims around a point.
 */
#include "battle/missiles/MissileSkeletonBullet.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kSparking = 18;
constexpr int kGold = 43;
constexpr int kDark = 44;

constexpr std::array kThunderDistances{0.0f, 60.0f, 120.0f};
constexpr Blast kThunder{"specter_cir_thunder_001_01", "attack"};

}  // namespace

void MissileSkeletonBullet::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                 bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    // The anchor lies at the leading end, so the position used by the hit tests is the tip of the
    // picture.
    createSprite(false, faceRight ? anchor::kRight : anchor::kLeft);
    if (m_sprite) getDetailType() == kDark ? m_sprite->setScale(1.63f, 2.45f) : m_sprite->setScale(row().scale);
    setPosition(m_startPos);
}

void MissileSkeletonBullet::update(float dt) {
    if (!m_sprite) return;  // Without its picture it is inert, and goes with the battle.
    beginStep(dt);
    setPositionX(getPositionX() + dt * m_velocity.x);
    if (isOutOfRange()) return setDelete(true);

    // A player's bullet goes on to the castle only when it struck no one; an enemy's is tested against the tower and
    // the war machine as well, so a unit standing at the machine does not shield it.
    const bool struck = checkDamageByCharacters();
    if (isHumanTeam()) {
        if (!struck) hitCastle();
        return;
    }
    hitTower();
    hitTank();
}

bool MissileSkeletonBullet::checkDamageByCharacters() {
    const Side side = opponentOf(isHumanTeam());
    for (CharacterBase* unit : groundUnits(side)) {
        if (!isEntering(unit, side, getPositionX(), row().offset.x)) continue;
        setDelete(true);
        strike(unit);
        return true;
    }
    return false;
}

void MissileSkeletonBullet::strike(CharacterBase* unit) {
    const float ahead = battlefield::forward(isHumanTeam());
    if (getDetailType() == kDark) {
        playStoneBurst(getPosition());
        return blast(getPositionX());
    }
    if (getDetailType() == kGold) {
        // With ahead at 1, a hit at x = 500 bursts at 500, 560 and 620. Each burst tests the units
        // anew, so one that overlaps two windows is damaged twice.
        for (const float distance : kThunderDistances) {
            const Vec2 at = getPosition() + Vec2{ahead * distance, 0};
            playBlast(kThunder, at);
            blast(at.x);
        }
        return;
    }
    damage(unit);
    if (row().buff_rate > 0 && drawBuffChance()) {
        auto* effects = BattleEffects::current();
        if (effects && getDetailType() == kSparking) effects->playSparkEffect(getPosition(), 1);
        unit->addBuff(row().buff1);
    }
    shove(unit, ahead);
}

void MissileSkeletonBullet::blast(float x) {
    const Side side = opponentOf(isHumanTeam());
    // Cleared for each burst, or the first of the three thunders could use up the count of the
    // others.
    m_hitCount = 0;
    for (CharacterBase* unit : groundUnits(side)) {
        if (!Span::around(x, m_scope).overlaps(bodyOf(unit, side))) continue;
        damage(unit);
        knockBack(unit);
        isHumanTeam() ? addPlainBuffs(unit) : addBuff(unit);
        // A defending Einherjar ends this burst only; the remaining thunders of a gold bullet
        // still follow.
        if (unit->isEinherjarDefending() || countHit()) break;
    }
}
