// A hidden rune that casts its skill, a rain of missiles, on whoever comes near.
#pragma once

#include "battle/towers/siege/HiddenTrap.h"

class TowerSpell : public HiddenTrap {
private:
    bool isTriggered(float from, float to) const override;
    void spring() override;
    void updateSprung(float dt) override;
    void startSkill();
    void updateSkill(float dt);

    const SkillTemplate* m_skill = nullptr;
    float m_startDelay = 0;
    float m_timeLeft = 0;
    float m_shotTimer = 0;
};
