// The two magic shops, 1000 and the VIP one, 2000. Each shows a few goods drawn from its candidates, the first place
// always a free gift; a good bought keeps the date of its sale until the next draw. The goods are drawn anew when
// the shop's own time comes, or sooner for diamonds a limited number of times a day.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kNormal = 1000;
constexpr int kVip = 2000;

constexpr int kNormalRefreshHours = 7056;
constexpr int kNormalRefreshPrice = 7105;
constexpr int kVipRefreshPrice = 7106;
constexpr int kNormalDailyRefreshes = 7107;
constexpr int kVipDailyRefreshes = 7108;
constexpr int kVipRefreshHours = 6;
constexpr int kGlobalIdBase = 990'000'000;

constexpr int kNormalPlaces = 8;
constexpr int kVipPlaces = 4;

constexpr Error kSoldOut{11902};
constexpr Error kNoRefreshesLeft{11903};

constexpr const char* kShops = "magic_shops";
constexpr const char* kRefreshes = "magic_shop_refreshes";  // The developer console forgets it.

bool isShop(int type) {
    return type == kNormal || type == kVip;
}

int shopTypeOf(Call& call) {
    const int type = call.request["shop_type"].asInt();
    require(isShop(type), Error::Malformed);
    return type;
}

Json::Value& shopOf(Call& call, int type) {
    return call.account().sections[kShops][std::to_string(type)];
}

const Json::Value& offerOf(Call& call, const Json::Value& candidate) {
    return found(call.tables().find("shop", candidate["buy_shop_id"].asInt()));
}

/// The grade of the VIP shop's goods that the player's level opens; the normal shop has none.
int gradeOf(Call& call, int type) {
    if (type != kVip) return 0;
    const Json::Value* level = call.tables().findBy("vip", "type", call.account().vipLevel);
    return level ? (*level)["mshop_vip_grade"].asInt() : 0;
}

int dailyRefreshes(Call& call, int type) {
    const Json::Value* level = call.tables().findBy("vip", "type", call.account().vipLevel);
    if (type == kVip) {
        return call.tables().globalInt(kVipDailyRefreshes) + (level ? (*level)["mshop_vip_refresh"].asInt() : 0);
    }
    return call.tables().globalInt(kNormalDailyRefreshes) + (level ? (*level)["mshop_normal_refresh"].asInt() : 0);
}

int refreshesUsed(Call& call, int type) {
    return call.today(kRefreshes)[std::to_string(type)].asInt();
}

/// The base price and the surcharge of the scaling row for the next refresh, as the game shows it.
int refreshPrice(Call& call, int type) {
    const int code = type == kVip ? kVipRefreshPrice : kNormalRefreshPrice;
    const Json::Value* row = call.tables().find("global", kGlobalIdBase + code);
    const int surcharges = row ? (*row)["value_cid"].asInt() : 0;
    const double surcharge = surcharges > 0 ? call.tables().scale(surcharges, refreshesUsed(call, type) + 1) : 0;
    return call.tables().globalInt(code) + static_cast<int>(surcharge);
}

Millis refreshInterval(Call& call, int type) {
    return (type == kVip ? kVipRefreshHours : call.tables().globalInt(kNormalRefreshHours)) * kHour;
}

/// One candidate of those left, each as likely as its weight; null when none is left.
const Json::Value* drawOne(Call& call, std::vector<const Json::Value*>& candidates) {
    int total = 0;
    for (const Json::Value* candidate : candidates) total += std::max(1, (*candidate)["spawn_rate"].asInt());
    if (total == 0) return nullptr;
    int roll = call.world.roll(total);
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        const int weight = std::max(1, (**it)["spawn_rate"].asInt());
        if (roll < weight) {
            const Json::Value* chosen = *it;
            candidates.erase(it);
            return chosen;
        }
        roll -= weight;
    }
    return nullptr;
}

/// The free gift first, then paid goods, none twice.
void drawGoods(Call& call, int type) {
    std::vector<const Json::Value*> gifts;
    std::vector<const Json::Value*> goods;
    const int grade = gradeOf(call, type);
    for (const Json::Value& candidate : call.tables().rows("shop_personal")) {
        if (candidate["type"].asInt() != type || candidate["class"].asInt() > grade) continue;
        const Json::Value* offer = call.tables().find("shop", candidate["buy_shop_id"].asInt());
        if (!offer || !(*offer)["enable"].asBool()) continue;
        ((*offer)["buy_type"].asInt() == 0 ? gifts : goods).push_back(&candidate);
    }

    Json::Value display = array();
    if (const Json::Value* gift = drawOne(call, gifts)) {
        display.append(object({{"magic_id", (*gift)["id"]}, {"buy_date", ""}}));
    }
    const int places = type == kVip ? kVipPlaces : kNormalPlaces;
    while (static_cast<int>(display.size()) < places) {
        const Json::Value* chosen = drawOne(call, goods);
        if (!chosen) break;
        display.append(object({{"magic_id", (*chosen)["id"]}, {"buy_date", ""}}));
    }
    shopOf(call, type)["display"] = display;
}

