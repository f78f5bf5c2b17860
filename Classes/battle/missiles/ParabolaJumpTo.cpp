/*
 * Moves a node along one or more parabolic hops, by elapsed time. init must come first, and the
 * node must outlive the steps.
 */
#include "battle/missiles/ParabolaJumpTo.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

using namespace engine;

void ParabolaJumpTo::init(Node* node, float duration, Vec2 target, float height, int jumps) {
    m_node = node;
    m_firstStep = true;
    m_elapsed = 0;
    // Keeps the division in step defined when the duration is zero.
    m_duration = std::max(duration, std::numeric_limits<float>::epsilon());
    m_start = node->getPosition();
    m_previous = m_start;
    m_delta = target - m_start;
    m_height = height;
    m_jumps = jumps;
}

void ParabolaJumpTo::step(float dt) {
    if (!m_node) return;
    if (!m_firstStep) m_elapsed += dt;
    m_firstStep = false;
    update(std::clamp(m_elapsed / m_duration, 0.0f, 1.0f));
}

void ParabolaJumpTo::update(float progress) {
    const float hop = std::fmod(progress * static_cast<float>(m_jumps), 1.0f);
    m_start += m_node->getPosition() - m_previous;  // A move from outside carries the arc along.
    // At hop 0.5 the added height is 4 * m_height * 0.25, exactly m_height; at 0 it vanishes.
    m_previous = m_start + Vec2{m_delta.x * progress, m_delta.y * progress + 4 * m_height * hop * (1 - hop)};
    m_node->setPosition(m_previous);
}
