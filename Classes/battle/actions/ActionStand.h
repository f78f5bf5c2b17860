// The resting state that every other action falls back to: it waits out the attack delay, then chooses a target.
#pragma once

#include "battle/actions/ActionBase.h"
#include "templates/CharacterAniTemplate.h"

class ActionStand : public ActionBase {
public:
    ActionStand() : ActionBase(ActionType::Stand) {}

    void enter(int argument) override;
    void update(float dt) override;

    void setAttackDelayTime(float seconds) { m_attackDelay = seconds; }
    void resetTime() { m_elapsed = 0; }

protected:
    void startWaiting(float attackDelay);
    /// Counts toward the attack delay, and answers whether it has passed.
    bool wait(float dt);
    void updateGroggy(float dt);

    float m_groggyTime = 0;

private:
    void enterWith(AniType animation);
    void checkEndAni();
    void act();

    float m_attackDelay = 0;
    float m_elapsed = 0;
};
