// One tower of a defender's base, and the units that man it.
#pragma once

#include <string>
#include <vector>

struct MultiTowerData {
    void reset() { *this = {.m_deckCost = m_deckCost}; }

    int m_towerId = 0;
    int m_level = 0;
    int m_deckCost = 0;  // Known only for a tower of a matching reply.
    std::vector<std::string> m_unitIds;
};
