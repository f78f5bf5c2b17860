// A hidden bomb that rises, faster and faster, into the first flyer above it.
#pragma once

#include "battle/towers/siege/HiddenTrap.h"

class TowerAirBomb : public HiddenTrap {
private:
    bool isTriggered(float from, float to) const override;
    void updateSprung(float dt) override;
    void playEffectAndDamage(CharacterBase& unit);

    float m_riseSpeed = 100;
};
