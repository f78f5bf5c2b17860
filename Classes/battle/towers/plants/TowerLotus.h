// A plant in the way of the war machine's shots. The mushrooms among them answer a hit with gas.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerLotus : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRect() const override { return toField({-getWidth() / 2, row().offset, getWidth(), getHeight()}); }

private:
    void playDamageEffect() override;

    float m_rearmTimer = 10;
    bool m_spent = false;
};
