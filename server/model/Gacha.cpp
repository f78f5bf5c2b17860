/*
 * Makes a weighted choice by gathering the pool's rows with their rates and letting one roll below
 * the total fall into one of them.
 */
#include "server/model/Gacha.h"

#include <utility>
#include <vector>

namespace server {

int drawFromGacha(Call& call, int pool) {
    std::vector<std::pair<int, int>> entries;  // Template id, rate.
    int total = 0;
    for (const Json::Value& row : call.tables().rows("gacha")) {
        if (row["type"].asInt() != pool) continue;
        const int rate = static_cast<int>(row["rate"].asDouble());
        if (rate <= 0) continue;
        entries.emplace_back(row["template_id"].asInt(), rate);
        total += rate;
    }
    require(total > 0, Error::Internal);
    int roll = call.world.roll(total);
    // With rates 50, 30 and 20, a roll of 60 passes the first, becomes 10 and picks the second.
    for (const auto& [templateId, rate] : entries) {
        if (roll < rate) return templateId;
        roll -= rate;
    }
    return entries.back().first;
}

}  // namespace server
