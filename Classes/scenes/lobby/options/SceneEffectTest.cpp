/*
 * Lends the shared CharacterManager a layer of this scene and drives that manager from its own
 * update, so units act here without a battle around them. The manager keeps the units while their
 * nodes hang in the layer, so initScene has to hand the layer over before anything is spawned, and
 * releaseScene takes it back. Nothing appears by itself: createUndeadUnitOne and process are
 * called from outside, after setClassFilter.
 */
#include "scenes/lobby/options/SceneEffectTest.h"

#include "battle/session/GameManager.h"
#include "battle/session/GameState.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/core/Director.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Util.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr int kTargetUnit = 110201101;
constexpr double kTargetHp = 100'000'000;
constexpr float kSpread = 200;
constexpr int kHeroType = 1;
constexpr int kHighestClass = 6;
constexpr int kLanes = 4;
constexpr int kFirstDrawOrder = 57;

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

}  // namespace

SceneEffectTest::SceneEffectTest() {
    setType(SceneType::Game);
}

void SceneEffectTest::initScene() {
    // Whoever wires the bench in may have built it under another type.
    setType(SceneType::Game);
    m_size = winSize();
    m_unitLayer = kit::group(this);
    AnimationResourceManager::sharedInstance()->initAnimation();
    units().setCharacterLayer(m_unitLayer);
    GameManager::sharedGameManager()->setGameState(GameState::Play);
}

// The bench's units go with its layer, so the battlefield's manager lets go of them too: the next battle would
// otherwise start by releasing what is already gone.
void SceneEffectTest::releaseScene() {
    SceneBase::releaseScene();
    units().reset();
    units().setCharacterLayer(nullptr);
}

void SceneEffectTest::update(float dt) {
    SceneBase::update(dt);
    units().update(dt);
}

void SceneEffectTest::createUndeadUnitOne() {
    // While an undead unit is still listed, a repeated call adds nothing.
    if (!units().getUndeadCharacters().empty()) return;
    CharacterBase* target = units().createUndead(kTargetUnit, 1);
    if (!target) return;
    target->setPosition(m_size.width / 2 + kSpread, m_size.height / 2);
    target->setHP(kTargetHp);
}

void SceneEffectTest::process() {
    // Drawn once per call, so the heroes of one call share a lane and a draw order; lane 2, for
    // instance, gives 2 * 2 + 57 = 61.
    const int lane = Util::getRandom(kLanes);
    for (const auto& [id, hero] : TemplateManager::sharedTemplateManager()->getCharacterTemplates()) {
        if (hero->type != kHeroType) continue;
        // A filter of 8 takes classes up to 6, a filter of 3 takes class 3 alone.
        const bool wanted =
            m_classFilter == kAllClasses ? hero->class_ <= kHighestClass : hero->class_ == m_classFilter;
        if (!wanted) continue;
        const UnitPlacement placement{.position = {0, CharacterManager::getLineHeight(lane)},
                                      .lane = lane,
                                      .drawOrder = 2 * lane + kFirstDrawOrder};
        if (CharacterBase* unit = units().createHuman(id, 1, 0, placement)) {
            // This replaces the placement's position, so the heroes stand on one spot, 400 units
            // left of the target; the placement still decides lane and draw order.
            unit->setPosition(m_size.width / 2 - kSpread, m_size.height / 2);
        }
    }
}
