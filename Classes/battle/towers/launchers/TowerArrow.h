// A stage's arrow tower. A scripted battle can have it hold its fire.
#pragma once

#include "battle/towers/launchers/StageLauncher.h"

class TowerArrow : public StageLauncher {
public:
    void setArrowRotationSpeed(float speed) { setRotationSpeed(speed); }

private:
    float getMuzzleLength() const override { return row().kind == 1 ? 30 : 35; }
    bool holdsFire() const override { return !isAttack(); }
};
