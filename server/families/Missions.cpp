// The achievements and the daily missions. A row's "kind" names the deed that it counts. An achievement group is a
// ladder of grades from 0, each counted from the account's first day and claimed in turn; a daily mission counts
// today's deeds only, and can be claimed again tomorrow.
#include <algorithm>
#include <string>
#include <vector>

#include "server/Family.h"
#include "server/model/Deeds.h"
#include "server/model/Payout.h"

namespace server {
namespace {

constexpr const char* kAchievements = "achievements";
constexpr const char* kMissions = "missions";

int progressOf(Call& call, const Json::Value& row, bool today) {
    const Deed deed{row["kind"].asInt()};
    return today ? deedsDoneToday(call, deed) : deedsDone(call, deed);
}

/// A requirement names a row of the global table by its id; one that names none is met.
bool meets(Call& call, const Json::Value& row, const char* key, int value) {
    const Json::Value* requirement = call.tables().find("global", row[key].asInt());
    return !requirement || (*requirement)["value"].asInt() <= value;
}

/// As the game tells it: by the player's level and the furthest stage that may be played.
bool isUnlocked(Call& call, const Json::Value& row) {
    return meets(call, row, "require_user_level", call.account().level) &&
           meets(call, row, "require_user_stage", call.account().maxStage);
}

bool isReady(Call& call, const Json::Value& row, bool today) {
    return isUnlocked(call, row) && progressOf(call, row, today) >= row["count"].asInt();
}

void pay(Call& call, const Json::Value& row) {
    payOut(call, row["reward1_item"].asInt(), row["reward1_item_count"].asInt());
    requireRoom(call);
}

// Achievements

/// Claimed grades by group: {"grade": the last one claimed, "reward_date": when}.
Json::Value& claimedLadder(Call& call, int group) {
    return call.account().sections[kAchievements][std::to_string(group)];
}

/// The step that the list shows for a group: the first one not claimed, or the top one once all are.
const Json::Value* currentStep(Call& call, int group, bool& claimed) {
    const Json::Value& ladder = claimedLadder(call, group);
    const int next = ladder.isMember("grade") ? ladder["grade"].asInt() + 1 : 0;
    const Json::Value* top = nullptr;
    for (const Json::Value& row : call.tables().rows("achievement")) {
        if (row["group_id"].asInt() != group) continue;
        if (row["grade"].asInt() == next) {
            claimed = false;
            return &row;
        }
        if (!top || row["grade"].asInt() > (*top)["grade"].asInt()) top = &row;
    }
    claimed = top != nullptr;
    return top;
}

std::vector<int> achievementGroups(Call& call) {
    std::vector<int> groups;
    for (const Json::Value& row : call.tables().rows("achievement")) {
        const int group = row["group_id"].asInt();
        if (std::ranges::count(groups, group) == 0) groups.push_back(group);
    }
    return groups;
}

void listAchievements(Call& call) {
    Json::Value entries = array();
    for (const int group : achievementGroups(call)) {
        bool claimed = false;
        const Json::Value& step = found(currentStep(call, group, claimed));
        Json::Value entry =
            object({{"group_id", group}, {"grade", step["grade"]}, {"count", progressOf(call, step, false)}});
        if (claimed) entry["reward_date"] = claimedLadder(call, group)["reward_date"];
        entries.append(entry);
    }
    call.reply[kAchievements] = entries;
}

void claimAchievement(Call& call) {
    const Json::Value& row = found(call.tables().find("achievement", call.request["achievement_id"].asInt()));
    const int group = row["group_id"].asInt();
    require(call.request["group_id"].asInt() == group && call.request["grade"].asInt() == row["grade"].asInt(),
            Error::Malformed);
    bool claimed = false;
    const Json::Value* step = currentStep(call, group, claimed);
    require(!claimed && step == &row, Error::AlreadyClaimed);
    require(isReady(call, row, false), Error::NotAllowed);

    claimedLadder(call, group) = object({{"grade", row["grade"]}, {"reward_date", call.now()}});
    pay(call, row);
}

// Daily missions

Json::Value& claimedToday(Call& call) {
    return call.today(kMissions)["claimed"];
}

void listMissions(Call& call) {
    Json::Value entries = array();
    const Json::Value& claimed = claimedToday(call);
    for (const Json::Value& row : call.tables().rows("mission")) {
        const std::string id = std::to_string(row["id"].asInt());
        Json::Value entry = object({{"mission_id", row["id"]}, {"count", progressOf(call, row, true)}});
        if (claimed.isMember(id)) entry["reward_date"] = claimed[id];
        entries.append(entry);
    }
    call.reply[kMissions] = entries;
}

void claimMission(Call& call) {
    const Json::Value& row = found(call.tables().find("mission", call.request["mission_id"].asInt()));
    Json::Value& claimed = claimedToday(call);
    const std::string id = std::to_string(row["id"].asInt());
    require(!claimed.isMember(id), Error::AlreadyClaimed);
    require(isReady(call, row, true), Error::NotAllowed);

    claimed[id] = call.now();
    pay(call, row);
}

void countReady(Call& call) {
    int achievements = 0;
    for (const int group : achievementGroups(call)) {
        bool claimed = false;
        const Json::Value* step = currentStep(call, group, claimed);
        achievements += step && !claimed && isReady(call, *step, false);
    }
    int missions = 0;
    for (const Json::Value& row : call.tables().rows("mission")) {
        missions += !claimedToday(call).isMember(std::to_string(row["id"].asInt())) && isReady(call, row, true);
    }
    call.reply["cnt_achievement"] = achievements;
    call.reply["cnt_mission"] = missions;
}

const Enrolment kMissionsFamily({.rules =
                                     {
                                         {Command::AchievementList, listAchievements},
                                         {Command::AchievementReward, claimAchievement},
                                         {Command::MissionList, listMissions},
                                         {Command::MissionReward, claimMission},
                                     },
                                 .badges = countReady});

}  // namespace
}  // namespace server
