// Points at the unit buttons when the player has let full energy lie unused for a while.
#pragma once

#include "engine/scene/Node.h"

class UnitGuide : public engine::Node {
public:
    void update(float dt) override;
    void reset();

private:
    void createUnitGuideRig();

    float m_idleTime = 0;
};
