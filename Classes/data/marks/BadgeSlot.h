// The numbers that lobbies and menus show as badges.
#pragma once

enum class BadgeSlot {
    Mission = 0,
    Achievement = 1,
    Quest = 2,
    Collection = 3,  // Unit and equipment collections together.
    Adventure = 5,
    Mail = 6,
    Friend = 7,
    GuildTotal = 8,  // Follows GuildBoss.
    NewUnit = 14,
    NewItem = 15,
    Inventory = 16,  // New units and items together.
    NewTank = 18,
    Combine = 19,  // Updated with the tier to recount, or 0 for all.
    SiegePlays = 20,
    ArenaPoint = 22,
    BossMode = 23,  // Follows ChapterBoss.
    Temple = 24,
    SiegeStart = 25,
    SiegeMapPlays = 26,
    Goals = 27,  // Missions and achievements together.
    FreeSummon = 28,
    Guild = 29,
    GuildBoss = 30,
    UnitCollection = 31,
    EquipmentCollection = 32,
    ChapterBoss = 33,
    DayBoss = 34,
    WorldBoss = 35,
    Siege = 36,
    Reward = 37,  // The arena's season reward.
    WorldBossReward = 38,
    SiegeReward = 39,
    TankUpgrade = 40,
    MagicShop = 41,
    VipMagicShop = 42,
};

inline constexpr int kBadgeSlotCount = 43;
