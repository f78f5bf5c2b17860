/*
 * Hangs a nest at the height of its kind and lets each unit of a wave either drop or march. The
 * kind's entry in kKinds decides the height, the way out and the explosion. Waves go on until the
 * game is over or the nest dies.
 */
#include "battle/towers/spawners/TowerDamageNest.h"

#include <array>
#include <optional>

#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGame.h"

using namespace engine;

namespace {

// An empty y keeps the height that the base class gave the nest.
struct Kind {
    tower::Explosion explosion = nullptr;
    std::optional<float> y{};
    bool drops = false;
};

constexpr std::array kKinds{
    Kind{},
    Kind{&BattleEffects::playEffectSpiderEffBomb, 236.5f, true},
    Kind{&BattleEffects::playEffectJotumBombExplosion, 113.0f},
    Kind{&BattleEffects::playEffectMusBombExplosion, 236.5f, true},
};

constexpr int kMarchingLane = 4;  // In front of all others.

}  // namespace

bool TowerDamageNest::initTower(const TowerInitData& data) {
    if (!Spawner::initTower(data)) return false;
    loadSheet();
    m_body = addFrame(row().image_layer1, {.anchor = anchor::kCenter});
    setPositionY(tower::entryOf(kKinds, row().kind).y.value_or(getPositionY()));
    return true;
}

void TowerDamageNest::update(float dt) {
    TowerBase::update(dt);
    if (!tower::game().isGameOver()) updateWave(dt);
}

void TowerDamageNest::createUndeadUnit(int templateId, int level) {
    if (tower::entryOf(kKinds, row().kind).drops) {
        CharacterBase* unit = tower::units().createUndead(templateId, level);
        if (!unit) return;
        unit->setPosition(getPosition() - Vec2{30, 20});
        unit->playAction(ActionType::Drop);
        return;
    }
    // Unlike a dropped unit, a marching one is placed straight below the nest: for the entry with
    // a y of 113, at a height of 63.
    CharacterBase* unit = tower::units().createCharacterAtLine(
        {.templateId = templateId, .level = level, .humanTeam = false, .reserve = true},
        {getPosition() - Vec2{0, 50}, kMarchingLane, UtilGame::getDrawOrderUnit(kMarchingLane)});
    if (unit) unit->playAction(ActionType::Move);
}

void TowerDamageNest::startDie() {
    // The nest is deleted at once and leaves no wreck behind.
    tower::explodeSpawner(tower::entryOf(kKinds, row().kind).explosion, getPosition());
    setDelete(true);
}
