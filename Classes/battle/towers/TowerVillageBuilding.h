// A building of the village, drawn as an animated skeleton.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerVillageBuilding : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    engine::Rect getRect() const override { return toField(getStandingRect()); }
    engine::Rect getTouchRect() const override;

    using TowerBase::isEndAni;
    using TowerBase::playAni;
    bool isCheckImpactTime(float seconds) const;
};
