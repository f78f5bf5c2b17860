// One deck: an ordered list of units or unit classes, and the cost that is left for more.
#pragma once

#include <string>
#include <vector>

struct CharacterTemplate;

struct UnitDeckData {
    /// The entry for an owned unit.
    static UnitDeckData of(const std::string& uniqueId, const CharacterTemplate& unit);

    std::string uniqueId;  // Empty in an automatic summon order, which names only classes.
    int templateId = -1;
    int cost = 0;
    int setId = 0;
    int unitClass = 0;
};

struct UnitDeckInfo {
    /// Keeps only the Einherjar flag.
    void Reset() { *this = {.hasEinherjar = hasEinherjar}; }
    /// Takes cost from what remains; a negative one gives it back.
    void spend(int cost);

    int maxCost = 0;  // 0 while the deck is not in use.
    int towerId = 0;
    int mTowerLev = 1;
    int remainCost = 0;
    float usedShare = 0;
    bool hasEinherjar = false;
    std::vector<UnitDeckData> entries;
    std::vector<int> setIds;
};
