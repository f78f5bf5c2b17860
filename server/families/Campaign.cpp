// The stages of the campaign: paying for a battle, and what its result brings.
#include <algorithm>

#include "server/Family.h"
#include "server/core/Secrets.h"
#include "server/families/Arena.h"
#include "server/families/Battles.h"
#include "server/model/Events.h"

namespace server {
namespace {

constexpr int kCampaignStage = 1;  // A stage's "type".
constexpr int kChapterBossStage = 2;
constexpr int kMostStars = 3;
constexpr int kBonusRewards = 5;
constexpr std::array<std::string_view, kMostStars> kStarRewards{"first", "second", "third"};

const Json::Value* findStage(Tables& tables, int number) {
    for (const Json::Value& row : tables.rows("stage")) {
        if (row["type"].asInt() == kCampaignStage && row["kind"].asInt() == number) return &row;
    }
    return nullptr;
}

Resource costTypeOf(const Json::Value& stage) {
    return static_cast<Resource>(stage["use_type"].asInt());
}

/// For the battle under way.
Json::Value& pricePaid(Call& call) {
    return call.account().sections["campaign"]["paid"];
}

void start(Call& call) {
    const int number = call.request["stage"].asInt();
    const Json::Value& stage = found(findStage(call.tables(), number));
    require(number <= call.account().maxStage, Error::NotAllowed);
    const bool free = !runningEvent(call.world, EventType::FreeEnergy).isNull();
    const int price = free ? 0 : stage["use_value"].asInt();
    call.pay(costTypeOf(stage), price);
    if (call.request["isAutoPlay"].asBool()) call.pay(Resource::Gold, stage["continue_gold"].asInt());
    pricePaid(call) = price;
    call.account().currentStage = number;
    issuePlayKey(call, object({{"stage", number}}));
}

/// The first thing granted stands under `key`, and any others among the "rewards".
void grantFeatured(Call& call, const char* key, const Prize& prize) {
    if (prize.templateId <= 0) return;
    for (const Json::Value& entry : call.inventory().grant(prize.templateId, prize.count)) {
        if (call.reply.isMember(key)) {
            call.reply["rewards"].append(entry);
        } else {
            call.reply[key] = entry;
        }
    }
}

void awardStar(Call& call, const Json::Value& stage, int number) {
    Account& account = call.account();
    int& stars = account.stars[number];
    if (stars < kMostStars) {
        const std::string reward = std::string(kStarRewards[stars++]) + "_reward";
        grantFeatured(call, "first_reward", {stage[reward + "_item"].asInt(), stage[reward + "_count"].asInt()});
    }
    if (number == account.maxStage && findStage(call.tables(), number + 1)) account.currentStage = ++account.maxStage;
}

std::vector<Prize> rollBonusRewards(Call& call, const Json::Value& stage) {
    std::vector<Prize> pool;
    for (const std::string key : {"reward_01", "reward_02", "reward_03"}) {
        if (stage[key].asInt() > 0) pool.push_back({stage[key].asInt(), stage[key + "_count"].asInt()});
    }
    std::vector<Prize> prizes;
    while (!pool.empty() && prizes.size() < kBonusRewards) {
        prizes.push_back(pool[call.world.roll(static_cast<int>(pool.size()))]);
    }
    return prizes;
}

/// What waits on the way back from a won stage. The developer console arranges one for the next win; an arena
/// challenge also comes by itself now and then.
enum class Encounter { None = 0, ChapterBoss = 1, Arena = 2 };
constexpr Millis kMinute = 60'000;

/// The first chapter boss that has a stage and a figure comes out, at full health, and is the account's to fight.
void uncoverChapterBoss(Call& call) {
    for (const Json::Value& row : call.tables().rows("boss_stage")) {
        const Json::Value* stage = call.tables().find("stage", row["stage_id"].asInt());
        if (!stage || (*stage)["type"].asInt() != kChapterBossStage) continue;
        const Json::Value* boss = call.tables().find("character", (*stage)["boss_id"].asInt());
        if (!boss) continue;
        const Json::Value health = (*boss)["hp"];
        const Json::Value appeared = object({{"bigboss_uuid", makeSecret()},
                                             {"template_id", row["id"]},
                                             {"cur_hp", health},
                                             {"max_hp", health},
                                             {"end_time", call.now() + row["time"].asInt64() * kMinute}});
        call.account().sections["chapter_bosses"].append(appeared);
        call.reply["encount"] = static_cast<int>(Encounter::ChapterBoss);
        call.reply["bigboss"] = appeared;
        return;
    }
}

void offerEncounter(Call& call) {
    Json::Value& sections = call.account().sections;
    const Encounter encounter{sections["encounter"].asInt()};
    sections.removeMember("encounter");
    if (encounter == Encounter::ChapterBoss) return uncoverChapterBoss(call);
    const bool challenged = isArenaChallengeDue(call);
    if (encounter == Encounter::Arena || challenged) call.reply["encount"] = static_cast<int>(Encounter::Arena);
}

/// The first of a stage's rewards is its gold.
void win(Call& call, const Json::Value& stage, int number) {
    awardStar(call, stage, number);
    grantFeatured(call, "stage_reward", {stage["reward_01"].asInt(), stage["reward_01_count"].asInt()});
    raisePlayer(call, stage["reward_user_exp"].asInt(), call.reply["resources"]);
    raiseParty(call, stage["reward_unit_exp"].asInt());
    if (const auto prizes = rollBonusRewards(call, stage); !prizes.empty()) offerBonusRewards(call, prizes);
    offerEncounter(call);
}

/// A loss costs one heart; the rest of the price comes back.
void lose(Call& call, const Json::Value& stage) {
    const int returned = std::max(pricePaid(call).asInt() - 1, 0);
    call.reply["return_resource"] = object({{"type", stage["use_type"]}, {"price", returned}});
    call.reply["resources"].append(call.wallet().add(costTypeOf(stage), returned));
}

void finish(Call& call) {
    const int number = call.request["stage"].asInt();
    redeemPlayKey(call, object({{"stage", number}}));
    const Json::Value& stage = found(findStage(call.tables(), number));
    const bool won = call.request["is_win"].asBool();
    if (won) {
        win(call, stage, number);
    } else {
        lose(call, stage);
    }

    // Last, since the game applies the "resources" after the featured rewards.
    chargeCalledNumen(call);
    Wallet wallet = call.wallet();
    const int pickedUp = goldPickedUp(call);
    call.reply["resources"].append(wallet.add(Resource::Gold, pickedUp));
    call.reply["guild_point"] = wallet.amount(Resource::GuildPoint);
    call.reply["status"] = won ? "win" : "lose";
    call.reply["stage"] = call.account().maxStage;
    call.reply["cur_stage"] = call.account().currentStage;
}

const Enrolment kCampaign({.rules = {{Command::SingleStart, start}, {Command::SingleResult, finish}}});

}  // namespace
}  // namespace server
