// An egg, a gate or a rune on the ground, out of which enemies walk.
#pragma once

#include "battle/towers/spawners/Spawner.h"

class TowerNest : public Spawner {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Its skeleton flashes with it.
    void setColor(engine::Color3 color) override { tintWithSkeleton(color); }

private:
    void createUndeadUnit(int templateId, int level) override;
    void startDie() override;
    void updateSpiritGoldEmblemOpacity(float dt);

    engine::Sprite* m_emblem = nullptr;
    float m_emblemOpacity = engine::kOpaque;
    bool m_emblemDimming = false;
};
