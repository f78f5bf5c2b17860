// The gauge that every summon fills, and at whose top the Einherjar go berserk.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class BerserkerGauge : public engine::Node {
public:
    BerserkerGauge();

    void setCount(int count, int full);
    /// Steps its flames.
    void update(float dt) override;
    float getAniTime() const;

private:
    engine::Sprite* m_bar;
    engine::Sprite* m_step;
    RigAniNode* m_flames;
};
