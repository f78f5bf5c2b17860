// A tall lotus that puffs gas on a fixed rhythm.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerLotusCharmedGas : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Only its skeleton takes a tint.
    void setColor(engine::Color3 color) override;
    void releaseTower() override {}
    engine::Rect getRectLocal() const override { return {-getWidth() / 2, row().offset, getWidth(), getHeight()}; }

private:
    void playDamageEffect() override;
    void startDie() override { destroy(); }
    void destroy();
    /// One puff.
    void createMissile() const;

    float m_puffTimer = 0;
};
