/*
 * Hangs one of several kinds of bomb at a fixed height and plays out what follows when it is shot
 * down. startDie() sets the timers and swaps the pictures, and update() then acts on them in
 * battle. A fruit or a brazier releases one missile, stalactites release none from here, and the
 * remaining kinds rain missiles for a time. Those that release missiles end by marking themselves
 * for deletion.
 */
#include "battle/towers/bombs/TowerCeilingBomb.h"

#include <initializer_list>

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

constexpr float kRainBombY = 253.5f;
constexpr float kStalactiteY = 258.5f;
constexpr float kSwingingY = 243.5f;
constexpr Vec2 kSwingingOffset{0, -8};
constexpr int kLinkedZ = 50;
// In units per second: an update of 0.02 seconds lowers a brazier by 6.
constexpr float kFallSpeed = 300;

}  // namespace

// The height in the data is replaced by the one for the kind; the x is kept. Kinds without a case
// of their own hang at kRainBombY.
bool TowerCeilingBomb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    if (kind() == Kind::Fruit || kind() == Kind::Brazier) {
        m_skeleton = kind() == Kind::Fruit
                         ? addSkeleton("vana_fruit_001_01", {.at = kSwingingOffset, .z = 2})
                         : addSkeleton("nifl_brazier_001_01", {.animation = "brazier", .at = kSwingingOffset, .z = 2});
        setPositionY(kSwingingY);
        return true;
    }
    loadSheet();
    m_body = addFrame(row().image_layer1, {.anchor = anchor::kCenter});
    // Created before setPositionY(), so the linked tower is given the position from before this
    // one is moved to its hanging height.
    if (kind() == Kind::LinkedStalactite) m_linkedIndex = createLinkedTower(getPosition(), kLinkedZ);
    setPositionY(kind() == Kind::Stalactite || kind() == Kind::LinkedStalactite ? kStalactiteY : kRainBombY);
    return true;
}

// The old body is hidden before playExplosion(), because that may put a new picture in m_body for
// a fruit or a brazier. The other order would hide the new one.
void TowerCeilingBomb::startDie() {
    tower::setShown(m_body, false);
    m_shotTimer = row().missile_per_time;
    // Long enough for the full count: 6 missiles at 0.5 seconds give 3 seconds of rain.
    m_rainTime = row().missile_per_time * static_cast<float>(row().missile_count);
    if (battlefield::isBattleScene()) playExplosion();
    if (TowerBase* linked = TowerManager::sharedTowerManager()->findTowerByUniqueIndex(m_linkedIndex)) {
        linked->setDie(true);
    }
    if (kind() == Kind::Brazier) tower::setShown(m_skeleton, false);
    if (kind() == Kind::Fruit) setDelete(true);
}

void TowerCeilingBomb::playExplosion() {
    if (auto* effects = BattleEffects::current()) effects->startShake(ShakeKind::SceneJitter, 2, 0.2f);
    const std::initializer_list<Vec2> points{{-10, 10}, {10, -20}, {0, -40}};
    switch (kind()) {
        case Kind::Nidavellir:
            return tower::explode(&BattleEffects::playEffectNadaBombExplosion, getPosition(), points);
        case Kind::Jotunheim:
            return tower::explode(&BattleEffects::playEffectJotumBombExplosion, getPosition(), points);
        case Kind::Stalactite:
        case Kind::LinkedStalactite:
            return tower::explode(&BattleEffects::playNiflStalactiteExplosion, getPosition(), points);
        case Kind::Fruit: m_body = addFrame(row().image_layer1, {.anchor = anchor::kCenter}); return;
        // This is the piece that falls. update() moves the brazier down only if it exists, and
        // startDie() hides the skeleton once it is in place.
        case Kind::Brazier: m_body = addFrame(row().image_layer1, {.anchor = anchor::kCenter, .z = 0}); return;
        default: return tower::burst(getPosition(), points);
    }
}

void TowerCeilingBomb::update(float dt) {
    TowerBase::update(dt);
    // m_burstOpen prevents a second missile if another update comes before the tower is removed.
    if (!battlefield::isBattleScene() || !m_die || m_burstOpen) return;
    switch (kind()) {
        case Kind::Stalactite:
        case Kind::LinkedStalactite: return;
        case Kind::Fruit: return burstOpen();
        case Kind::Brazier:
            if (!m_body) return;
            // The whole tower moves, not just the picture, so the missile starts where the brazier
            // came down.
            setPositionY(getPositionY() - dt * kFallSpeed);
            if (Util::isBelow(getPositionY(), battlefield::kGroundY)) burstOpen();
            return;
        default: return updateRain(dt);
    }
}

// The shot is handled before the rain time is counted down. With 3 missiles at 0.5 seconds, the
// third is due at 1.5, just as the rain ends, and would be lost in the other order. The first one
// falls a full interval after the bomb dies.
void TowerCeilingBomb::updateRain(float dt) {
    if (Util::isOver(m_rainTime, 0.0f) && timers::countDownToZero(m_shotTimer, dt)) {
        m_shotTimer = row().missile_per_time;
        createMissile(true);
    }
    if (timers::countDownToZero(m_rainTime, dt)) setDelete(true);
}

void TowerCeilingBomb::burstOpen() {
    m_burstOpen = true;
    createMissile(false);
    setDelete(true);
}

// From the sky, x is drawn across the row's scope, centred on the bomb: at x 500 with scope 200, a
// draw of 50 gives 400 + 50 = 450. Otherwise the missile starts at the tower itself. An unknown
// missile id yields no missile, yet the callers carry on and remove the bomb.
void TowerCeilingBomb::createMissile(bool fromSky) const {
    const MissileTemplate* missile = tower::templates().findMissileTemplate(row().missile_id);
    if (!missile) return;
    Vec2 from = getPosition();
    if (fromSky) {
        const int scope = static_cast<int>(row().getAttackScope(1));
        from = {from.x - static_cast<float>(scope) / 2 + static_cast<float>(Util::getRandom(scope)), tower::kCeilingY};
    }
    tower::shoot(*missile, tower::rollOwner(*missile, m_level), from);
}
