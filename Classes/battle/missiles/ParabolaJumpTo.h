// The arc of a thrown missile. It is stepped with the battle, which an engine action is not, so that replays agree.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Geometry.h"

class ParabolaJumpTo {
public:
    /// `height` is that of the apex over the straight line to the target.
    void init(engine::Node* node, float duration, engine::Vec2 target, float height, int jumps = 1);
    /// The first step leaves the node at its start.
    void step(float dt);

private:
    void update(float progress);

    engine::Node* m_node = nullptr;
    bool m_firstStep = true;
    float m_elapsed = 0;
    float m_duration = 0;
    engine::Vec2 m_start;
    engine::Vec2 m_delta;
    engine::Vec2 m_previous;
    float m_height = 0;
    int m_jumps = 1;
};
