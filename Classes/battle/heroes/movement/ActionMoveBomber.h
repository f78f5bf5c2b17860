// The flight of a bomber: it flies in over the field and dives onto its target, and the evil kind drops its load on
// the way.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveBomber : public ActionBase {
public:
    ActionMoveBomber() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void flyIn(float dt);
    bool seesTarget(float x) const;
    void dive(float dt);
    void dropLoad(float dt);
    void playBombEffect(engine::Vec2 point);
    /// Strikes at most three of the units beneath it.
    void checkDamageHumanCharacter();

    bool m_diving = false;
    engine::Vec2 m_diveVelocity;
    float m_dropCountdown = 0;
};
