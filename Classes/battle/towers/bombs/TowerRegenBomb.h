// A bomb on a stand. It goes off when it is destroyed, and always grows back.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerRegenBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    void startDie() override { startRegen(); }
    /// It goes off, and begins to grow back.
    void startRegen();

    float m_regrowthTime = 0;
};
