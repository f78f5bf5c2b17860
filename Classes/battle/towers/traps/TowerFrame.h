// A flame vent. Every few seconds fire falls on it, and it burns the player's units that stand over it.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerFrame : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    static constexpr float kCycleTime = 5;

    void updateCheckDamage(float dt);
    /// Burns at the vent.
    void checkDamage() const;
    void checkDamageByHumanCharacter(engine::Vec2 point) const;

    RigAniNode* m_drop = nullptr;
    float m_cycleTimer = kCycleTime;
    float m_burnTime = 0;
    float m_hitTimer = 0;
};
