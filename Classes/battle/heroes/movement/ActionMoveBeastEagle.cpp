/*
 * Keeps the eagle at its rider's head and runs one of three states: dying, reappearing, or waiting
 * for the next shot. Dying is tested first and so overrides the others. m_attackTimer counts down
 * while the eagle is hidden but up while it waits, so it must be back at zero when one state gives
 * way to the other.
 */
#include "battle/heroes/movement/ActionMoveBeastEagle.h"

#include "battle/actions/ActionRules.h"

using namespace actions;
using engine::Vec2;

namespace {

constexpr float kFadeSpeed = 250;
constexpr float kOpaque = 255;
constexpr float kHiddenTime = 0.5f;
constexpr Vec2 kPerch{25, 25};  // Behind the rider's head.

}  // namespace

void ActionMoveBeastEagle::enter(int) {
    if (!m_owner) return;
    m_attackDelay = m_owner->calculateFinalAttackDelay();
    m_attackTimer = 0;
    m_owner->playAni(AniType::Stand);
}

void ActionMoveBeastEagle::update(float dt) {
    if (!m_owner) return;
    followRider();
    if (!m_owner->isInGame()) return;

    if (m_dying) {
        m_opacity -= kFadeSpeed * dt;
        if (Util::isBelow(m_opacity, 0.0f)) {
            m_opacity = 0;
            m_owner->setOpacity(0);
        }
    } else if (m_reappearing) {
        if (Util::isOver(m_attackTimer, 0.0f)) {
            m_attackTimer = std::max(m_attackTimer - dt, 0.0f);
            return;
        }
        // Counting to 255 at 250 a second takes about 1.02 seconds, so the eagle is back some 1.5
        // seconds after hide().
        m_opacity += kFadeSpeed * dt;
        if (Util::isAbove(m_opacity, kOpaque)) {
            m_owner->setOpacity(static_cast<int>(kOpaque));
            m_reappearing = false;
            m_attackTimer = 0;
        }
    } else {
        m_attackTimer += dt;
        if (Util::isAbove(m_attackTimer, m_attackDelay)) {
            // Held at the full delay, so chooseAction() is tried again on each update until the
            // eagle leaves this action.
            m_attackTimer = m_attackDelay;
            chooseAction();
        }
    }
}

void ActionMoveBeastEagle::followRider() {
    const CharacterBase* rider = m_owner->getParentCharacter();
    if (!rider) return;
    const bool right = rider->isFaceRight();
    if (m_owner->isFaceRight() != right) m_owner->setFaceRight(right);
    // The offset is mirrored with the facing: for a head at x 200 the eagle sits at 175 facing
    // right, 225 facing left.
    m_owner->setPosition(rider->getRigBoneLocalPos("head") + Vec2{right ? -kPerch.x : kPerch.x, kPerch.y});
}

void ActionMoveBeastEagle::die() {
    m_dying = true;
    m_opacity = static_cast<float>(m_owner->getOpacity());
}

void ActionMoveBeastEagle::hide() {
    m_reappearing = true;
    m_opacity = 0;
    m_owner->setOpacity(0);
    m_attackTimer = kHiddenTime;
}
