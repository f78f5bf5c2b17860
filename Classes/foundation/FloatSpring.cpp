/*
 * Steps a spring through time: each update changes the velocity first and then moves the position
 * with the new velocity.
 */
#include "foundation/FloatSpring.h"

#include <cmath>

#include "foundation/Util.h"

void FloatSpring::init(float springK) {
    // A springK of 100 gives a damping of 2 * 10 = 20.
    init(springK, static_cast<float>(2 * std::sqrt(double{springK})));
}

void FloatSpring::init(float springK, float dampingK) {
    m_springK = springK;
    m_dampingK = dampingK;
    m_position = 0;
    m_velocity = 0;
}

void FloatSpring::update(float target, float dt) {
    m_velocity += (-m_dampingK * m_velocity - m_springK * (m_position - target)) * dt;
    if (Util::isEqual(m_velocity, 0.f)) m_velocity = 0;
    m_position += m_velocity * dt;
}
