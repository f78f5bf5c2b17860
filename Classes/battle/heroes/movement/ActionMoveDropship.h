// The flight of the dropship, which carries the player's guardians across the field and lets them fall as it passes
// its drop point.
#pragma once

#include <vector>

#include "battle/actions/ActionBase.h"

class ActionMoveDropship : public ActionBase {
public:
    ActionMoveDropship() : ActionBase(ActionType::Move) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void startDrop();
    void updateDrop(float dt);
    /// Answers whether anyone fell in this pass.
    bool dropPass();

    std::vector<const UnitGuardianTemplate*> m_guardians;
    float m_dropTimer = 0;
    int m_dropPass = 0;
    bool m_dropping = false;
};
