// A guardian of the base: it patrols around its post while all is quiet, and otherwise flies to meet the attackers.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveProtectGod : public ActionBase {
public:
    ActionMoveProtectGod() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void patrol(float dt);
    void sally(float dt);
};
