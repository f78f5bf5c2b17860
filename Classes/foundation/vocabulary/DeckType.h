// The decks that a player keeps: for sieges, for automatic summoning, for the arena, and the three parties.
#pragma once

enum class DeckType {
    None = 0,
    SiegeAttack = 1,
    DefenceArrowTower = 2,
    DefenceCannonTower = 3,
    DefenceCastle = 4,
    AutoSingle = 5,
    AutoChapterBoss = 6,
    AutoDayBoss = 7,
    AutoWorldBoss = 8,
    Arena = 9,
    Party1 = 10,
    Party2 = 11,
    Party3 = 12,
};
