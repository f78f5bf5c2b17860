#include "battle/effects/HitShake.h"

#include "engine/scene/Node.h"
#include "foundation/Timers.h"

using namespace engine;

void HitShake::start(const Node& node, float strength) {
    // A second hit must not take a shaken place for the resting one, or the node would wander.
    if (!timers::isRunning(m_shakeTimer)) m_basePosition = node.getPosition();
    m_shakeTimer = kHitFeedbackTime;
    m_strength = strength;
}

void HitShake::end(Node& node) {
    m_shakeTimer = 0;
    node.setPosition(m_basePosition);
}

void HitShake::update(Node& node, float dt) {
    if (!timers::isRunning(m_shakeTimer)) return;
    if (timers::runsOut(m_shakeTimer, dt)) return end(node);
    const float x = Util::getRandomFloatMinus1_1();
    const float y = m_axes == Axes::Both ? Util::getRandomFloatMinus1_1() : 0.f;
    node.setPosition(m_basePosition + Vec2{x, y} * m_strength);
}
