/*
 * Runs a plant with two lives: the first ends in an awakening, the second in removal. During the
 * second life a timer starts the "attack" animation, and the position within that animation
 * decides when each volley leaves. Damage reaches destroy through startDie, and m_secondLife tells
 * it which life is ending.
 */
#include "battle/towers/plants/TowerVanaTrigger.h"

#include <algorithm>
#include <array>

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileBase.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

// One burst of five shots: its moment in the "attack" animation, its origin relative to the plant,
// and the horizontal distance each shot covers from that origin.
struct Volley {
    float moment;
    Vec2 mouth;
    std::array<float, 5> reaches;
};

constexpr std::array kVolleys{
    Volley{0.3663f, {-81, -83.5}, {-191, -158, -128, -99, -67}},
    Volley{0.5332f, {12.5, -112.5}, {-24.5f, 0, 25, 52.5f, 80}},
    Volley{0.6999f, {74.5, -82.5}, {55, 82.5f, 109.5f, 142, 179.5f}},
};
constexpr float kTargetY = 70;

}  // namespace

bool TowerVanaTrigger::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeletonFile(row().image_layer1, row().plist_name, {.animation = "stand1"});
    m_attackTimer = row().regen_time;
    setPositionY(tower::kCeilingY);
    return true;
}

void TowerVanaTrigger::update(float dt) {
    TowerBase::update(dt);
    // Follows both "appearance" and "attack", which are played once.
    if (isEndAni()) playAni("stand2", true);
    if (!m_secondLife || !battlefield::isBattleScene()) return;
    if (timers::runsOut(m_attackTimer, dt)) {
        m_attackTimer = row().missile_per_time;
        playAni("attack", false);
    }
    if (isPlaying("attack")) fireDueVolley();
}

void TowerVanaTrigger::fireDueVolley() const {
    const auto volley = std::ranges::find_if(kVolleys, [this](const Volley& each) {
        // Compares the animation time before and after this step, so a volley leaves as its moment
        // is crossed and not again in later frames.
        return timers::passed(each.moment, m_skeleton->getPreAniTime(), m_skeleton->getAniTime());
    });
    // Volleys count from 1, so the entry at index 0 is fired as volley 1.
    if (volley != kVolleys.end()) createMissile(static_cast<int>(volley - kVolleys.begin()) + 1);
}

void TowerVanaTrigger::createMissile(int volley) const {
    const MissileTemplate* missile = tower::templates().findMissileTemplate(row().missile_id);
    if (!missile || volley < 1 || volley > std::ssize(kVolleys)) return;
    const Volley& shots = kVolleys[volley - 1];
    const Vec2 from = getPosition() + shots.mouth;
    for (const float reach : shots.reaches) {
        MissileBase* shot = tower::shoot(*missile, tower::rollOwner(*missile, m_level), from);
        // For a plant at x 500, volley 2 starts at 512.5, and its first shot, with a reach of
        // -24.5, aims at 488.
        if (shot) shot->setAirTargetPos({from.x + reach, kTargetY});
    }
}

void TowerVanaTrigger::playDamageEffect() {
    if (!battlefield::isBattleScene()) return;
    startColor();
    tower::squash(*this);
}

void TowerVanaTrigger::destroy() {
    constexpr tower::Explosion explosion = &BattleEffects::playEffectPlantExplosion;
    tower::explode(explosion, getPosition(), {{-60.5, -56.5}, {2.5, -80.5}, {52.75, -55}});
    if (m_secondLife) tower::explode(explosion, getPosition(), {{7.25, -31}});

    // After the game is over, or without a linked row, the first life also ends in removal.
    const bool last = m_secondLife || tower::game().isGameOver();
    const TowerTemplate* awakened = last ? nullptr : tower::templates().findTowerTemplate(row().link_tower_id);
    if (!awakened) return setDelete(true);
    m_secondLife = true;
    setDie(false);
    playAni("appearance", false);
    // The row is switched before the HP and the timer are set, so the second life starts with the
    // awakened plant's values.
    m_template = awakened;
    resetHP();
    refreshHPBar();
    m_attackTimer = row().missile_per_time;
}

void TowerVanaTrigger::setColor(engine::Color3 color) {
    if (m_skeleton) m_skeleton->setColor(color);
}
