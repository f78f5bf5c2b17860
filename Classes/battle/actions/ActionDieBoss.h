// The death of a stage's boss, which wins the battle once it has been shown.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionDieBoss : public ActionBase {
public:
    ActionDieBoss() : ActionBase(ActionType::Die) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void celebrate();

    bool m_fades = false;
    bool m_faded = false;
};
