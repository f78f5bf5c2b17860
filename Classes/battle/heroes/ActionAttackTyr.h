// Tyr's attack. He weighs his skills by how far the enemy is: the first slot for a distant one, a middle one for a near
// one, and now and then the last. His tremor shakes the ground before him and behind him in three waves.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackTyr : public ActionAttackHero {
public:
    ActionAttackTyr() : ActionAttackHero(Hero::Tyr) {}

    void update(float dt) override;

protected:
    /// Keeps the skill of the previous attack when his own rule picks none.
    void chooseSkill(int argument) override;
    void drawSkill() override;
    void fireImpact(int impact) override;

private:
    void updateTremor();
    void playTyrGroundEffect(engine::Vec2 point);
};
