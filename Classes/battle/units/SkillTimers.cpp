/*
 * Cycles through a unit's timed skills: updateSkillTime queues a slot whenever the current gap
 * runs out, and pop hands the slots out in that order.
 */
#include "battle/units/SkillTimers.h"

#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "templates/CharacterTemplate.h"

void SkillTimers::initSkillTime(const CharacterTemplate& row) {
    *this = {};
    m_repeatsFirst = row.isEinherjarWizard();
    float previous = 0;
    for (int slot = 0; slot < std::ssize(row.skills); ++slot) {
        const float time = row.skills[slot].time;
        if (time <= 0) continue;
        // Template times share one starting point, so 5, 8 and 12 become gaps of 5, 3 and 4, after
        // which the cycle begins again with 5.
        m_entries.push_back({time - previous, slot});
        previous = time;
    }
    if (!m_entries.empty()) m_remaining = m_entries.front().gap;
}

void SkillTimers::updateSkillTime(float dt) {
    if (m_entries.empty() || !timers::countDown(m_remaining, dt)) return;
    m_due.push_back(m_entries[m_index].slot);
    if (!m_repeatsFirst) m_index = (m_index + 1) % m_entries.size();
    m_remaining = m_entries[m_index].gap;
}

int SkillTimers::pop() {
    // Slot 0 can also be a real answer, so ask isDue first.
    if (m_due.empty()) return 0;
    const int slot = m_due.front();
    m_due.pop_front();
    engine::log("[CharacterBase::popReservedSkillTimeSkillIndex] skillIndex = {}", slot);
    return slot;
}
