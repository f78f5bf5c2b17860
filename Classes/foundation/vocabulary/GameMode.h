// The mode that a battle belongs to. Each has its own auto and fast battle options.
#pragma once

enum class GameMode {
    None = 0,
    Single = 1,
    Temple = 2,
    Arena = 3,
    WorldBoss = 4,
    Multi = 5,
    Quest = 6,
    GuildRaid = 7,
    DayBoss = 8,
    ChapterBoss = 9,
};
