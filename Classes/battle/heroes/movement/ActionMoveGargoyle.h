// The flight of a gargoyle, which keeps at its attack range from the front line, turning back when it overshoots.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveGargoyle : public ActionBase {
public:
    ActionMoveGargoyle() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateMove(float dt);
    void keepAtRange();
    void face(bool right);

    bool m_returning = false;
    float m_returnX = 0;
};
