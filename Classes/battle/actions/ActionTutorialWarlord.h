// The scripted walk of the tutorial's warlord, whose arrival moves the tutorial on.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionTutorialWarlord : public ActionBase {
public:
    ActionTutorialWarlord() : ActionBase(ActionType::TutorialWarlord) {}

    void enter(int argument) override;
    void update(float dt) override;

    /// 0 is none.
    void setDestX(float x) { m_destX = x; }

private:
    void updateMove(float dt);

    float m_destX = 0;
};
