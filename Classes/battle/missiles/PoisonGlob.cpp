/*
 * Gives poison missiles their animated picture, their flight step and their splash. A subclass
 * sets m_velocity before it calls fly, and can override playPoisonBreak to change the splash.
 */
#include "battle/missiles/PoisonGlob.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"

using namespace engine;
using namespace missile;

namespace {
// The glob is drawn at a slant.
constexpr float kSlantFacingRight = 55;
constexpr float kSlantFacingLeft = 125;
}  // namespace

void PoisonGlob::createGlobSprite() {
    createSprite(m_faceRight);
    if (!m_sprite) return;
    m_sprite->runAction(
        act::repeatForever(act::animate(AnimationResourceManager::sharedInstance()->getGargoylePoison())));
}

void PoisonGlob::fly(float dt) {
    beginStep(dt);
    setPosition(m_prePos + m_velocity * dt);
    // Taking off the drawn slant lines the picture up with its path: facing right, a heading of 55
    // needs no turn.
    setPictureRotation(headingOf(m_velocity) - (m_faceRight ? kSlantFacingRight : kSlantFacingLeft));
}

bool PoisonGlob::playImpactEffect() {
    playPoisonBreak(getPosition());
    return true;
}

void PoisonGlob::playPoisonBreak(Vec2 at) const {
    if (auto* effects = BattleEffects::current()) effects->playPoisonBreakEffect(at);
}
