// How whatever is hit shows it: a red tint and a short shudder about the place where it stood, for the war machine,
// the castle and a defending unit alike.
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
    /// A unit shudders along x alone, the war machine and the castle along both axes.
    enum class Axes { Across, Both };

    explicit HitShake(Axes axes) : m_axes(axes) {}

    /// A hit during a shake starts it again about the same resting place, so that what is hit often stays put.
    void start(const engine::Node& node, float strength);
    /// Draws from the shared generator once for each axis in every step of the shake but the last, which puts the
    /// node back at rest.
    void update(engine::Node& node, float dt);
    /// For a node that moves while it shakes.
    void moveRestBy(float dx) { m_basePosition.x += dx; }
    /// Stops the shake and puts the node back at rest.
    void end(engine::Node& node);
    /// Stops the shake wherever the node stands.
    void cancel() { m_shakeTimer = 0; }

private:
    Axes m_axes;
    float m_shakeTimer = 0;
    float m_strength = 0;
    engine::Vec2 m_basePosition;
};
