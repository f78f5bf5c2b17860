// A mire fed by a plant that hangs over it. With the plant shot down it dries up, and stays on the field.
#pragma once

#include "battle/towers/hazards/GroundHazard.h"

class TowerCienaga : public GroundHazard {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override;
    /// Dried up, it counts as invincible.
    virtual bool isSuper() const { return m_spent; }

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;

    engine::Sprite* m_driedGround = nullptr;
    engine::Sprite* m_wiltedPlant = nullptr;  // Built with the others and kept hidden; no step shows it.
    float m_dryingTime = 0;
    bool m_spent = false;
};
