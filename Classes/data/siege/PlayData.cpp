/*
 * Looks up units and tower crews in the record of a siege and empties that record for reuse.
 */
#include "data/siege/PlayData.h"

#include "data/Lookup.h"

ItemDataUnit* MultiEnemyInfo::getItemDataUnit(const std::string& uniqueId) {
    return valueAt(m_units, uniqueId);
}

const ItemDataUnit* MultiEnemyInfo::getItemDataUnit(const std::string& uniqueId) const {
    return valueAt(m_units, uniqueId);
}

std::vector<std::string> MultiEnemyInfo::getTowerDecks(int towerId) const {
    // Searches from the back, so the latest entry counts when a tower id occurs twice.
    const auto last = std::ranges::find(m_towers.rbegin(), m_towers.rend(), towerId, &MultiTowerData::m_towerId);
    return last == m_towers.rend() ? std::vector<std::string>{} : last->m_unitIds;
}

void PlayData::reset() {
    m_clientVersion.clear();
    m_enemy.reset();
    m_attacker.reset();
    m_tank.reset();
    m_result.reset();
    m_replay.reset();
}
