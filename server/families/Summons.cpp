// Heroes summoned in the summon hall: a free one now and then, and others for diamonds, drawn from the pools of the
// gacha table. A running shop-discount event lowers the price of the summons that it names.
#include <cmath>
#include <string>
#include <vector>

#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Events.h"
#include "server/model/Gacha.h"

namespace server {
namespace {

constexpr Error kFreeSummonNotReady{11901};

constexpr int kSummonGroup = 1;
constexpr int kFreeSummon = 13;
constexpr int kFreeSummonHours = 21901;
constexpr Millis kHour = 3'600'000;
constexpr const char* kSection = "summons";

Millis nextFreeSummon(Call& call) {
    return call.account().sections[kSection]["free_at"].asInt64();
}

/// The price after the discount of a running event, rounded as the game rounds it.
int priceOf(Call& call, const Json::Value& offer) {
    const double price = offer["buy_value"].asDouble();
    const Json::Value discounts = runningEvent(call.world, EventType::ShopDiscount)["items"];
    const int percent = discounts[std::to_string(offer["id"].asInt())].asInt();
    return static_cast<int>(price - std::round(price * percent * 0.01));
}

void summonFrom(Call& call, int pool, int count) {
    Inventory inventory = call.inventory();
    for (int i = 0; i < count; ++i) {
        for (const Json::Value& entry : inventory.grant(drawFromGacha(call, pool))) call.reply["rewards"].append(entry);
    }
}

void summon(Call& call) {
    const Json::Value& offer = found(call.tables().find("shop", call.request["shoptemplateid"].asInt()));
    require(offer["group_id"] == kSummonGroup && offer["enable"].asBool(), Error::NotAllowed);
    const int count = offer["count"].asInt();
    const int extra = offer["count_2"].asInt();
    require(call.inventory().unitRoom() >= count + extra, Error::InventoryFull);

    if (offer["buy_type"] == kFreeSummon) {
        require(call.now() >= nextFreeSummon(call), kFreeSummonNotReady);
        const Millis next = call.now() + call.tables().globalInt(kFreeSummonHours) * kHour;
        call.account().sections[kSection]["free_at"] = static_cast<Json::Int64>(next);
        call.reply["free_hero_ttl"] = static_cast<Json::Int64>(next);
    } else {
        call.pay(Resource{offer["buy_type"].asInt()}, priceOf(call, offer));
    }
    call.reply["rewards"] = array();
    summonFrom(call, offer["gacha_type"].asInt(), count);
    summonFrom(call, offer["gacha_type_2"].asInt(), extra);
}

void addFreeSummon(Call& call) {
    call.reply["free_hero_ttl"] = static_cast<Json::Int64>(nextFreeSummon(call));
}

const Enrolment kSummons({.rules = {{Command::ShopGacha, summon}}, .gameData = addFreeSummon});

}  // namespace
}  // namespace server
