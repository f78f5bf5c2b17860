// The screen that counts up the experience of a victory. The HUD holds and steps it.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class GameUIResultExpLayer : public engine::Node {
public:
    void initLayer(GameUILayer* hud);
    void updateLayer(float dt);
    void skip();
    bool isCounting() const { return m_phase == Phase::Counting; }
    bool isFinished() const { return m_phase == Phase::Finished; }

private:
    enum class Phase { Entering = 1, Counting = 2, Finished = 3 };

    Phase m_phase = Phase::Entering;
};
