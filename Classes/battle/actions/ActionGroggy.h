// Being stunned, for as long as whoever plays this action says.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionGroggy : public ActionBase {
public:
    ActionGroggy() : ActionBase(ActionType::Groggy) {}

    void enter(int argument) override;
    void update(float dt) override;
    void exit() override;

    void setGroggyTime(float seconds) { m_timeLeft = seconds; }

private:
    float m_timeLeft = 0;
};
