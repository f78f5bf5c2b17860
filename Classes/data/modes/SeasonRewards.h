// The rewards of the last season that the player has not been shown yet, in the server's order.
#pragma once

#include <vector>

class SeasonRewards {
public:
    void pushRewardTemplateId(int id) { m_rewardTemplateIds.push_back(id); }
    const std::vector<int>& getRewardTemplateIds() const { return m_rewardTemplateIds; }
    int getRewardTemplateIdCount() const { return static_cast<int>(m_rewardTemplateIds.size()); }
    void removeAllRewardTemplateId() { m_rewardTemplateIds.clear(); }

private:
    std::vector<int> m_rewardTemplateIds;
};
