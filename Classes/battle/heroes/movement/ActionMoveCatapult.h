// The approach of a catapult, which rolls in until it has the field or a unit in front of it.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveCatapult : public ActionBase {
public:
    ActionMoveCatapult() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateMove(float dt);
};
