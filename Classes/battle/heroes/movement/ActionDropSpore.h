// How a spore comes into the battle: it floats down, joins the ground near it and bursts on landing, setting free what
// grows in it. A Vana spore bursts in the air of itself, and a snow spore thaws out the unit frozen inside.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionDropSpore : public ActionBase {
public:
    ActionDropSpore() : ActionBase(ActionType::Drop) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateMove(float dt);
    void burstVana();
    void land(float ground);
    void playLandingEffect();
    void burstSnow(float ground);
    CharacterBase* releaseFrozen();
    CharacterBase* releaseHuman();
    CharacterBase* releaseEnemy();
    void takeHPFromTeam();

    bool m_airborne = true;
    float m_fallSpeed = 0;
    float m_vanaTimer = 0;
};
