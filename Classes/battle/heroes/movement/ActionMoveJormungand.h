// The crawl of the world serpent, which pulls itself forward only between the two beats of its crawl.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveJormungand : public ActionBase {
public:
    ActionMoveJormungand() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateMove(float dt);
};
