// The damage done to a boss so far, and under it the gold that this earns from the world boss.
#pragma once

#include "engine/text/Label.h"

class BossDamagePanel : public engine::Node {
public:
    BossDamagePanel();

    void refresh();
    int getShownDamage() const { return m_shownDamage; }

    /// Grows with the logarithm of the damage, up to a cap.
    static int worldBossGold(int damage);

private:
    void showDamage(int damage);

    engine::Label* m_damage;
    engine::Label* m_gold = nullptr;
    engine::Node* m_goldIcon = nullptr;
    int m_shownDamage = 0;
};
