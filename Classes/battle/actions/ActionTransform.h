// A unit's stronger form, which lasts as long as its first passive skill says.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionTransform : public ActionBase {
public:
    ActionTransform() : ActionBase(ActionType::Transform) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void checkEndAni();
    void expire();

    float m_timeLeft = 0;
};
