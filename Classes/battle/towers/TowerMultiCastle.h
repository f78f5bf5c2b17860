// The castle behind a besieged base. It cannot be attacked, and falls in the finale of a won siege.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerMultiCastle : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void destroy();

private:
    void startDie() override { destroy(); }

    engine::Sprite* m_ruin = nullptr;
};
