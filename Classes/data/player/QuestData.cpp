/*
 * Copies the table rows of a quest and its reward into a QuestData, and defines the order in which
 * quests are listed.
 */
#include "data/player/QuestData.h"

#include <tuple>

#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/QuestTemplate.h"
#include "templates/rewards/RewardItemTemplate.h"

namespace {

// New and InProgress share a rank, so a quest does not move in the list when it is started.
int listRank(QUEST_STATUS status) {
    switch (status) {
        case QUEST_STATUS::Completed: return 0;
        case QUEST_STATUS::New:
        case QUEST_STATUS::InProgress: return 1;
        default: return 2;
    }
}

}  // namespace

void QuestData::SetQuestTemplate(const QuestTemplate* quest, QUEST_STATUS questStatus) {
    if (!quest) return;
    id = quest->id;
    titleText = quest->text_title;
    objectiveText = quest->text_objective;
    difficulty = quest->difficullty;
    status = questStatus;
    discardable = quest->discardable != 0;
    iconImage = quest->img_icon;
    explanationImage = quest->img_explain;
    explanationBefore = quest->text_explainPre;
    explanationAfter = quest->text_explainPost;
    stageId = quest->stage_ID;
    nameText = quest->text_name;
    groupId = quest->group_id;
}

void QuestData::SetRewardTemplate(const RewardItemTemplate* reward) {
    if (!reward) return;
    // The member itself is the loop counter, so it ends as the number of slots in use. Entry ids
    // 501, 0, 7 give a count of 1: the first 0 ends the list and the 7 is not read. Readers should
    // go by rewardCount, not by the size of the array.
    for (rewardCount = 0; rewardCount < std::ssize(rewards); ++rewardCount) {
        const RewardItemTemplate::Entry& entry = reward->items[rewardCount];
        if (entry.id == 0) break;
        // A reward without an item row keeps an empty slot, which still counts.
        if (const ItemTemplate* item = TemplateManager::sharedTemplateManager()->findItemTemplate(entry.id)) {
            rewards[rewardCount] = {entry.id, item->icon, item->stackable, entry.count};
        }
    }
}

bool CompareQuestData(const QuestData& a, const QuestData& b) {
    // The tuples compare from left to right: a completed quest of group 9 precedes one in progress
    // of group 1.
    return std::tuple(listRank(a.status), a.groupId, a.id) < std::tuple(listRank(b.status), b.groupId, b.id);
}
