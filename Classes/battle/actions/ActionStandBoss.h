// The stand of Jormungand and Hel: frenzy halves their wait, and they have neither a victory pose nor timed skills.
#pragma once

#include "battle/actions/ActionStand.h"

class ActionStandBoss : public ActionStand {
public:
    void enter(int argument) override;
    void update(float dt) override;
};
