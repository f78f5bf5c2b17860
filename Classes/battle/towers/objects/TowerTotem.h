// A battle flag, which helps its side and hinders the other, or a warlord's chair, which helps twice over. Both last
// for as long as their maker says.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerTotem : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void releaseTower() override;
    void update(float dt) override;

private:
    void updateDuration(float dt) override;
    void playDamageEffect() override;
    void startDie() override;
    void createSkeletonResourceData();
    void createAura();
    void addBuffs() const;

    engine::WeakPtr<engine::Sprite> m_aura;  // Lies on the ground layer.
};
