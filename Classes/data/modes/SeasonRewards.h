// The rewards of the last season that the player has not been shown yet, in the server's order.
#pragma once

#include <vector>

class SeasonRewards {
public:
    /// The item that the brackets of one class pay, their counts added up.
    struct ItemReward {
        int itemId = 0;
        int count = 0;
    };

    void pushRewardTemplateId(int id) { m_rewardTemplateIds.push_back(id); }
    const std::vector<int>& getRewardTemplateIds() const { return m_rewardTemplateIds; }
    int getRewardTemplateIdCount() const { return static_cast<int>(m_rewardTemplateIds.size()); }
    void removeAllRewardTemplateId() { m_rewardTemplateIds.clear(); }

    /// Only a bracket whose mail pays a known item first counts; the item is the last such bracket's.
    ItemReward getItemReward(int rewardClass) const;

private:
    std::vector<int> m_rewardTemplateIds;
};
