// Shows one of the unit's skills, picked at random, on a screen outside the battle.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionPrivew : public ActionBase {
public:
    ActionPrivew() : ActionBase(ActionType::Preview) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    bool showSkill(int slot);
};
