// The idle of a villager: it stays where it is and now and then changes between its two stands.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveNpc : public ActionBase {
public:
    ActionMoveNpc() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void chooseAI();
    void updateTime(float dt);

    int m_pose = 0;  // 1 the first stand, 2 the second.
    float m_poseTimer = 0;
};
