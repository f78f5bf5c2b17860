// An Einherjar warrior that stands its ground and strikes at every impact of its pose.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionTotem : public ActionBase {
public:
    ActionTotem() : ActionBase(ActionType::Totem) {}

    void enter(int argument) override;
    void update(float dt) override;
};
