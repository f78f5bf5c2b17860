// The moon goddess's attack: a blow that leaves an aura on her side, moonlight that bursts where the foe stands, and a
// new moon that blesses her whole side.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackElune : public ActionAttackHero {
public:
    ActionAttackElune() : ActionAttackHero(Hero::Elune) {}

protected:
    void fireImpact(int impact) override;

private:
    void doSkillMoonlight();
    void doSkillNewMoon();
};
