// A fire insect that spits from the top of its nest. Its wreck stays on the field.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerInsect : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override;

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;

    float m_shotTimer = 0;
};
