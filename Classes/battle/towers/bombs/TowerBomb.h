// A mine. It shows itself when the player's side comes near, and goes off after its fuse or when it is destroyed.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    bool isArmed() const;

private:
    void startDie() override;
    void playEffectAndcheckDamage();

    float m_fuse = 0;
};
