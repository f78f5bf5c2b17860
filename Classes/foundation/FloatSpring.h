// A damped spring that pulls one value toward a target. It moves the battle camera.
#pragma once

class FloatSpring {
public:
    virtual ~FloatSpring() = default;

    /// Critically damped: the fastest approach that does not overshoot.
    void init(float springK);
    /// Leaves the spring at rest at 0.
    void init(float springK, float dampingK);
    void update(float target, float dt);

    float getPosition() const { return m_position; }
    void setPosition(float position) { m_position = position; }
    float getVelocity() const { return m_velocity; }
    void setVelocity(float velocity) { m_velocity = velocity; }
    float getSpringK() const { return m_springK; }
    void setSpringK(float springK) { m_springK = springK; }
    float getDampingK() const { return m_dampingK; }
    void setDampingK(float dampingK) { m_dampingK = dampingK; }

private:
    float m_position = 0;
    float m_velocity = 0;
    float m_springK = 0;
    float m_dampingK = 0;
};
