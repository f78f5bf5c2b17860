// A wall with a collapse of its own: it crumbles, explodes, or lets fly a missile.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerStalactiteBarricade : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    // The last two are raised in a battle, ahead of whoever calls them up.
    enum class Kind { Jotunheim = 2, Muspelheim, Niflheim, Bursting, Sinking };

    Kind kind() const { return Kind{row().kind}; }
    void playDamageEffect() override;
    void startDie() override;
    void crumble();
    void createMissile() const;
};
