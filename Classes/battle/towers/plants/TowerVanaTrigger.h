// A giant plant under the roof. It sleeps until it is first destroyed, then wakes as its linked row and spits volleys.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerVanaTrigger : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Only its skeleton takes a tint.
    void setColor(engine::Color3 color) override;
    void releaseTower() override {}
    engine::Rect getRectLocal() const override { return {-getWidth() / 2, -getHeight(), getWidth(), getHeight()}; }

private:
    void playDamageEffect() override;
    void startDie() override { destroy(); }
    /// The end of a life: the first wakes it, the second removes it.
    void destroy();
    void fireDueVolley() const;
    /// Volley 1, 2 or 3.
    void createMissile(int volley) const;

    bool m_secondLife = false;
    float m_attackTimer = 0;
};
