#include "battle/machine/HitFeedback.h"

#include "battle/machine/Timers.h"
#include "engine/scene/Node.h"

using namespace engine;

void HitShake::start(const Node& node, float strength) {
    // A second hit must not take a shaken place for the resting one, or the node would wander.
    if (!timers::isRunning(m_timeLeft)) m_rest = node.getPosition();
    m_timeLeft = kHitFeedbackTime;
    m_strength = strength;
}

void HitShake::update(Node& node, float dt) {
    if (!timers::isRunning(m_timeLeft)) return;
    if (timers::runsOut(m_timeLeft, dt)) {
        node.setPosition(m_rest);
        return;
    }
    const float x = Util::getRandomFloatMinus1_1();
    const float y = Util::getRandomFloatMinus1_1();
    node.setPosition(m_rest + Vec2{x, y} * m_strength);
}
