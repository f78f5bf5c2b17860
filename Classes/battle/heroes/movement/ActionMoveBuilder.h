// The builder at work before its tower: it strolls to and fro along the tower's front and hammers at it, in small
// blows or in big ones, as the mood takes it.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionMoveBuilder : public ActionBase {
public:
    ActionMoveBuilder() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    /// Answers whether the tower stands elsewhere than before.
    bool changeTowerPosition(const TowerBase& tower);
    void updateDirection();
    void changeAction();
    void startWalk(float seconds);
    void updateMoveAction(float dt);
    void updateHammerActionSmall();
    void updateHammerActionBig();

    float m_towerX = 0;
    float m_leftBound = 0;
    float m_rightBound = 0;
    float m_walked = 0;  // Seconds since the walk began, or since it last came back between the bounds.
    float m_duration = 0;
    int m_hammerCount = 0;
};
