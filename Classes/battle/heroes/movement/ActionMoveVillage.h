// A hero of the player's wandering about the village: it stands a while, walks a while, and turns at the village's
// ends. Nobody stops on top of another if a few more steps can help it.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveVillage : public ActionBase {
public:
    ActionMoveVillage() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    enum State { kNone = 0, kStanding = 1, kWalking = 2 };

    void chooseAI();
    void updateTime(float dt);
    void updateMove(float dt);
    void playStateAni();
    void faceAtRandom();

    int m_previousState = kNone;
    int m_state = kNone;
    int m_nextChoice = kNone;
    float m_stateTimer = 0;
    int m_collisionCount = 0;
};
