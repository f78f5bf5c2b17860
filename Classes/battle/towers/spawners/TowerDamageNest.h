// A nest above the ground, out of which enemies drop or march.
#pragma once

#include "battle/towers/spawners/Spawner.h"

class TowerDamageNest : public Spawner {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getHangingRect(); }

private:
    void createUndeadUnit(int templateId, int level) override;
    void startDie() override;
};
