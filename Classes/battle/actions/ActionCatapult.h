// The berserker golem as a siege engine: it lobs a missile after every delay, and smashes whoever comes close.
#pragma once

#include "battle/actions/ActionBase.h"

class ActionCatapult : public ActionBase {
public:
    ActionCatapult() : ActionBase(ActionType::Catapult) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateWait(float dt);
    bool isEnemyClose() const;
    void startSkill(const SkillTemplate* skill);
    void doCreateMissile();

    const SkillTemplate* m_missileSkill = nullptr;
    const SkillTemplate* m_approachSkill = nullptr;
    float m_approachRange = 0;
    float m_attackDelay = 0;
    float m_elapsed = 0;
};
