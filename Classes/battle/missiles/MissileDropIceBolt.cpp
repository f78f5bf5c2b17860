/*
 * Drops a bolt from the top of the screen, with hits on the way down and a last round on landing.
 * `update` moves it, tests flyers and towers if this bolt may hit them, then lets `checkGround`
 * flag it and smash the units below. Flyers and ground units share one count: with `att_count` 3
 * and one flyer struck, the second ground unit ends the loop.
 */
#include "battle/missiles/MissileDropIceBolt.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"
#include "battle/session/GameManager.h"
#include "engine/core/Director.h"

using namespace engine;
using namespace missile;

namespace {

constexpr int kHitsBothSidesDetail = 14;
constexpr float kLandingY = 75;

void playGroundEffect(Vec2 at) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    effects->startShake(ShakeKind::SceneJitter, 2, 0.2f);
    effects->playIceBoltGroundEffect(at);
}

}  // namespace

void MissileDropIceBolt::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                              bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    hasSkeletonRow() ? createSkeleton(faceRight) : createSprite(false, anchor::kBottom);
    // Keeps the shooter's x but replaces the height, so it must come before `setPosition`.
    m_startPos.y = winSize().height;
    setPosition(m_startPos);
}

void MissileDropIceBolt::update(float dt) {
    beginStep(dt);
    m_velocity.y += static_cast<float>(row().accel_y) * dt;
    setPosition(m_prePos + Vec2{m_velocity.x, -m_velocity.y} * dt);
    if (isHumanTeam() || getDetailType() == kHitsBothSidesDetail) {
        checkDamageByFlyCharacters();
        hitTower();
    }
    checkGround();
}

void MissileDropIceBolt::checkDamageByFlyCharacters() {
    for (CharacterBase* unit : flyingUnits(Side::Undead)) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        damage(unit);
        playGroundEffect(getPosition());
        // The bolt overlaps a flyer for several steps; the list keeps it from being struck on
        // each.
        m_hitUnits.add(unit);
        if (row().buff_rate > 0) addFirstBuff(unit);
        if (countHit()) break;
    }
}

void MissileDropIceBolt::checkGround() {
    if (Util::isOver(getPositionY(), kLandingY)) return;
    setDelete(true);
    playGroundEffect({getPositionX(), drawLandingY()});
    // `hitOpposingBase` picks one base by team, so the kind that hits both sides calls both tests
    // itself.
    if (getDetailType() == kHitsBothSidesDetail) {
        checkDamageByCharacters(Side::Undead);
        checkDamageByCharacters(Side::Human);
        hitTank();
        hitCastle();
    } else {
        checkDamageByCharacters(opponentOf(isHumanTeam()));
        hitOpposingBase();
    }
}

void MissileDropIceBolt::checkDamageByCharacters(Side side) {
    // Human units are spared once the battle is not being played; undead ones are not.
    if (side == Side::Human && !GameManager::sharedGameManager()->isPlaying()) return;
    const Span window = Span::around(getPositionX(), m_scope);
    for (CharacterBase* unit : groundUnits(side)) {
        if (!window.contains(unit->getPositionX())) continue;
        smash(unit);
        if (countHit()) break;
    }
}
