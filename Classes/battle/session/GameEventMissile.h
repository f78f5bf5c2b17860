// One global skill: a missile, or a volley of them, that falls on the player's side from nobody's hand.
#pragma once

#include "templates/TemplateFwd.h"

class GameEventMissile {
public:
    void initMissile(int skillId, float x, int grade);
    void update(float dt);
    bool isEnd() const { return m_ended; }

private:
    float nextX() const;
    void createMissile(float x) const;

    const SkillTemplate* m_skill = nullptr;
    float m_x = 0;
    int m_grade = 1;
    int m_fired = 0;
    float m_totalTime = 0;
    float m_timer = 0;  // Until the next missile.
    bool m_ended = false;
};
