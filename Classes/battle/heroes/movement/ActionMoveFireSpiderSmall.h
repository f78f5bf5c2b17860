// The run of a small fire spider, which charges the first in its way and bursts on it.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveFireSpiderSmall : public ActionBase {
public:
    ActionMoveFireSpiderSmall() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void walk(float dt);
    void charge(float dt);
    void playBombEffect(engine::Vec2 point);

    bool m_charging = false;
    engine::Vec2 m_chargeVelocity;
};
