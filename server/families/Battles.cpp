#include "server/families/Battles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "server/Family.h"
#include "server/core/Secrets.h"
#include "server/families/Guild.h"
#include "server/model/Events.h"

namespace server {
namespace {

constexpr int kDrawPrice = 5201;  // A type code of the global table, scaled by the number of the draw.
constexpr int kManaChargePrice = 601;
constexpr int kSummonItemPrice = 701;
constexpr int kMostGoldPickedUp = 100'000;

constexpr std::array<std::pair<Resource, const char*>, 3> kLevelUpGifts{{
    {Resource::Heart, "save_heart"},
    {Resource::BattlePoint, "save_battlepoint"},
    {Resource::HonorPoint, "reward_honorpoint"},
}};

/// On the open battle, and after its result on the account until the next result.
constexpr const char* kNumenPaid = "numen_paid";

void chargeMana(Call& call) {
    call.pay(Resource::Diamond, call.tables().globalInt(kManaChargePrice));
}

/// The first draw is free.
void drawBonusRewards(Call& call) {
    Json::Value& bonus = call.account().sections["bonus_rewards"];
    const int offered = static_cast<int>(bonus["prizes"].size());
    const int drawn = bonus["drawn"].asInt();
    require(drawn < offered, Error::AlreadyClaimed);

    const int last = call.request["is_getAll"].asBool() ? offered : drawn + 1;
    drawOfferedPrizes(call, bonus["prizes"], drawn, last);
    bonus["drawn"] = last;
}

/// A numen costs its summon items, or else diamonds for all of them.
void chargeNumen(Call& call, const Json::Value& numen) {
    const int itemId = numen["use_item_id"].asInt();
    const int needed = numen["use_item_count"].asInt();

    Inventory inventory = call.inventory();
    if (inventory.count(itemId) < needed) {
        return call.pay(Resource::Diamond, static_cast<int>(needed * call.tables().global(kSummonItemPrice)));
    }
    inventory.consume(itemId, needed);
    call.reply["inven"] = inventory.entries();
}

/// A numen called in the middle of a battle, paid for at once: once a battle, and only the numen that went into it.
/// The battle's result then pays for it no more.
void callNumen(Call& call) {
    Json::Value& battle = call.account().sections["play"];
    require(battle.isMember("digest"), Error::NotAllowed);
    require(!battle[kNumenPaid].asBool(), Error::LimitReached);
    const Json::Value& numen = found(call.tables().find("numen", call.request["template_id"].asInt()));
    const Thing* selected = call.inventory().find(call.account().numen);
    require(selected && selected->templateId == numen["character_id"].asInt(), Error::NotAllowed);
    chargeNumen(call, numen);
    battle[kNumenPaid] = true;
}

const Enrolment kBattles({.rules = {{Command::PlusReward, drawBonusRewards},
                                    {Command::ChargeMana, chargeMana},
                                    {Command::CallNumen, callNumen}}});

}  // namespace

void issuePlayKey(Call& call, const Json::Value& battle) {
    const std::string key = makeSecret();
    call.account().sections["play"] = object({{"digest", digestOf(key)}, {"battle", toText(battle)}});
    call.reply["play_key"] = key;
}

void redeemPlayKey(Call& call, const Json::Value& battle) {
    Json::Value& sections = call.account().sections;
    const Json::Value open = sections["play"];
    require(open["digest"] == digestOf(call.request["play_key"].asString()) && open["battle"] == toText(battle),
            Error::PlayKeyInvalid);
    sections.removeMember("play");
    sections.removeMember(kNumenPaid);
    if (open[kNumenPaid].asBool()) sections[kNumenPaid] = true;
}

void chargeCalledNumen(Call& call) {
    const int numenId = call.request["call_numen_template_id"].asInt();
    Json::Value paidInBattle;
    if (numenId != 0 && !call.account().sections.removeMember(kNumenPaid, &paidInBattle)) {
        chargeNumen(call, found(call.tables().find("numen", numenId)));
    }
}

namespace {

/// The percentage that a running event of that type adds, and any other share on top of it.
int withBonus(Call& call, EventType type, int amount, int morePercent = 0) {
    const int rate = std::max(runningEvent(call.world, type)["bonus_rate"].asInt(), 0) + morePercent;
    return static_cast<int>(static_cast<std::int64_t>(amount) * (100 + rate) / 100);
}

/// A rate of experience as the result screen reads it: 1.157 is 15 percent.
int percentOfRate(double rate) {
    return static_cast<int>(std::floor(rate * 100 + 1e-4)) - 100;
}

/// What the guild's banner adds to the heroes' experience, its rate read to three places.
int guildBannerPercent(Call& call) {
    const Json::Value* banner = call.tables().find("buff", guildBannerOf(call.world, call.account()));
    if (!banner) return 0;
    return percentOfRate(std::round(call.tables().scaled(*banner, "value", 1) * 1000) / 1000);
}

/// What the account's running experience boost adds to the heroes' experience.
int expBoostPercent(Call& call) {
    const Json::Value& boost = std::as_const(call.account().sections)["boosts"]["exp_boost"];
    if (boost["end_time"].asInt64() <= call.now()) return 0;
    const Json::Value* row = call.tables().find("buff", boost["template_id"].asInt());
    return row ? percentOfRate(call.tables().scaled(*row, "value", 1)) : 0;
}

}  // namespace

int goldPickedUp(Call& call, const char* key) {
    return withBonus(call, EventType::BonusGold, std::clamp(call.request[key].asInt(), 0, kMostGoldPickedUp));
}

void raisePlayer(Call& call, int exp, Json::Value& resources) {
    Account& account = call.account();
    const auto rank = [&call](int level) { return call.tables().findBy("user_level", "type", level); };
    const int levelBefore = account.level;
    account.exp += exp;
    while (rank(account.level + 1) && account.exp >= found(rank(account.level))["max_exp"].asInt()) ++account.level;
    account.exp = std::min(account.exp, found(rank(account.level))["max_exp"].asInt());
    if (account.level > levelBefore) {
        // What the level-up shows as gained: the new level's hearts, battle points and honour points.
        const Json::Value& reached = found(rank(account.level));
        for (const auto& [resource, key] : kLevelUpGifts) {
            resources.append(call.wallet().add(resource, std::max(reached[key].asInt(), 0)));
        }
        resources.append(call.wallet().refill(Resource::ArenaPoint));
    }
    call.reply["level"] = account.level;
    call.reply["exp"] = account.exp;
}

void raiseParty(Call& call, int exp) {
    exp = withBonus(call, EventType::BonusExpHero, exp, guildBannerPercent(call) + expBoostPercent(call));
    Inventory inventory = call.inventory();
    for (const std::string& uniqueId : call.account().party()) {
        Thing* unit = inventory.find(uniqueId);
        if (!unit) continue;
        // Each transcendence opens more levels, which battles fill as experience items do.
        const int highestLevel = inventory.highestUnitLevel(*unit);
        const Json::Value& row = inventory.rowOf(unit->templateId);
        const auto needed = [&] { return static_cast<int>(call.tables().scaled(row, "max_exp", unit->level)); };
        unit->exp += exp;
        while (unit->level < highestLevel && unit->exp >= needed()) ++unit->level;
        unit->exp = std::min(unit->exp, needed());
        call.reply["units"].append(
            object({{"unique_id", uniqueId}, {"class", row["class"]}, {"level", unit->level}, {"exp", unit->exp}}));
    }
}

void offerBonusRewards(Call& call, const std::vector<Prize>& prizes) {
    Json::Value list = array();
    for (const Prize& prize : prizes) list.append(object({{"item", prize.templateId}, {"count", prize.count}}));
    call.account().sections["bonus_rewards"] = object({{"prizes", list}, {"drawn", 0}});
    call.reply["plus_rewards"] = list;
}

void drawOfferedPrizes(Call& call, const Json::Value& prizes, int drawn, int last) {
    int price = 0;
    for (int draw = drawn + 1; draw <= last; ++draw) {
        if (draw > 1) price += static_cast<int>(call.tables().scaledGlobal(kDrawPrice, draw));
    }
    if (price > 0) call.pay(Resource::Diamond, price);
    for (int index = drawn; index < last; ++index) {
        const Json::Value& prize = prizes[index];
        appendAll(call.reply["rewards"], call.inventory().grant(prize["item"].asInt(), prize["count"].asInt()));
    }
}

}  // namespace server
