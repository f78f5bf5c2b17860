// The control building of a base, which is on guard until the attackers first come within its range.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerControl : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getStandingRect(); }
    void attackProtectGod() { m_guarding = false; }

private:
    void playDamageEffect() override;
    void setBreakPos(engine::Vec2 position) override { m_breakPos = position + engine::Vec2{0, 10}; }

    bool m_guarding = true;
};
