// A giant plant under the roof. It sleeps until it is first destroyed, then wakes as its linked row and spits volleys.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerVanaTrigger : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    void releaseTower() override {}
    engine::Rect getRectLocal() const override { return {-getWidth() / 2, -getHeight(), getWidth(), getHeight()}; }

private:
    void playDamageEffect() override;
    void startDie() override;
    void fireDueVolley() const;

    bool m_secondLife = false;
    float m_attackTimer = 0;
};
