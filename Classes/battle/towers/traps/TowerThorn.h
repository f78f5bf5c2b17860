// Thorns that spring from the ground on a rhythm, or a cactus that lashes out once in every sway.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerThorn : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    void startDie() override;
    /// The cactus's burst as it dies.
    void playEffectExplosion();
    void checkDamage();
    /// The thorns spring up once.
    void playAni();

    float m_strikeTimer = 0;
    float m_previousAniTime = 0;
};
