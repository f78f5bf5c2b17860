/*
 * Plays the upgrade show as a chain of skeletons driven from update(). start() adds the whirl,
 * whose clock brings in the old figure, the circle and the flash; the flash's end starts the
 * light, and the light's end closes the show. The owner follows along through the hooks and calls
 * showNewForm() to swap the figure.
 */
#include "scenes/units/growth/UnitUpgradeEffect.h"

#include "engine/render/SpriteFrameCache.h"
#include "rig/RigAniNode.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr const char* kUpgradeSheet = "effect/hero_upgrade_1.plist";
constexpr const char* kFigureBone = "character";

}  // namespace

void UnitUpgradeEffect::start(Node* stage, Vec2 centre, int oldCharacterId, const Layers& layers, Hooks hooks) {
    m_stage = stage;
    m_centre = centre;
    m_layers = layers;
    m_hooks = std::move(hooks);
    m_oldCharacterId = oldCharacterId;
    SpriteFrameCache::get().addSheet(kUpgradeSheet);
    m_upgrade = addSkeleton("hero_upgrade", "attack", centre, layers.upgrade);
}

RigAniNode* UnitUpgradeEffect::addSkeleton(const char* name, const char* animation, Vec2 at, int z) {
    return kit::skeleton(m_stage, name, {.animation = animation, .at = at, .z = z});
}

void UnitUpgradeEffect::addFigure(int characterId) {
    if (m_figure) m_figure->removeFromParent();
    m_figure = m_stage->addChild(make<UnitFigure>(characterId), m_layers.figure);
    // The bone's place is relative to the skeleton, so the skeleton's own position is added to get
    // a place on the stage.
    if (m_upgrade) m_figure->setPosition(m_upgrade->getPosition() + m_upgrade->getBonePos(kFigureBone));
}

Vec2 UnitUpgradeEffect::figureCentre() const {
    if (!m_figure) return m_centre;
    return m_figure->getPosition() + Vec2{0, m_figure->getUnitHeight() * m_figure->getScale() / 2};
}

void UnitUpgradeEffect::update(float dt) {
    if (!m_stage) return;
    if (m_upgrade) {
        // The clock moves before the marks are tested, or they would be compared with the step of
        // the frame before.
        m_upgrade->update(dt);
        // Each mark lies between the previous time and this one in exactly one frame, however long the step.
        if (m_upgrade->isCheckImpackTime(kFigureJoins)) {
            addFigure(m_oldCharacterId);
            if (m_hooks.onFigureJoined) m_hooks.onFigureJoined();
        }
        if (m_upgrade->isCheckImpackTime(kCircleStarts))
            m_circle = addSkeleton("hero_up_circle", "circle", figureCentre(), m_layers.circle);
        if (m_upgrade->isCheckImpackTime(kFlashStarts))
            m_white = addSkeleton("hero_up_white", "white", m_centre, m_layers.white);
        if (m_figure) m_figure->setPosition(m_upgrade->getPosition() + m_upgrade->getBonePos(kFigureBone));
        if (m_circle) m_circle->update(dt);
        if (m_white) m_white->update(dt);
    }

    if (m_white && m_white->isEndAni()) {
        removeAndClear(m_circle);
        // Emptying m_white makes the test above fail from the next frame on, so the light is added
        // and the hook run once.
        removeAndClear(m_white);
        m_light = addSkeleton("hero_up_light", "light", m_centre, m_layers.light);
        if (m_hooks.onFlashEnded) m_hooks.onFlashEnded();
    }

    if (m_light) {
        m_light->update(dt);
        if (m_light->isEndAni() && !m_lightEnded) {
            m_lightEnded = true;
            if (m_hooks.onLightEnded) m_hooks.onLightEnded();
        }
    }
}

void UnitUpgradeEffect::showNewForm(int characterId) {
    // Needs start() to have run, since addFigure puts the figure on m_stage; it also removes the
    // old figure first.
    addFigure(characterId);
    m_figure->cheer();
}