/// Draws the goods when the shop's time has come, then tells the whole shop.
void describe(Call& call, int type) {
    Json::Value& shop = shopOf(call, type);
    if (!shop.isMember("display") || call.now() >= shop["refresh_time"].asInt64()) {
        drawGoods(call, type);
        shop["refresh_time"] = static_cast<Json::Int64>(call.now() + refreshInterval(call, type));
    }
    call.reply["shop_type"] = type;
    call.reply["display"] = shop["display"];
    call.reply["refresh_time"] = shop["refresh_time"];
    call.reply["refresh_count"] = refreshesUsed(call, type);
}

void sendInfo(Call& call) {
    describe(call, shopTypeOf(call));
}

void refresh(Call& call) {
    const int type = shopTypeOf(call);
    require(refreshesUsed(call, type) < dailyRefreshes(call, type), kNoRefreshesLeft);
    call.pay(Resource::Diamond, refreshPrice(call, type));
    Json::Value& used = call.today(kRefreshes)[std::to_string(type)];
    used = used.asInt() + 1;
    drawGoods(call, type);
    describe(call, type);
}

std::string saleDate(Millis time) {
    const Millis local = time + kZoneOffset;
    const Millis day = local / kDay;
    // Days since 1970 to a civil date.
    const Millis z = day + 719468;
    const Millis era = z / 146097;
    const Millis dayOfEra = z - era * 146097;
    const Millis yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const Millis dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const Millis mp = (5 * dayOfYear + 2) / 153;
    const Millis dayOfMonth = dayOfYear - (153 * mp + 2) / 5 + 1;
    const Millis month = mp < 10 ? mp + 3 : mp - 9;
    const Millis year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const Millis inDay = local % kDay;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, dayOfMonth, inDay / kHour,
                       inDay % kHour / kMinute, inDay % kMinute / kSecond);
}

/// The place of that candidate in either shop.
Json::Value& placeOf(Call& call, int magicId) {
    for (const int type : {kNormal, kVip}) {
        Json::Value& display = shopOf(call, type)["display"];
        for (Json::Value& place : display) {
            if (place["magic_id"].asInt() == magicId) return place;
        }
    }
    throw Refusal{Error::NotFound};
}

void requireRoom(Call& call, int templateId, int count) {
    Inventory inventory = call.inventory();
    const Category category = inventory.categoryOf(templateId);
    if (category == Category::Unit) require(inventory.unitRoom() >= count, Error::InventoryFull);
    if (category == Category::Equipment) require(inventory.itemRoom() >= count, Error::InventoryFull);
}

/// Takes "shoptemplateid", which for these shops names the candidate's row and not the offer's.
void buy(Call& call) {
    const int magicId = call.request["shoptemplateid"].asInt();
    Json::Value& place = placeOf(call, magicId);
    require(place["buy_date"].asString().empty(), kSoldOut);
    const Json::Value& offer = offerOf(call, found(call.tables().find("shop_personal", magicId)));

    const int templateId = offer["template_id"].asInt();
    const int count = offer["count"].asInt() + offer["count_2"].asInt();
    requireRoom(call, templateId, count);
    if (offer["buy_type"].asInt() != 0) {
        call.pay(Resource{offer["buy_type"].asInt()}, static_cast<int>(offer["buy_value"].asDouble()));
    }

    Inventory inventory = call.inventory();
    call.reply["rewards"] = array();
    call.reply["inven"] = array();
    for (const Json::Value& entry : inventory.grant(templateId, count)) {
        if (!entry.isMember("unique_id")) {
            call.reply["resources"].append(entry);
            continue;
        }
        call.reply["rewards"].append(entry);
        if (const Thing* thing = inventory.find(entry["unique_id"].asString())) {
            call.reply["inven"].append(inventory.entry(*thing));
        }
    }
    place["buy_date"] = saleDate(call.now());
}

/// Whether each shop's gift waits to be taken, as far as its goods are drawn.
void addFreeGifts(Call& call) {
    for (const int type : {kNormal, kVip}) {
        const Json::Value& display = shopOf(call, type)["display"];
        bool waiting = false;
        if (display.isArray() && !display.empty()) {
            const Json::Value* candidate = call.tables().find("shop_personal", display[0]["magic_id"].asInt());
            const Json::Value* offer =
                candidate ? call.tables().find("shop", (*candidate)["buy_shop_id"].asInt()) : nullptr;
            waiting = offer && (*offer)["buy_type"].asInt() == 0 && display[0]["buy_date"].asString().empty();
        }
        call.reply[fmt::format("cnt_free_{}", type)] = waiting ? 1 : 0;
    }
}

const Enrolment kMagicShops(
    {.rules = {{Command::ShopMagicInfo, sendInfo}, {Command::ShopMagicBuy, buy}, {Command::ShopMagicRefresh, refresh}},
     .badges = addFreeGifts});

}  // namespace
}  // namespace server
