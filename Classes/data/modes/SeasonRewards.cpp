/*
 * Adds up what one class pays by following each stored id to its rank row, that row's mail and the
 * mail's first entry.
 */
#include "data/modes/SeasonRewards.h"

#include "templates/TemplateManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "templates/rewards/RewardRankTemplate.h"

namespace {

constexpr int kItemCategory = 16;

}  // namespace

SeasonRewards::ItemReward SeasonRewards::getItemReward(int rewardClass) const {
    ItemReward total;
    const TemplateManager& templates = *TemplateManager::sharedTemplateManager();
    for (const int id : m_rewardTemplateIds) {
        const RewardRankTemplate* reward = templates.findRewardRankTemplate(id);
        if (!reward || reward->class_ != rewardClass) continue;
        const RewardMailTemplate* mail = templates.findRewardMailTemplate(reward->reward_mail_id);
        if (!mail) continue;
        const RewardMailTemplate::Entry& first = mail->items[0];
        // Brackets paying 5 and 3 of an item give a count of 8. If nothing matches, item and count
        // both stay 0.
        if (first.category != kItemCategory || !templates.findItemTemplate(first.id)) continue;
        total.itemId = first.id;
        total.count += first.count;
    }
    return total;
}
