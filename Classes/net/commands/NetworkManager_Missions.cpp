// The commands of achievements, daily missions and collections.
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AchievementManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/TemplateManager.h"
#include "templates/progress/CollectionTemplate.h"
#include "templates/progress/MissionTemplate.h"
#include "ui/SceneManager.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

// The states of a collection.
constexpr int kRewardWaiting = 3;
constexpr int kRewardTaken = 4;

const MissionTemplate* findMission(EMissionType type, const Json::Value& entry) {
    return type == EMissionType::Achievement
               ? tables().getAchievementMission(asInt(entry, "group_id"), asInt(entry, "grade"))
               : tables().findMissionTemplatebyType(type, asInt(entry, "mission_id"));
}

void takeMissionList(const Json::Value& reply, EMissionType type, const char* listKey, BadgeSlot badge) {
    // Without its list the tab would show no goal and clear the badge.
    const Json::Value* data = takeData(reply, {{listKey, Kind::Array}});
    if (!data) return;
    applyAlarms(*data);

    int ready = 0;
    for (const Json::Value& entry : asArray(*data, listKey)) {
        const MissionTemplate* row = findMission(type, entry);
        if (!row) continue;
        const MissionSet mission =
            AchievementManager::makeMissionSet(type, *row, asInt(entry, "count"), has(entry, "reward_date"));
        if (mission.m_state == EMissionState::Ready) ++ready;
        AchievementManager::sharedAchievementManager()->AddMissionSet(type, mission);
    }
    showBadge(badge, ready);
    refreshPopups(RefreshCode::MissionList);
}

void takeMissionReward(const Json::Value& reply, EMissionType type) {
    if (!accept(reply)) return giveUp(reply);
    // Every feat and every mission pays something: a claim that shows none would read claimed with its prize unseen.
    // Refused, the list says what the server holds.
    const std::string_view prize = hasData(reply) ? lackingPrize(dataOf(reply)) : "its data";
    if (!prize.empty()) {
        refuseUnreadable(reply, prize);
        return network().requestMissionList(type);
    }
    takeClaim(dataOf(reply));
    scenes().UpdateBadge();
    // The list is asked for again when the last acquired-goods popup closes; a reward that opens none, such as a war
    // machine, asks now, so that the list's reply frees the popup.
    if (!showsAcquiredGoods()) network().requestMissionList(type);
}

/// Answers how many of the members have a reward waiting.
int takeCollectedMembers(const Json::Value& members) {
    int ready = 0;
    for (const Json::Value& entry : members) {
        const int id = asInt(entry, "template_id");
        player().AddCollectionInfo(id, asInt(entry, "status"));
        if (asInt(entry, "status") != kRewardWaiting) continue;
        if (const CollectionTemplate* collection = tables().findCollectionTemplateByMember(id)) {
            marks().AddCollectionGroupInfo(collection->type, collection->class_);
            ++ready;
        }
    }
    return ready;
}

/// Answers how many of the complete sets of that type have a reward waiting.
int takeCompleteSets(const Json::Value& sets, CollectionKind kind) {
    int ready = 0;
    for (const Json::Value& entry : sets) {
        const int id = asInt(entry, "template_id");
        const bool taken = !asString(entry, "reward_date").empty();
        player().AddCollectionInfo(id, taken ? kRewardTaken : kRewardWaiting);
        if (const CollectionTemplate* collection = taken ? nullptr : tables().findCollectionTemplate(id)) {
            marks().AddCollectionGroupInfo(collection->type, collection->class_);
            if (CollectionKind{collection->type} == kind) ++ready;
        }
    }
    return ready;
}

void responseMissionAchievementList(const Json::Value& reply) {
    logNetworkCall();
    takeMissionList(reply, EMissionType::Achievement, "achievements", BadgeSlot::Achievement);
}

void responseMissionDailyList(const Json::Value& reply) {
    logNetworkCall();
    takeMissionList(reply, EMissionType::Daily, "missions", BadgeSlot::Mission);
}

void responseMissionAchievementReward(const Json::Value& reply) {
    logNetworkCall();
    takeMissionReward(reply, EMissionType::Achievement);
}

