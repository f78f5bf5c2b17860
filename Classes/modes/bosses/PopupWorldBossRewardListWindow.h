// What the world boss hands out at the end of a week: by rank, by the share of ranked players above, and by the fights
// of the week. The rows in which the player stands now are lit.
#pragma once

#include "ui/PopupBaseWindow.h"

struct RewardRankTemplate;

namespace engine {
class Sprite;
}

class PopupWorldBossRewardListWindow : public PopupBaseWindow {
public:
    enum RowClass { kRanking = 1, kParticipation = 2 };
    enum RankingKind { kRankRange = 1, kRankPercentage = 3 };

    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;

    // Each answers a layer at the origin of the background, or null for no row. `previous` is the world boss row
    // before this one in id order.
    engine::Node* createRewardRanking(const RewardRankTemplate* row, const RewardRankTemplate* previous, int index);
    engine::Node* createRewardRatio(const RewardRankTemplate* row, const RewardRankTemplate* previous, int index);
    engine::Node* createRewardJoin(const RewardRankTemplate* row, const RewardRankTemplate* previous, int index);
    /// The resources, heroes and war machines of the row's mail, in a line; null when the mail has nothing.
    static engine::Node* getMultiTextLayer(const RewardRankTemplate* row, int fontSize);

    /// Whether the row's plate carries the light behind it.
    static bool isLit(const engine::Node* row);

private:
    void createRewardInfo(engine::Sprite* background);
    void onClose();

    engine::Node* m_closeMenu = nullptr;
};
