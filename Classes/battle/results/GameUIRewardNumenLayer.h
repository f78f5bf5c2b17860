// The show of a numen that was won in the temple. The HUD holds and steps it.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class GameUIRewardNumenLayer : public engine::Node {
public:
    void initLayer(GameUILayer* hud);
    void update(float dt) override;
    bool isDelete() const { return m_delete; }

private:
    bool m_delete = false;
};
