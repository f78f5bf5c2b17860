// The hub of a blade trap. It makes the two blades that circle it, and takes them along when it is destroyed.
#pragma once

#include <array>

#include "battle/towers/TowerBase.h"

class TowerAsgardTrapEntity : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;

private:
    void playDamageEffect() override { playWallDamageEffect(); }
    void startDie() override;
    /// Answers its unique index.
    int createBlade(float angle) const;

    std::array<int, 2> m_bladeIndexes{};
};
