// The show of a numen that was won in the temple. The HUD holds it.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class GameUIRewardNumenLayer : public engine::Node {
public:
    void initLayer(GameUILayer* hud);
    bool isDelete() const { return m_delete; }

private:
    /// False when the player does not own that numen.
    bool present(int characterId);

    bool m_delete = false;
};
