// The attack of every unit that has none of its own: it picks a skill, plays it, and at each impact of the animation
// strikes, fires or summons.
#pragma once

#include "battle/actions/ActionSkillBase.h"

class BattleEffects;

class ActionAttack : public ActionSkillBase {
public:
    void enter(int argument) override;
    void update(float dt) override;
    void exit() override;

private:
    /// A series of shots or rocks that is spread over a time.
    struct Bundle {
        float timeLeft = 0;
        float countdown = 0;
        int counter = 0;
    };

    void chooseSkill(int argument);
    bool chooseRushSkill();
    void rollSkill();
    bool hasTargetInWindow() const;
    void checkImpactTime();
    void fireImpact(int impact);
    void checkEndAni();
    void endRusalkaSkill();
    void continueLoop(bool againstAir);
    bool isInAttackRangeEnemy() const;
    bool isInAttackRangeAirEnemy();

    // ActionAttack_Missiles.cpp
    void shootMissile(int impact);
    MissileBase* shoot(engine::Vec2 position);
    MissileBase* shoot();
    void shootSingle();
    void throwRogueDaggers();
    void shootArcherDownArrow();
    void shootArcherMultiShot();
    void shootDragonArcherSkill(int impact);
    void shootGargoylePoison();
    void shootSpititGoldLuneStone(int impact);
    void shootLavaBeholderFireSpore(int impact);
    void shootEntPlantSpore();
    void lobSpore(engine::Vec2 offset, float overshoot, float arc);
    void startBundleMissile();
    /// Counts the bundle down, and answers whether its next shot is due.
    bool isBundleShotDue(float dt, float interval);
    void updateBundleMissile(float dt);
    void shootArcherArrowRain();
    void shootSkeletonBombRain();
    void shootSkeletonRapidBullet();
    void shootRain();
    void endBundleMissile() { m_bundle = {}; }
    /// It may run `grace` seconds longer than its shots should take.
    void startBurst(int shootType, int count, float grace = 0);
    void updateMissile(float dt);
    engine::Vec2 nextBurstPosition() const;
    void resetMissile() { m_burst = {}; }

    // ActionAttack_Effects.cpp
    void playClassEffect(int impact);
    void playDarkWarriorBottomEffect() const;
    void playWarlordDownAttackEffect() const;
    void playSpiderPoisonEffect(engine::Vec2 offset);
    void playFireSpiderFireEffect(engine::Vec2 offset, float scale) const;
    void playYetiIceStorm(engine::Vec2 offset, float scale) const;
    void playEvilGargoyleFire(engine::Vec2 offset, float angle, float scale) const;
    void playGoldGargoyleThunder(engine::Vec2 offset, float angle, float scale) const;
    void playEvilDeathKnightFireAttack(engine::Vec2 offset, float angle, float scale) const;
    void playGoldDeathKnightThunder(engine::Vec2 offset, bool humanSide, float scale) const;
    void playLavaBeholderFireEffect() const;
    void playRogueExplosion() const;
    void playLamiaPoisonEffect() const;
    void playDragonGolemFireEffect() const;
    void startCyclopsRockEffect();
    void updateCyclopsRockEffect(float dt);
    void playCyclopsRockEffect() const;
    void spawnEntBee();
    void updateMove(float dt);
    void updateMoveSkill(float dt);
    void landRusalkaWarrior();
    void createSkillAppearanceRig();
    void updateSkillAppearanceRig(float dt);
    void releaseSkillAppearanceRig();
    bool showsAppearanceRig() const;

    Bundle m_bundle;
    MissileBurst m_burst;
};
