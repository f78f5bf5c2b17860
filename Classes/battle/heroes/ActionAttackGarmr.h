// The wolf's attack: every blow reaches the enemies, the towers and the enemy's base alike.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackGarmr : public ActionAttackHero {
public:
    ActionAttackGarmr() : ActionAttackHero(Hero::Garmr) {}

protected:
    void fireImpact(int impact) override;
};
