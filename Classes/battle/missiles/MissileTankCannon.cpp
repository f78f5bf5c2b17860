/*
 * Flies the war machine's shell and decides where it bursts. At each step the shell moves first
 * and is then tested against whatever can stop it in flight; only when nothing does is the ground
 * tested, between the previous and present positions. A direct hit strikes one unit, while a
 * landing reaches units around it until the count is full. The detail type sets the exceptions,
 * such as healing shells, which skip the flight tests and act on human units.
 */
#include "battle/missiles/MissileTankCannon.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "data/player/GameDataManager.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kWeb = 35;
constexpr int kBeastWeb = 63;  // Flies on through flyers, and stops at any ground unit.
constexpr int kSmallHealing = 94;
constexpr int kBigHealing = 95;

constexpr Vec2 kWebLift{0, 10};

}  // namespace

void MissileTankCannon::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                             bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createPicture(faceRight && hasSkeletonRow());
    if (hasSpriteRow() && !m_sprite) return;  // Its flight puts it on its curve all the same.
    setPosition(m_startPos);
}

bool MissileTankCannon::isHealing() const {
    return getDetailType() == kSmallHealing || getDetailType() == kBigHealing;
}

void MissileTankCannon::update(float dt) {
    beginStep(dt);
    followTrajectory(dt);
    getBullet() == Bullet::Drum ? spin(kShellSpinSpeed * dt) : pointAlongFlight();
    if (isHealing() || !updateCheckDamage()) checkDamageByGround();
}

// The beast web's test for ground units comes first and holds in the tutorial too. There, flyers
// and tall units stop no other shell, which leaves the castle or a tower. The plain web is left
// out of the tall-unit test, so it goes on to the ground.
bool MissileTankCannon::updateCheckDamage() {
    if (getDetailType() == kBeastWeb && checkDamageByUndeadCharacters(false)) return true;
    if (!GameDataManager::sharedGameDataManager()->isTutorial()) {
        if (checkDamageByUndeadFlyCharacters()) return true;
        if (getDetailType() != kWeb && checkDamageByUndeadCharacters(true)) return true;
    }
    return checkDamageByUndeadCastle() || hitTower();
}

bool MissileTankCannon::checkDamageByUndeadCharacters(bool onlyTall) {
    for (CharacterBase* unit : groundUnits(Side::Undead)) {
        // With onlyTall set, a unit that is neither a boss nor tall is passed over, so a low shell
        // does not burst on it.
        if ((onlyTall && !unit->row().isBossType() && !isTall(unit)) || !touches(unit)) continue;
        setDelete(true);
        playImpactEffect();
        strike(unit, false);
        return true;
    }
    return false;
}

bool MissileTankCannon::checkDamageByUndeadFlyCharacters() {
    for (CharacterBase* unit : flyingUnits(Side::Undead)) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        const bool bigHit = !unit->row().isGargoyle() && !unit->row().isProtectGod();
        // The web notes the flyer in m_hitUnits and flies on. Returning false lets the remaining
        // tests of this step run, and a second flyer touched at the same moment waits for the next
        // step. countHit() is not called, so flyers take nothing from the count for the landing.
        if (getDetailType() == kBeastWeb) {
            damage(unit, HitKind::Critical, bigHit);
            m_hitUnits.add(unit);
            return false;
        }
        setDelete(true);
        playImpactEffect();
        damage(unit, bigHit);
        addPlainBuffs(unit);
        return true;
    }
    return false;
}

void MissileTankCannon::checkDamageByGround() {
    const auto landing = groundCrossing(m_prePos, getPosition());
    if (!landing) return;
    playExplosionGroundEffect(*landing);
    setDelete(true);

    const Side side = isHealing() ? Side::Human : Side::Undead;
    for (CharacterBase* unit : groundUnits(side)) {
        // The area is centred on the crossing point, not on where the step ended, which may be
        // lower and further on.
        if (!Span::around(landing->x, m_scope).containsEndOf(bodyOf(unit, side))) continue;
        isHealing() ? addPlainBuffs(unit) : strike(unit, row().knockback_big);
        if (countHit()) break;
    }
}

void MissileTankCannon::strike(CharacterBase* unit, bool bigHit) {
    damage(unit, bigHit);
    addPlainBuffs(unit);
    knockBack(unit);
}

bool MissileTankCannon::playImpactEffect() {
    if (!BattleEffects::current()) return false;
    playExplosionSkyEffect(getPosition());
    return true;
}

void MissileTankCannon::playExplosionSkyEffect(Vec2 at) const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    // The web types are settled before the bullet type, which therefore has no say in how a web
    // looks.
    if (getDetailType() == kWeb) {
        effects->playSpiderWeb(at, true, 1, kSmallEffectZ);
    } else if (getDetailType() == kBeastWeb) {
        effects->playBeastSpiderWeb(at, true, 1, kSmallEffectZ);
    } else {
        switch (getBullet()) {
            case Bullet::Drum: effects->playHeidrunDrumExplosion(at, 1, kSmallEffectZ); break;
            case Bullet::Ice: effects->playIceCannonSkyEffect(at); break;
            case Bullet::Fire: effects->playFireBomb(at, 1); break;
            default: effects->playStoneCannonSkyEffect(at);
        }
    }
}

// The healing types are handled here and not in the sky version, since update() lets them burst
// only on the ground.
void MissileTankCannon::playExplosionGroundEffect(Vec2 at) const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    switch (getDetailType()) {
        case kWeb: return effects->playSpiderWeb(at + kWebLift, true, 1, kSmallEffectZ);
        case kBeastWeb: return effects->playBeastSpiderWeb(at + kWebLift, true, 1, kSmallEffectZ);
        case kSmallHealing: return playBlast({"rusalka_healing_s", "attack"}, at);
        case kBigHealing: return playBlast({"rusalka_healing_b", "attack"}, at);
        default: break;
    }
    switch (getBullet()) {
        case Bullet::Ice: return effects->playIceCannonGroundEffect(at);
        case Bullet::Drum: return effects->playHeidrunDrumExplosion(at, 1, kSmallEffectZ);
        case Bullet::Fire: return effects->playSleipnirDropMeteorGroundEffect(at, 1, kSmallEffectZ);
        default: return effects->playStoneCannonGroundEffect(at, !isHumanTeam());
    }
}
