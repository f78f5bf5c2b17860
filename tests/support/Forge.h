// The forge as its journeys stock it: the third-tier warrior's sword, and what it is made of.
#pragma once

#include <utility>
#include <vector>

#include "server/model/Inventory.h"
#include "support/Journey.h"

namespace forge {

constexpr int kOre3 = 161005013;
constexpr int kHide3 = 161005023;
constexpr int kRune3 = 161005033;
constexpr int kWarriorSword3 = 160401131;

/// At the forge, past the stage that opens it, with the gold and the materials (template id and count).
inline Seed seed(std::vector<std::pair<int, int>> materials, int gold = 100'000) {
    return {.stage = 30,
            .gold = gold,
            .more =
                [materials](server::World& world, server::Account& account) {
                    for (const auto& [itemId, count] : materials)
                        server::Inventory(world, account).grant(itemId, count);
                },
            .scene = SceneType::Forge};
}

/// With what the sword takes, and no more.
inline Seed seedForTheSword() {
    return seed({{kOre3, 3}, {kHide3, 1}, {kRune3, 1}});
}

}  // namespace forge
