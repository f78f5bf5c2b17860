// A temple, out of which a god steps when the attackers first come near.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerGodTemple : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getStandingRect(); }

private:
    void playDamageEffect() override { startColor(); }

    bool m_summoned = false;
};
