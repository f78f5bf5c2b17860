// A building site, which stands in the command centre until sieges are open.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerMultiConstructionBuilding : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    engine::Rect getRect() const override { return toField(getStandingRect()); }
};
