// Surt's attack: a great fire of his sword that reaches every kind of enemy, and volleys of fireballs that march away
// from him.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionATtackSurt : public ActionAttackHero {
public:
    ActionATtackSurt() : ActionAttackHero(Hero::Surt) {}

    /// The guard, the impacts, the end, the volley.
    void update(float dt) override;

protected:
    void fireImpact(int impact) override;
    engine::Vec2 volleyPosition() override;

private:
    /// The strike on every kind of enemy, as far as the fire's scope beyond his front.
    void checkDamageSkill3(int impact);
    void playSurtBigFire(engine::Vec2 offset, float scale);
};
