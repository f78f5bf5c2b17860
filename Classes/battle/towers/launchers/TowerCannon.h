// A stage's cannon tower, which also takes aim at the other side's towers.
#pragma once

#include <optional>

#include "battle/towers/launchers/StageLauncher.h"

class TowerCannon : public StageLauncher {
public:
    void setCannonRotationSpeed(float speed) { setRotationSpeed(speed); }

private:
    float getMuzzleLength() const override { return row().kind >= 1 && row().kind <= 4 ? 45 : 40; }
    std::optional<float> findTargetX() const override;
    float getOffsetSide() const override { return m_humanTeam ? 1 : -1; }
    void setBreakPos(engine::Vec2 position) override { m_breakPos = position - engine::Vec2{0, 3}; }
};
