// The damage done to a boss so far, at the right edge of the battle.
#pragma once

#include "engine/text/Label.h"

class BossDamagePanel : public engine::Node {
public:
    BossDamagePanel();

    /// Follows the damage that the battle has added up.
    void update(float dt) override;
    int getShownDamage() const { return m_shownDamage; }

private:
    void showDamage(int damage);

    engine::Label* m_damage;
    int m_shownDamage = 0;
};
