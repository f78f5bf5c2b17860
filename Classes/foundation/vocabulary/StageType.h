// What kind of stage is being fought, and what wins it.
#pragma once

enum class StageType {
    None = 0,
    Single = 1,
    ChapterBoss = 2,
    Temple = 3,
    WorldBoss = 4,
    Quest = 6,
    MultiCombat = 8,
    DayBoss = 9,
    Prologue = 10,
    Multi = 11,
};

/// The stage's goal.
enum class StageModeType {
    None = 0,
    DestroyCastle = 1,
    Boss = 2,
    Arena = 3,
    DestroyAllTowers = 4,
    TimeDefence = 5,
    KillAllMonsters = 6,
};
