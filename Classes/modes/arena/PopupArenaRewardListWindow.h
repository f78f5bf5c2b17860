// What the arena hands out at the end of a season: for rank and rank percentage, for the number of matches played and
// for the best win streak. The rows in which the player stands now are lit.
#pragma once

#include "ui/PopupBaseWindow.h"

struct RewardRankTemplate;

class PopupArenaRewardListWindow : public PopupBaseWindow {
public:
    enum RowClass { kRanking = 1, kParticipation = 2, kStreak = 3 };
    enum RankingKind { kRankRange = 1, kRankPercentage = 3 };

    void initWindow() override;

    // Each answers a layer at the origin of the background, or null for no row.
    engine::Node* createRewardRanking(const RewardRankTemplate* record, const RewardRankTemplate* previous, int index);
    engine::Node* createRewardRatio(const RewardRankTemplate* record, const RewardRankTemplate* previous, int index);
    engine::Node* createRewardJoin(const RewardRankTemplate* record, const RewardRankTemplate* previous, int index);
    engine::Node* createRewardVictories(const RewardRankTemplate* record, const RewardRankTemplate* previous,
                                        int index);
    /// The resources, heroes and war machines of the record's mail, in a line; null when the mail has nothing.
    static engine::Node* getMultiTextLayer(const RewardRankTemplate* record, float fontSize);

private:
    void createRewardInfo(engine::Node* background);
    engine::Node* createColumn(const RewardRankTemplate* record, const RewardRankTemplate* previous, int index,
                               float labelY, float rewardY, int value);
    void onClose();
};
