// The gold that the damage done to the world boss earns, under the damage panel.
#pragma once

#include "engine/text/Label.h"

class WorldBossRewardGold : public engine::Node {
public:
    WorldBossRewardGold();

    void update(float dt) override;

    /// Grows with the logarithm of the damage, up to a cap.
    static int worldBossGold(int damage);

private:
    engine::Label* m_amount;
    engine::Node* m_icon;
};
