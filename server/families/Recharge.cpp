// Resources bought with other resources. Hearts, battle points and arena points are limited by the day, and cost more
// with every purchase of that day.
#include <array>
#include <string>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kResourceGroup = 5;
constexpr int kRealMoney = 3;
constexpr const char* kSection = "recharges";

struct DailyGoods {
    int shopClass;
    const char* countKey;
    int allowanceGlobal;
    const char* vipKey;
};

constexpr std::array kDailyGoods{
    DailyGoods{1, "heart_count", 7102, "add_buy_count_food"},
    DailyGoods{2, "battlepoint_count", 7102, "add_buy_count_battlepoint"},
    DailyGoods{5, "arenapoint_count", 7203, "add_buy_count_arenapoint"},
};

int boughtToday(Call& call, const DailyGoods& goods) {
    return call.today(kSection)[goods.countKey].asInt();
}

int leftToday(Call& call, const DailyGoods& goods) {
    const Json::Value* vip = call.tables().findBy("vip", "type", call.account().vipLevel);
    const int allowance = call.tables().globalInt(goods.allowanceGlobal) + (vip ? (*vip)[goods.vipKey].asInt() : 0);
    return std::max(allowance - boughtToday(call, goods), 0);
}

void addPurchasesLeft(Call& call) {
    for (const DailyGoods& goods : kDailyGoods) call.reply[goods.countKey] = leftToday(call, goods);
}

void sendRechargeInfo(Call& call) {
    call.reply["reset_time"] = startOfNextDay(call.now());
    addPurchasesLeft(call);
    // The packs whose first-purchase bonus has been paid out; their ids are kept by the purchases' rules.
    call.reply["first_purchase_history"] = array();
    for (const std::string& shopId : call.account().sections["first_purchases"].getMemberNames()) {
        call.reply["first_purchase_history"].append(object({{"shop_id", std::stoi(shopId)}}));
    }
}

/// Counts the purchase against the day's allowance, and answers what it costs more than the day's first.
int takeFromAllowance(Call& call, const Json::Value& offer, const DailyGoods& goods) {
    require(leftToday(call, goods) > 0, Error::LimitReached);
    const int purchase = boughtToday(call, goods) + 1;
    call.today(kSection)[goods.countKey] = purchase;
    call.reply[goods.countKey] = leftToday(call, goods);
    return static_cast<int>(call.tables().scale(offer["buy_value_cid"].asInt(), purchase));
}

void buyResource(Call& call) {
    const Json::Value& offer = found(call.tables().find("shop", call.request["shoptemplateid"].asInt()));
    require(offer["group_id"] == kResourceGroup && offer["buy_type"] != kRealMoney, Error::NotAllowed);
    require(offer["enable"].asBool(), Error::NotAllowed);

    int price = offer["buy_value"].asInt();
    const auto goods = std::ranges::find(kDailyGoods, offer["class"].asInt(), &DailyGoods::shopClass);
    if (goods != kDailyGoods.end()) price += takeFromAllowance(call, offer, *goods);

    call.pay(Resource{offer["buy_type"].asInt()}, price);
    const int count = offer["count"].asInt() + offer["count_2"].asInt();
    call.reply["resources"].append(call.wallet().add(Resource{offer["gain_type"].asInt()}, count));
    call.reply["gaintype"] = offer["gain_type"];
}

const Enrolment kRecharge({
    .rules = {{Command::ShopRechargeShopInfo, sendRechargeInfo}, {Command::ShopBuy1, buyResource}},
    .gameData = addPurchasesLeft,
});

}  // namespace
}  // namespace server
