// The stone giant: blows that reach every kind of foe, volleys of boulders, and a call for stone men while the anger
// around him burns whoever stands near.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackHrungnir : public ActionAttackHero {
public:
    ActionAttackHrungnir() : ActionAttackHero(Hero::Hrungnir) {}

    /// The guard, the impacts, the end, the volley and the aura.
    void update(float dt) override;

protected:
    void fireImpact(int impact) override;
    engine::Vec2 volleyPosition() override;

private:
    void regenUnit();
    void playSummonEffect();
    void updateMissile(float dt) { updateVolley(dt); }
    void updateAura(float dt);

    float m_auraCountdown = 0;
};
