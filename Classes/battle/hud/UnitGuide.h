// Points at the unit buttons when the player has let full energy lie unused for a while.
#pragma once

#include "engine/scene/Node.h"

class UnitGuide : public engine::Node {
public:
    void update(float dt) override;
    /// Starts the wait again, and takes the fingers away.
    void reset();
    bool isShowUnitGuideRig() const { return getChildrenCount() > 0; }

private:
    void createUnitGuideRig();
    void releaseUnitGuideRig() { removeAllChildren(); }

    float m_idleTime = 0;
};
