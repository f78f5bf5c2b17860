// The forge as its journeys stock it: the third-tier warrior's sword, and what it is made of.
#pragma once

#include <utility>
#include <vector>

#include "rig/RigAniNode.h"
#include "server/model/Inventory.h"
#include "support/Journey.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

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

/// Whether the scene takes taps.
inline bool sceneTakesTaps() {
    const SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
    return scene && scene->isEnable();
}

/// The anvil's skeleton, for as long as it stands over the forge.
inline const RigAniNode* anvil() {
    const SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
    if (!scene) return nullptr;
    for (const engine::Node* child : scene->getChildren()) {
        const auto* rig = dynamic_cast<const RigAniNode*>(child);
        if (rig && (rig->getAniName() == "forge" || rig->getAniName() == "stop" || rig->getAniName() == "fade_out")) {
            return rig;
        }
    }
    return nullptr;
}

}  // namespace forge
