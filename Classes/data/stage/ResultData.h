// The outcome of a battle. The HUD fills what a campaign stage reports to the server, the reply adds what was won, and
// the result screens read both.
#pragma once

#include <array>

#include "foundation/vocabulary/ResourceType.h"

/// How a result screen draws a reward.
enum class RewardKind { None = 0, Gold = 1, Diamond = 2, Item = 3, Unit = 4, Heart = 5 };

struct ResultData {
    struct Reward {
        RewardKind kind = RewardKind::None;
        int templateId = 0;
        int count = 0;
    };

    void reset() { *this = {}; }

    int stage = 0;
    int stars = 0;  // After a win, one more than before, up to three. In the temple, 1 for a floor's first clear.
    bool win = false;
    int gainGold = 0;

    Reward firstReward;
    int stageRewardAmount = 0;
    ResourceType returnResourceType = ResourceType::None;  // What a defeat gives back of the stage's cost.
    int returnResourceAmount = 0;
    std::array<Reward, 5> plusRewards{};  // The roulette's prizes, in the order in which they are won.
    int rewardNumenId = 0;

    // As they were before the reply.
    int playerLevel = 0;
    int playerExp = 0;
    std::array<int, 8> unitLevels{1, 1, 1, 1, 1, 1, 1, 1};  // By hero class, as is the next.
    std::array<int, 8> unitExps{};
};
