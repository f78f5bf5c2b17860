// The world serpent: venom sprayed from its mouth, a roll across the field that bounces off the enemy's base (or stops
// against Thor), and a short spin in place. Any other skill strikes at its impacts.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackJormungand : public ActionAttackHero {
public:
    ActionAttackJormungand() : ActionAttackHero(Hero::Jormungand) { jumpReset(); }

    /// The guard, the skill's motion, the end.
    void update(float dt) override;

protected:
    void setUpAfterCritical() override;
    void fireImpact(int impact) override;
    void checkEndAni() override;

private:
    enum class Spin { None, WindUp, Rolling, Bouncing };

    void jumpReset();
    void updateRoll(float dt);
    void roll(float dt);
    /// Answers whether the roll went on, rather than wait against the guardian.
    bool rollIntoGuardian(float dt, float& x);
    void waitAtTheLine(float dt);
    void hitTheBase();
    void bounce(float dt);
    void updateShortSpin(float dt);
    void updatePoison(float dt);
    void shootPoisonMissile();

    float m_poisonCountdown = 0;
    int m_shot = 0;
    float m_rollSpeed = 300;
    Spin m_spin = Spin::None;
    float m_verticalSpeed = 50;
    float m_bounceTimeUnit = 0.1f;
    float m_bounceGravity = 5;
    bool m_inAir = false;
    float m_windUpTime = 0;
    float m_rollDamageCountdown = 0;
    float m_blockWait = 0;
    float m_shortSpinTime = 0;
    float m_shortSpinCountdown = 0;
};
