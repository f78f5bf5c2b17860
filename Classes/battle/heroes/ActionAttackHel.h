// The queen of the dead: fire that runs along the ground in bursts, a charm that turns the weakest foes to her side,
// the dead called up from the ground, and a blow that falls on every foe at once.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackHel : public ActionAttackHero {
public:
    ActionAttackHel() : ActionAttackHero(Hero::Hel) {}

    /// The guard, the fire bursts, the impacts, the end.
    void update(float dt) override;

    /// The order of the charm: the lowest grade first.
    static bool compareCharacterGrade(const CharacterBase* a, const CharacterBase* b);

protected:
    void drawSkill() override;
    void setUpBeforeCritical() override;
    void fireImpact(int impact) override;

private:
    using ActionBase::checkDamageByHumanCharacter;
    using ActionBase::checkDamageByUndeadCharacter;

    void attackAttraction();
    void attackFire();
    void resetFireAttack();
    void updateFireAttack(float dt);
    void attackRegen();
    void attackCounter();
    /// A burst of fire on the foes within its reach of the point; at most two of them.
    void checkDamageByHumanCharacter(engine::Vec2 point);
    void checkDamageByUndeadCharacter(engine::Vec2 point);
    void burnAt(engine::Vec2 point, bool humanVictims);
    /// The counter's blow on one unit: its power drawn for it alone.
    DamageData rollCounter(const CharacterBase& victim);

    void playEmblem1Effect();
    void playEmblem2Effect();
    void playCounterEffect();
    void playCounterEmblemEffect();
    void playFireEffect(engine::Vec2 point, float scale);
    void playScreenSparkle();

    float m_fireRemaining = 0;
    float m_fireCountdown = 0;
    int m_burst = 0;
    int m_attractionLimit = 0;
};
