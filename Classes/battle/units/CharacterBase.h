// One battle unit of any kind and either side.
#pragma once

#include "engine/scene/Node.h"

class CharacterBase : public engine::Node {
public:
    bool isHumanTeam() const;
    /// Neither dead nor hidden, so it may be targeted.
    bool canAttackable() const;
    bool canAttackAir() const;
    float getWidthHalfFront() const;
};
