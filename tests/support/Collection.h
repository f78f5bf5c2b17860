// The way into the collection book that its journeys share: a warrior in a whole runed outfit, whose page the book
// reads on opening.
#pragma once

#include <vector>

#include "data/player/GameDataManager.h"
#include "support/Journey.h"

namespace collection {

constexpr int kWarrior = 110101011;

/// Level 20, holding the warrior's runed gear, all six pieces of it.
inline Seed runedWarrior() {
    std::vector<int> outfit;
    for (int slot = 1; slot <= 6; ++slot) outfit.push_back(160400031 + 1000 * slot + 100);
    return {.level = 20, .things = outfit};
}

/// Opens the book past its dialogues, and waits until it has read the warrior's page.
inline void openOnTheWarrior(const Player& player) {
    player.open(PopupType::Collection);
    player.skipDialogues();
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior) > 0; });
}

}  // namespace collection
