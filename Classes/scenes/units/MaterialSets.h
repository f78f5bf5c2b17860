// What the player has chosen on a growth screen, by unique id, for the request builder and its reply handler to read.
#pragma once

#include <string>
#include <vector>

struct UnitEnchantSet {
    std::string unitId;
    std::vector<std::string> materialIds;
    double bonusRate = 0;  // Percent that a failure adds to the next attempt.
};

struct ItemEnchantSet {
    std::string itemId;
    std::vector<std::string> materialIds;
};

struct UnitPromotionSet {
    std::string unitId;
    std::vector<std::string> materialIds;  // In slot order.
};

struct UnitTranscendenceSet {
    std::string unitId;
    std::string materialId;
};
