// Being thrown into the sky, held there, and dashed to the ground.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionLevitation : public ActionBase {
public:
    ActionLevitation() : ActionBase(ActionType::Levitation) {}

    void enter(int argument) override;
    void update(float dt) override;

    /// Taken on landing.
    void setDamage(int damage) { m_damage = damage; }

private:
    enum class Phase { Rising, Falling, Landed };

    void rise(float dt);
    void fall(float dt);
    void land();

    Phase m_phase = Phase::Rising;
    float m_holdTime = 0;
    float m_speed = 0;
    int m_damage = 0;
};
