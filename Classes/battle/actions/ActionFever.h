// A short power-up pose, which leaves the unit with the fever buff and ready to strike.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionFever : public ActionBase {
public:
    ActionFever() : ActionBase(ActionType::Fever) {}

    void enter(int argument) override;
    void update(float dt) override;
    void exit() override;
};
