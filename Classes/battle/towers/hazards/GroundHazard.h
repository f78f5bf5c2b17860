// Something that lies on the ground and works on whoever stands within its width.
#pragma once

#include <optional>

#include "battle/towers/TowerBase.h"

class GroundHazard : public TowerBase {
protected:
    static constexpr engine::Vec2 kSunken{0, -12};

    /// Gives the row's first buff to that side's ground units within it.
    void addBuffInside(bool humanTeam) const;
    float getAreaWidth() const;
    /// Where a bubble rises, when one is due. The kinds that show none call it all the same, since a replay repeats
    /// its draws.
    std::optional<engine::Vec2> drawBubble(float dt);

    /// At the end of its life time it stops working and fades.
    void fadeAfterDuration(float dt);
    /// Whether it is fading; it goes when that is over.
    bool updateFadeOut(float dt);

    float m_bubbleTimer = 0.5f;

private:
    bool m_fadingOut = false;
    float m_fadeTimeLeft = 0;
};
