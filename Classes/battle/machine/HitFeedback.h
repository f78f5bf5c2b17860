// How the war machine and the castle show a hit: a red flash and a short shudder.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

inline constexpr engine::Color3 kHitTint{255, 100, 100};
inline constexpr float kHitFeedbackTime = 0.1f;

class HitShake {
public:
    void start(const engine::Node& node, float strength);
    /// Draws twice from the shared generator in every step of the shake but the last.
    void update(engine::Node& node, float dt);
    /// For a node that moves while it shakes.
    void moveRestBy(float dx) { m_basePosition.x += dx; }
    void cancel() { m_shakeTimer = 0; }

private:
    float m_shakeTimer = 0;
    float m_strength = 0;
    engine::Vec2 m_basePosition;
};
