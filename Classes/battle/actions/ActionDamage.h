// Being knocked back: the unit slides until it hits the ground, then stands up.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionDamage : public ActionBase {
public:
    ActionDamage() : ActionBase(ActionType::Damage) {}

    void enter(int argument) override;
    void update(float dt) override;
    bool canAction() override;

private:
    float m_speed = 0;
};
