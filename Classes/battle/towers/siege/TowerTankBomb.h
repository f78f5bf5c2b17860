// A hidden bomb that only the war machine sets off, and that only hurts it.
#pragma once

#include "battle/towers/siege/HiddenTrap.h"

class TowerTankBomb : public HiddenTrap {
private:
    bool isTriggered(float from, float to) const override;
    void spring() override { m_fuse = row().regen_time; }
    void updateSprung(float dt) override;

    float m_fuse = 0;
};
