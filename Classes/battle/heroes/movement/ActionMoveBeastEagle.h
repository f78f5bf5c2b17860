// The eagle that rides on a beast archer's head: it waits out its attack delay there between shots, vanishes for a
// moment after each, and fades when its rider dies.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveBeastEagle : public ActionBase {
public:
    ActionMoveBeastEagle() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

    void die();
    /// Out of sight for half a second, then it fades back in, though it shows only once it is whole.
    void hide();

private:
    void followRider();

    bool m_dying = false;
    bool m_reappearing = false;
    float m_opacity = 255;
    float m_attackDelay = 0;
    float m_attackTimer = 0;
};
