// The base of every tower, trap, hazard and building on the battlefield.
#pragma once

#include "engine/scene/Node.h"

class TowerBase : public engine::Node {
public:
    float getWidthHalfFront() const;
    std::string getUniqueId() const;
};
