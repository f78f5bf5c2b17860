// The player's war machine, at the left end of the battlefield.
#pragma once

#include "engine/scene/Node.h"

struct SkillTemplate;
struct TankTemplate;

class HumanTank : public engine::Node {
public:
    const TankTemplate* getTankTemplate() const;
    /// Null outside the slots 0 to 3.
    const SkillTemplate* getSkillTemplate(int slot) const;
    float getWidthHalfFront() const;
};
