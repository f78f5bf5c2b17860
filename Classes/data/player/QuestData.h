// One of the player's quests, with all that the quest list shows of it.
#pragma once

#include <array>
#include <string>

#include "foundation/vocabulary/TextId.h"

struct QuestTemplate;
struct RewardItemTemplate;

/// The server may send further values, which rank like Rewarded.
enum class QUEST_STATUS { New = 0, InProgress = 1, Completed = 2, Rewarded = 3 };

struct QuestData {
    struct Reward {
        int itemId = 0;
        std::string icon;
        bool stackable = false;
        int count = 0;
    };

    // Neither changes anything when given null.
    void SetQuestTemplate(const QuestTemplate* quest, QUEST_STATUS questStatus);
    void SetRewardTemplate(const RewardItemTemplate* reward);

    int id = 0;
    TextId titleText{};
    TextId objectiveText{};
    int difficulty = 0;
    QUEST_STATUS status = QUEST_STATUS::New;
    bool discardable = false;
    std::string iconImage;
    std::string explanationImage;
    TextId explanationBefore{};
    TextId explanationAfter{};
    int stageId = 0;
    int rewardCount = 1;
    std::array<Reward, 3> rewards;
    TextId nameText{};
    int groupId = 0;
};

/// Completed quests come first, then those in progress; within each, by group and id.
bool CompareQuestData(const QuestData& a, const QuestData& b);

/// The outcome of a quest battle, as bare numbers.
struct QuestResultData {
    void reset() { *this = {}; }

    std::array<int, 3> head{};
    bool win = false;
    std::array<std::array<int, 5>, 3> rewards{};
    std::array<int, 2> totals{};
    std::array<std::array<int, 8>, 2> units{};
};
