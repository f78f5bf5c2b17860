// The heads-up display of a battle.
#pragma once

#include "engine/scene/Node.h"

class GameUILayer : public engine::Node {
public:
    /// What the pause button does.
    void onPause();
    bool isUsedNumen() const;
};
