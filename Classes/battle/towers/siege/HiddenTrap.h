// A trap of a siege base, which lies unseen until an attacker sets it off. In any other battle it is a harmless sight.
#pragma once

#include "battle/towers/TowerBase.h"

class HiddenTrap : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    /// Whether what it waits for is within this span.
    virtual bool isTriggered(float from, float to) const = 0;
    /// Runs as it shows itself.
    virtual void spring() {}
    virtual void updateSprung(float dt) = 0;
};
