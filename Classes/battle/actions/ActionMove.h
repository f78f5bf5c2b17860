// The ordinary walk, which looks for a target in every step.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMove : public ActionBase {
public:
    ActionMove() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;
    bool canAction() override;

protected:
    /// One step ahead. A unit that leaves the field comes back at its other end.
    void updateMove(float dt);

private:
    void updateSnowTrail(float dt);

    float m_passiveTime = 0;
};
