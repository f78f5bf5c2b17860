// What a player has done, as the goals that reward it count it: the achievements, the daily missions and the
// adventure's steps. A goal's row names its deed by number. Most deeds are counted as the commands that do them are
// carried out; a few are measured from where the account stands.
#pragma once

#include "server/Call.h"

namespace server {

enum class Deed {
    EnterGame = 1,     // Each start of the game.
    StageWon = 2,      // A campaign stage won.
    HeroSummoned = 3,  // Each hero that a summon brings.
    HeroEnchanted = 4,
    ItemEnchanted = 5,
    HeroPromoted = 6,
    QuestCleared = 7,
    ItemMade = 8,  // At the forge.

    // Measured, not counted
    PlayerLevel = 101,
    StagesCleared = 102,  // Campaign stages with at least one star.
};

/// Counts a deed, also for today's tally.
void recordDeed(Call& call, Deed deed, int times = 1);
/// Since the account was made; a measured deed answers what the account stands at.
int deedsDone(Call& call, Deed deed);
/// Since midnight in the server's zone; a measured deed answers what the account stands at.
int deedsDoneToday(Call& call, Deed deed);

}  // namespace server
