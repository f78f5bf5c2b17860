// The enemy's castle, at the right end of the battlefield.
#pragma once

#include "engine/scene/Node.h"

class UndeadPortal : public engine::Node {
public:
    float getWidthHalfFront() const;
};
