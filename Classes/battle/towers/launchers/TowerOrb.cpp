/*
 * Sends orbs at the place getMissileDestPos gives, as one shot, a row or a burst. A cooldown in
 * update starts each volley through shootMissile(true); for a burst that call sets m_burstTime and
 * m_burstInterval, and update then sends the later orbs through shootMissile(false) until the time
 * is used up. The target is asked for again on each call, so a burst can follow one that moves.
 */
#include "battle/towers/launchers/TowerOrb.h"

#include <optional>

#include "battle/missiles/MissileTowerOrb.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

enum class ShootType { Spread = 1, Burst = 2 };

constexpr float kBurstInterval = 0.1f;
constexpr int kBurstJitter = 10;

}  // namespace

bool TowerOrb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    if (row().plist_name == "empty") {
        initSpriteLayer();
    } else {
        initBody(3);
    }
    // Outside a battle scene there is no flash, and playEffectAction does nothing.
    if (battlefield::isBattleScene()) {
        m_flash = addFrame("air_tower_a_effect.png", {isAirTower() ? Vec2{0, 55} : Vec2{10, 176}, anchor::kCenter, 6});
    }
    if (m_flash) {
        m_flash->setBlendFunc(blend::kAdditive);
        m_flash->setOpacity(0);
    }
    m_shotTimer = getCooltime();
    return true;
}

void TowerOrb::update(float dt) {
    TowerBase::update(dt);
    if (!battlefield::isBattleScene()) return;
    if (!m_die && timers::countDownToZero(m_shotTimer, dt)) {
        m_shotTimer = getCooltime();
        shootMissile(true);
    }
    // Death stops new volleys but not a burst that has begun.
    if (!Util::isOver(m_burstTime, 0.0f)) return;
    m_burstInterval -= dt;
    if (Util::isUnder(m_burstInterval, 0.0f)) {
        m_burstInterval = kBurstInterval;
        shootMissile(false);
    }
    m_burstTime -= dt;
    if (Util::isUnder(m_burstTime, 0.0f)) {
        m_burstTime = 0;
        m_burstInterval = 0;
    }
}

void TowerOrb::playDamageEffect() {
    startColor();
    playCrashEffect({-25, 50, 50, 50});
}

float TowerOrb::getCooltime() const {
    // With regen_time 3 and a draw of 50 the wait is 3.5 seconds, so equal towers need not fire
    // together.
    return row().regen_time + static_cast<float>(Util::getRandom(100)) * 0.01f;
}

void TowerOrb::shootMissile(bool first) {
    const std::optional<Vec2> target = getMissileDestPos();
    // With no target the cooldown, already restarted by update, is spent without a shot.
    if (!target) return;
    const ShootType type{row().missile_shoot_type};
    const int count = row().missile_count;
    Vec2 from = getPosition();
    if (type == ShootType::Spread) {
        const auto gap = static_cast<float>(row().missile_add_value);
        Vec2 to = *target;
        // With a count of 4, a gap of 40 and a target x of 200, the orbs go to 120, 160, 200 and
        // 240.
        to.x -= gap * static_cast<float>(count) * 0.5f;
        for (int i = 0; i < count; ++i) {
            createMissile(row().missile_id, from, to, i);
            to.x += gap;
        }
    } else {
        if (type == ShootType::Burst && first) {
            m_burstInterval = kBurstInterval;
            // A count of 3 gives 0.3 seconds, in which a later orb leaves about every 0.1 seconds.
            // This first one leaves without jitter.
            m_burstTime = static_cast<float>(count) * kBurstInterval;
        } else if (type == ShootType::Burst) {
            from.x += static_cast<float>(Util::getRandom(2 * kBurstJitter + 1) - kBurstJitter);
            from.y += static_cast<float>(Util::getRandom(2 * kBurstJitter + 1) - kBurstJitter);
        }
        createMissile(row().missile_id, from, *target, 0);
    }
    playEffectAction();
}

void TowerOrb::createMissile(int missileId, Vec2 from, Vec2 to, int index) const {
    const MissileTemplate* missile = tower::templates().findMissileTemplate(missileId);
    if (!missile) return;
    MissileOwnerData owner = tower::rollOwner(*missile, m_level);
    owner.volleyIndex = index;
    // The cast gives null for a missile of another class or for none at all, and then no action is
    // started.
    if (auto* orb = dynamic_cast<MissileTowerOrb*>(tower::shoot(*missile, owner, from))) orb->playAction(to.x);
}

void TowerOrb::playEffectAction() {
    if (!m_flash) return;
    m_flash->setOpacity(0);
    m_flash->runAction(act::sequence(act::fadeIn(0.25f), act::fadeOut(0.25f)));
}
