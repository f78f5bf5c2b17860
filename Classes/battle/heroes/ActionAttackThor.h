// Thor's attack: thunder that falls around his hammer before and after the blow, a storm that strikes again and again
// between the two impacts of its animation, and a bolt that also reaches flyers.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackThor : public ActionAttackHero {
public:
    ActionAttackThor() : ActionAttackHero(Hero::Thor) {}

    void update(float dt) override;

protected:
    void startSkill() override;

private:
    void updateStorm(float dt);
    void updateBlows();
    /// A point at Thor, `ahead` further in the way he looks and `up` higher.
    engine::Vec2 pointAt(float ahead, float up = 0) const;
    void playShake();
    void playThunderEffect(engine::Vec2 point);
    /// Draws once, in the battle scene.
    void playAttackEffect(engine::Vec2 point, HitKind kind, float scale);
    void startSparkle();
    void strikeFlyers(float reach);

    float m_stormCountdown = 0;
};
