// The currencies and counters that a player holds.
#pragma once

enum class ResourceType {
    None = 0,
    Gold = 1,
    Diamond = 2,
    Cash = 3,  // Real money: always counts as sufficient.
    Heart = 4,
    Trophy = 5,
    Key = 6,
    BattlePoint = 7,
    FriendPoint = 8,
    HonorPoint = 9,
    ArenaPoint = 10,
    GuildPoint = 11,
    FreeHeroSummon = 13,  // Only a timer.
    SweepTicket = 14,
};
