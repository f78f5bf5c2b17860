// The attack of a beast archer's eagle: it launches one missile and flies on.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionAttackBeastEagle : public ActionBase {
public:
    ActionAttackBeastEagle() : ActionBase(ActionType::Attack) {}

    void enter(int argument) override;
    void update(float) override {}
};
