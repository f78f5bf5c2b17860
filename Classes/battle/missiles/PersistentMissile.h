// A missile that outlives a hit on a tower, and so remembers the towers that it must not hit again.
#pragma once

#include "battle/missiles/MissileBase.h"

class PersistentMissile : public MissileBase {
public:
    bool isDamageTower(const TowerBase* tower) const override;
    void addDamageTower(const TowerBase* tower) override;

private:
    HitList m_hitTowers;
};