void responseMissionDailyReward(const Json::Value& reply) {
    logNetworkCall();
    takeMissionReward(reply, EMissionType::Daily);
}

void responseCollectionInfo(const Json::Value& reply) {
    // Without both lists every collection would read as unfinished and its badge as cleared.
    const Json::Value* found = takeData(reply, {{"collection_list", Kind::Array}, {"set_reward_list", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    const bool ofItems = commandOf(reply) == Command::CollectionItemInfo;
    marks().ReleaseCollectionGroupInfo();
    applyAlarms(data);

    int ready = takeCollectedMembers(asArray(data, "collection_list"));
    ready +=
        takeCompleteSets(asArray(data, "set_reward_list"), ofItems ? CollectionKind::Items : CollectionKind::Units);
    showBadge(ofItems ? BadgeSlot::EquipmentCollection : BadgeSlot::UnitCollection, ready);
    broadcastRefresh(RefreshCode::CollectionInfo);
}

void responseCollectionReward(const Json::Value& reply) {
    // A reward without the collection that it was for is as good as refused: the hand-out goes on with the next.
    const Json::Value* data = takeData(reply, {{"template_id", Kind::Number}});
    if (!data) return refreshScene(RefreshCode::CollectionRewardChecked);
    // Every collection pays something: a claim that shows none would read claimed with its prize unseen. Refused,
    // the book reads again what the server holds.
    if (const std::string_view prize = lackingPrize(*data); !prize.empty()) {
        refuseUnreadable(reply, prize);
        network().requestCollectionInfo(commandOf(reply) == Command::CollectionRewardItemSet ? CollectionKind::Items
                                                                                             : CollectionKind::Units);
        return refreshScene(RefreshCode::CollectionRewardChecked);
    }
    takeClaim(*data);
    player().AddCollectionInfo(asInt(*data, "template_id"), kRewardTaken);
    broadcastRefresh(RefreshCode::CollectionReward);
}

const ReplyRows kRows{
    {Command::AchievementList, responseMissionAchievementList},
    {Command::MissionList, responseMissionDailyList},
    {Command::AchievementReward, responseMissionAchievementReward},
    {Command::MissionReward, responseMissionDailyReward},
    {Command::CollectionItemInfo, responseCollectionInfo},
    {Command::CollectionUnitInfo, responseCollectionInfo},
    {Command::CollectionRewardMaster, responseCollectionReward},
    {Command::CollectionRewardUnitSet, responseCollectionReward},
    {Command::CollectionRewardItemSet, responseCollectionReward},
};

}  // namespace

void NetworkManager::requestMissionList(EMissionType type) {
    if (type == EMissionType::Achievement) sendRequest(Command::AchievementList);
    if (type == EMissionType::Daily) sendRequest(Command::MissionList);
}

void NetworkManager::requestMissionReward(int missionId) {
    TeamUIManager* screens = TeamUIManager::sharedTeamUIManager();
    const MissionTemplate* row = tables().findMissionTemplate(missionId);
    if (screens->isNetworkUse() || !row) return;

    screens->setNetworkUse(true);
    if (row->isMission) {
        sendRequest(Command::MissionReward, {{"mission_id", missionId}});
    } else {
        sendRequest(Command::AchievementReward,
                    {{"group_id", row->group_id}, {"grade", row->grade}, {"achievement_id", missionId}});
    }
}

void NetworkManager::requestCollectionInfo(CollectionKind kind) {
    sendRequest(kind == CollectionKind::Items ? Command::CollectionItemInfo : Command::CollectionUnitInfo);
}

void NetworkManager::requestCollectionRewardMaster(int templateId) {
    sendRequest(Command::CollectionRewardMaster, {{"template_id", templateId}});
}

void NetworkManager::requestCollectionRewardUnitSet(int collectionId) {
    if (collectionId == 0 || player().getCollectionState(collectionId) == kRewardTaken) {
        return refreshScene(RefreshCode::CollectionRewardChecked);
    }
    sendRequest(Command::CollectionRewardUnitSet, {{"template_id", collectionId}});
}

void NetworkManager::requestCollectionRewardItemSet(int collectionId) {
    sendRequest(Command::CollectionRewardItemSet, {{"template_id", collectionId}});
}
