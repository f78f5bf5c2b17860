// The fall of a unit that enters the battle from the sky.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionDrop : public ActionBase {
public:
    ActionDrop() : ActionBase(ActionType::Drop) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    float m_speed = 0;
};
