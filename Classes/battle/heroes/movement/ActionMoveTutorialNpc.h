// A guide of the lessons walking off the field, where it is gone.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveTutorialNpc : public ActionBase {
public:
    ActionMoveTutorialNpc() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateMove(float dt);
};
