// The state of the three boss modes, as the server sums it up for their hub.
#pragma once

#include <cstdint>
#include <string>

struct BossModeLinkData {
    double serverTime = 0;  // When the reply came.
    int weekDay = 0;        // 1 is Sunday.
    double nextDayTime = 0;
    int dayBossesAlive = 0;  // Of those that the player has opened.
    int worldBossRank = 0;
    int worldBossUsers = 0;
    std::int64_t worldBossScore = 0;  // The week's sum, which outgrows an int.
    std::string chapterBossFinder;
    int chapterBossTemplateId = 0;
};
