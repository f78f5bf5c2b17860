// The troll king's attack: smashing blows, a roar that opens a portal from which a cyclops steps out, and three bombs
// thrown ever further. A skill of any other class does nothing.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackTroll : public ActionAttackHero {
public:
    ActionAttackTroll() : ActionAttackHero(Hero::Troll) {}

    void update(float dt) override;

private:
    void fireImpactsByClass();
    void updateAppearance(const AniTemplate& animation);
    // The three smashing blows, which land alike.
    void updateAttack1(const AniTemplate& animation) { strikeAtFirstImpact(animation); }
    void updateAttack2(const AniTemplate& animation) { strikeAtFirstImpact(animation); }
    void updateAttack3(const AniTemplate& animation) { strikeAtFirstImpact(animation); }
    void strikeAtFirstImpact(const AniTemplate& animation);
    void updateProvoke(const AniTemplate& animation);
    void updateThrowBombs(const AniTemplate& animation);
    /// Where the cyclops will stand: ahead of him, but never inside the enemy's base or the stage's boss.
    engine::Vec2 provokeSpot() const;
    void regenCyclops(engine::Vec2 point);
    void playShake();

    engine::Vec2 m_provokeSpot;
};
