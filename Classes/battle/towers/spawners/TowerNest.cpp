/*
 * Builds a nest on the ground and sends its waves out along one lane. The entry in kKinds picks
 * the skeleton, the door, the explosion and whether an emblem glows over the body; the emblem's
 * opacity swings up and down in update, even when no wave runs. Waves advance only while the game
 * is playing, and updateWave stops once the nest dies.
 */
#include "battle/towers/spawners/TowerNest.h"

#include <algorithm>
#include <array>

#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

// doorX shifts the way out from the nest's x: -60 lets units out at 740 from a nest at 800.
struct Kind {
    tower::Explosion explosion = nullptr;
    std::string_view skeleton = "empty";
    std::string_view animation = "stand";
    float doorX = 0;
    bool emblem = false;
};

constexpr std::array kKinds{
    Kind{},
    Kind{&BattleEffects::playEffectSpiderEffBomb, "sva_egg_001_01"},
    Kind{&BattleEffects::playEffectJotumBombExplosion, "jotun_gate_001_01", "appear"},
    Kind{.explosion = &BattleEffects::playEffectNadaBombExplosion, .doorX = -60},
    Kind{&BattleEffects::playEffectMusBombExplosion, "mus_egg_001_01"},
    Kind{.explosion = &BattleEffects::playEffectAsgardBombExplosion, .emblem = true},
};

constexpr Vec2 kBodyPlace{5, -5};
constexpr int kLane = 2;
constexpr float kLaneY = 70;
constexpr float kDimmestEmblem = 50;
constexpr float kPulsePerSecond = 100;

}  // namespace

bool TowerNest::initTower(const TowerInitData& data) {
    if (!Spawner::initTower(data)) return false;
    const Kind& kind = tower::entryOf(kKinds, row().kind);
    m_skeleton = addSkeleton(kind.skeleton, {.animation = kind.animation});
    initBody(2, kBodyPlace);
    m_body2 = addFrame(row().image_layer2, {.at = kBodyPlace, .visible = false});
    if (kind.emblem) m_emblem = addFrame("effect_rune_index.png", {{-10, 45}, anchor::kCenter, 3});
    if (m_emblem) {
        m_emblem->setScale(0.7f);
        m_emblem->setBlendFunc(blend::kAdditive);
    }
    return true;
}

void TowerNest::update(float dt) {
    TowerBase::update(dt);
    if (m_emblem) updateSpiritGoldEmblemOpacity(dt);
    if (tower::game().isPlaying()) updateWave(dt);
}

void TowerNest::updateSpiritGoldEmblemOpacity(float dt) {
    // Between the limits neither test holds and the direction stays; the clamp lands exactly on a
    // limit, which turns it in the next step.
    if (m_emblemOpacity >= kOpaque) m_emblemDimming = true;
    if (m_emblemOpacity <= kDimmestEmblem) m_emblemDimming = false;
    const float change = (m_emblemDimming ? -kPulsePerSecond : kPulsePerSecond) * dt;
    m_emblemOpacity = std::clamp<float>(m_emblemOpacity + change, kDimmestEmblem, kOpaque);
    // The sum is kept as a float because whole numbers would lose the fractions of short steps:
    // 0.016 seconds change it by 1.6.
    m_emblem->setOpacity(static_cast<int>(m_emblemOpacity));
}

void TowerNest::createUndeadUnit(int templateId, int level) {
    // An id without a template is skipped, though its slot still counts it as released.
    if (!tower::templates().findCharacterTemplate(templateId)) return;
    const Vec2 door{getPositionX() + tower::entryOf(kKinds, row().kind).doorX, kLaneY};
    tower::units().createCharacterAtLine({.templateId = templateId, .level = level, .humanTeam = false},
                                         {door, kLane, UtilGame::getDrawOrderUnit(kLane)});
}

void TowerNest::startDie() {
    tower::setShown(m_skeleton, false);
    leaveWreck(0, 2);
    tower::explodeSpawner(tower::entryOf(kKinds, row().kind).explosion, getPosition() + Vec2{0, getHeight() / 2});
}
