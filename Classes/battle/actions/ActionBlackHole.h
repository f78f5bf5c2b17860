// Being dragged, ever faster, toward a point on the ground.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionBlackHole : public ActionBase {
public:
    ActionBlackHole() : ActionBase(ActionType::BlackHole) {}

    void enter(int argument) override;
    void update(float dt) override;

    void setInfo(float seconds, engine::Vec2 center, float speed, float acceleration);

private:
    float m_timeLeft = 0;
    engine::Vec2 m_center;
    float m_speed = 0;
    float m_acceleration = 0;
};
