// The skills that a unit uses by the clock. Each that comes due waits here for the unit's next attack.
#pragma once

#include <deque>
#include <vector>

#include "templates/TemplateFwd.h"

class SkillTimers {
public:
    void initSkillTime(const CharacterTemplate& row);
    void updateSkillTime(float dt);
    bool isDue() const { return !m_due.empty(); }
    /// The slot of the skill that has waited longest; 0 when none waits.
    int pop();

private:
    struct SkillTimeData {
        float gap = 0;  // Seconds after the previous entry.
        int slot = 0;
    };

    std::vector<SkillTimeData> m_entries;
    std::size_t m_index = 0;
    float m_remaining = 0;
    bool m_repeatsFirst = false;
    std::deque<int> m_due;
};
