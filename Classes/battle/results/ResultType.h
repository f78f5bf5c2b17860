// The kinds of result screen.
#pragma once

// Gives each kind of result screen a fixed number, with zero for none.
enum class ResultType {
    None = 0,
    Single = 1,
    Arena = 2,
    WorldBoss = 3,
    ChapterBoss = 4,
    Temple = 5,
    Quest = 6,
    GuildRaid = 7,
    Siege = 8,
    DayBoss = 9,
    FriendlyArena = 10,
    FriendlySiege = 11,
};
