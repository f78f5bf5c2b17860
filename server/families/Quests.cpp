// Quests: special stages that a player is handed on winning a campaign stage, or for a jarl's token. A quest's row
// says how it comes: "type" 1 with the campaign stage as its "kind", or type 2 for a token. It is played, given up or,
// once won, cashed in for the rewards of its reward row, after which it is gone for good.
//
// Unlike all other battles, a quest's start and result carry their "resources" beside the reply's "data".
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "server/Family.h"
#include "server/families/Battles.h"
#include "server/model/Deeds.h"
#include "server/model/Payout.h"

namespace server {
namespace {

enum class Status { New = 0, UnderWay = 1, Won = 2 };
enum class Source { Stage = 1, Token = 2 };

constexpr int kRewardEntries = 5;
constexpr int kQuestTokenType = 10;
constexpr int kQuestTokenClass = 5;

constexpr const char* kQuests = "quests";
constexpr const char* kFinished = "quests_finished";

Json::Value& quests(Call& call) {
    Json::Value& held = call.account().sections[kQuests];
    if (!held.isArray()) held = array();
    return held;
}

Json::Value* findHeld(Call& call, int questId) {
    for (Json::Value& quest : quests(call)) {
        if (quest["quest_id"].asInt() == questId) return &quest;
    }
    return nullptr;
}

Json::Value& heldQuest(Call& call) {
    return found(findHeld(call, call.request["quest_id"].asInt()));
}

void forget(Call& call, int questId) {
    Json::Value kept = array();
    for (const Json::Value& quest : quests(call)) {
        if (quest["quest_id"].asInt() != questId) kept.append(quest);
    }
    quests(call) = kept;
}

/// Neither held nor finished: the player may be handed it.
bool isNew(Call& call, int questId) {
    return !findHeld(call, questId) && !call.account().sections[kFinished].isMember(std::to_string(questId));
}

void hand(Call& call, int questId) {
    quests(call).append(object({{"quest_id", questId}, {"status", static_cast<int>(Status::New)}}));
}

const Json::Value& stageOf(Call& call, const Json::Value& quest) {
    const Json::Value& row = found(call.tables().find("quest", quest["quest_id"].asInt()));
    return found(call.tables().find("stage", row["stage_ID"].asInt()));
}

void list(Call& call) {
    call.reply[kQuests] = quests(call);
}

void giveUp(Call& call) {
    const Json::Value& quest = heldQuest(call);
    const Json::Value& row = found(call.tables().find("quest", quest["quest_id"].asInt()));
    require(row["discardable"].asInt() != 0, Error::NotAllowed);
    forget(call, row["id"].asInt());
}

void receiveReward(Call& call) {
    const Json::Value& quest = heldQuest(call);
    require(Status{quest["status"].asInt()} == Status::Won, Error::NotAllowed);
    const int questId = quest["quest_id"].asInt();
    const Json::Value& row = found(call.tables().find("quest", questId));
    const Json::Value& reward = found(call.tables().find("reward_item", row["reward_ID"].asInt()));

    call.reply["resources"] = array();
    call.reply["rewards"] = array();
    for (int n = 1; n <= kRewardEntries; ++n) {
        payOut(call, reward[fmt::format("item{}_id", n)].asInt(), reward[fmt::format("item{}_count", n)].asInt());
    }
    requireRoom(call);
    forget(call, questId);
    call.account().sections[kFinished][std::to_string(questId)] = call.now();
    recordDeed(call, Deed::QuestCleared);
}

void play(Call& call) {
    Json::Value& quest = heldQuest(call);
    require(Status{quest["status"].asInt()} != Status::Won, Error::NotAllowed);
    const Json::Value& stage = stageOf(call, quest);
    call.envelope["resources"] =
        array({call.wallet().pay(static_cast<Resource>(stage["use_type"].asInt()), stage["use_value"].asInt())});
    quest["status"] = static_cast<int>(Status::UnderWay);
    issuePlayKey(call, object({{"quest", quest["quest_id"]}}));
}

void finish(Call& call) {
    Json::Value& quest = heldQuest(call);
    redeemPlayKey(call, object({{"quest", quest["quest_id"]}}));
    const bool won = call.request["is_win"].asBool();
    Json::Value& resources = call.envelope["resources"] = array();
    call.reply["level"] = call.account().level;
    call.reply["exp"] = call.account().exp;
    if (won) {
        quest["status"] = static_cast<int>(Status::Won);
        const Json::Value& stage = stageOf(call, quest);
        raisePlayer(call, stage["reward_user_exp"].asInt(), resources);
        raiseParty(call, stage["reward_unit_exp"].asInt());
    }

    const int pickedUp = goldPickedUp(call);
    resources.append(call.wallet().add(Resource::Gold, pickedUp));
    call.reply["status"] = won ? "win" : "lose";
}

void useToken(Call& call) {
    Inventory inventory = call.inventory();
    const Thing& token = inventory.owned(call.request["iid"].asString(), Category::Material);
    const Json::Value& item = inventory.rowOf(token.templateId);
    require(item["type"].asInt() == kQuestTokenType && item["class"].asInt() == kQuestTokenClass, Error::NotAllowed);

    const Json::Value* next = nullptr;
    for (const Json::Value& row : call.tables().rows("quest")) {
        if (Source{row["type"].asInt()} == Source::Token && isNew(call, row["id"].asInt())) {
            next = &row;
            break;
        }
    }
    require(next != nullptr, Error::LimitReached);
    inventory.consume(token.templateId, 1);
    hand(call, (*next)["id"].asInt());
    call.reply["inven"] = call.inventory().entries();
}

/// A campaign stage won hands out the quests that it brings, unless they are held or finished already.
void handOutQuests(Call& call) {
    if (call.command != Command::SingleResult || !call.request["is_win"].asBool()) return;
    const int stage = call.request["stage"].asInt();
    for (const Json::Value& row : call.tables().rows("quest")) {
        if (Source{row["type"].asInt()} == Source::Stage && row["kind"].asInt() == stage &&
            isNew(call, row["id"].asInt())) {
            hand(call, row["id"].asInt());
        }
    }
}

void countQuests(Call& call) {
    call.reply["cnt_quest"] = quests(call).size();
}

const Enrolment kQuestsFamily({.rules =
                                   {
                                       {Command::QuestList, list},
                                       {Command::QuestDiscard, giveUp},
                                       {Command::QuestReward, receiveReward},
                                       {Command::QuestStart, play},
                                       {Command::QuestResult, finish},
                                       {Command::QuestGetFromItem, useToken},
                                   },
                               .badges = countQuests,
                               .afterCommand = handOutQuests});

}  // namespace
}  // namespace server
