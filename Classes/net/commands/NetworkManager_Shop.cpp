// The shops' commands: summons, resources, items, packages and the two magic shops. Real money is not handled here.
#include <algorithm>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SceneType.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "popups/stages/PopupStageInfoWindow.h"
#include "templates/GlobalTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kTimeLeft{8006};
constexpr TextId kNicknameChanged{720000022};
constexpr TextId kGuildNameChanged{720000023};

constexpr int kBoostStillRunning = 89;

/// The class of the function item that renames the player; the other one with a name renames the guild.
constexpr int kNicknameItemClass = 2;

constexpr std::pair<const char*, ActingPowerKind> kRemainingPurchases[] = {
    {"heart_count", ActingPowerKind::Heart},
    {"battlepoint_count", ActingPowerKind::BattlePoint},
    {"arenapoint_count", ActingPowerKind::ArenaPoint},
};

ShopItemDataManager& shop() {
    return *ShopItemDataManager::sharedShopItemDataManager();
}

PackageManager& packages() {
    return *PackageManager::sharedPackageManager();
}

bool isRenamingPlayer() {
    return shop().getSelectedFunctionItemClass() == kNicknameItemClass;
}

/// A count of purchases left: a number, never below zero.
bool isRemainingCount(const Json::Value& value) {
    return isOfKind(value, Kind::Number) && asDouble(value) >= 0;
}

/// Calls `given` after each count that the reply gave; one of another kind or below zero is none.
template <typename Then>
void takeRemainingPurchases(const Json::Value& data, Then given) {
    for (const auto& [key, kind] : kRemainingPurchases) {
        if (!isRemainingCount(member(data, key))) continue;
        shop().setTodayRemainBuyCountOfAP(kind, asInt(data, key));
        given();
    }
}

/// A rare hero among the goods may bring the offer of a package.
void takeBoughtRewards(const Json::Value& data, Acquire how) {
    for (const Json::Value& reward : asArray(data, "rewards")) {
        addReward(reward, how);
        packages().checkGetRareUnit(reward);
    }
}

void takeChangedThings(const Json::Value& data) {
    std::ranges::for_each(asArray(data, "inven"), replaceOwned);
}

void takeNewName(const std::string& name) {
    if (isRenamingPlayer()) {
        player().changeName(name);
        refreshScene(RefreshCode::NicknameChanged);
        kit::showMessage(kNicknameChanged);
    } else {
        guilds().setMyGuildName(name);
        refreshPopups(RefreshCode::GuildNameChanged);
        kit::showMessage(kGuildNameChanged);
    }
    playSound(SoundId::BuyResource);
}

/// Shows why the purchase was refused; false for a refusal that the reply goes on from as from a success.
bool refuseItem(int code) {
    if (code != kBoostStillRunning) {
        kit::showMessage(errorText(code));
        return true;
    }
    const double timeLeft = player().buffDataRemainTime(BuffData::kExpBoost);
    if (timeLeft <= 0) return false;
    kit::showMessage(errorText(code) + "\n" + formatText(kTimeLeft) + Util::getTimeString(timeLeft));
    return true;
}

bool isMagicShop(MagicShopType type) {
    return type == MagicShopType::Normal || type == MagicShopType::Vip;
}

/// What a magic shop's reply must hold for the shop to be drawn from it; empty when it holds it all.
std::string_view lackingMagicShop(const Json::Value& data) {
    const std::string_view missing =
        lacking(data, {{"shop_type", Kind::Number}, {"refresh_count", Kind::Number}, {"display", Kind::Array}});
    // Below zero, the refreshes used would leave more of the day's refreshes than the day has.
    if (missing.empty() && asDouble(data, "refresh_count") < 0) return "refresh_count";
    // The VIP shop counts down to its next refresh from every reply: without the moment it would refresh at once.
    if (missing.empty() && MagicShopType{asInt(data, "shop_type")} == MagicShopType::Vip &&
        !isOfKind(member(data, "refresh_time"), Kind::Number)) {
        return "refresh_time";
    }
    return missing;
}

void takeMagicShop(const Json::Value& data) {
    const MagicShopType type{asInt(data, "shop_type")};
    MagicShopDataManager::sharedMagicShopDataManager()->shop(type).setInfo(data);
}

void responseGacha(const Json::Value& reply) {
    // The summoned heroes are the reply: without them the hall would present nothing.
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}});
    if (!data) return;
    cookies().resetGachaResultInfo();
    cookies().setGachaResultType(GachaResultType::InOrder);
    applyAlarms(*data);
    applyResources(*data, Acquire::StoreAndShow);
    takeBoughtRewards(*data, Acquire::StoreAndShow);
    saveNewParty();
    // A time below zero is none: taken, it would offer the free summon as ready while the server holds it back.
    if (isOfKind(member(*data, "free_hero_ttl"), Kind::Number) && asDouble(*data, "free_hero_ttl") >= 0) {
        ResourceManager::getInstance()->SetNextGenTime(ResourceType::FreeHeroSummon, asDouble(*data, "free_hero_ttl"));
        marks().UpdateShopBadgeInfo();
    }
    // The chat and the banners wait for the presentation, whose end lets them go on; a summon that brought nothing to
    // present would leave them waiting for good.
    if (cookies().getGachaResultInfoCount() == 0) return refuseUnreadable(reply, "anything summoned");
    scenes().PauseEvent();
    ChatManager::sharedChatManager()->PauseChat();
    freeNetwork();
}

void responseItem(const Json::Value& reply) {
    logNetworkCall();
    const int code = errorOf(reply);
    if (code != 0 && refuseItem(code)) return giveUp(reply);
    // A purchase answered without what was bought is no purchase that the screens may show. (A running boost's code
    // comes without data, and goes on as a success.)
    if (code == 0 && !hasData(reply)) return refuseUnreadable(reply, "its data");
    if (const Json::Value& data = dataOf(reply); !data.isNull()) {
        showGoods(data);
        takeChangedThings(data);
        if (isOfKind(member(data, "name"), Kind::Text)) takeNewName(asString(data, "name"));
    }
    if (isShowing(SceneType::TeamSettingTank)) return;
    closePopup(PopupType::BuyNumenSummonItem);
    if (auto* stage = popups().findPopupAs<PopupStageInfoWindow>(PopupType::StageInfo)) stage->refreshNumenCount();
}

void responseRechargeShopInfo(const Json::Value& reply) {
    // The store shows the purchases left of each kind and the countdown to the prices' reset: a reply short of one of
    // them would show the counts of an earlier day as the server's.
    const Json::Value* found = takeData(reply, {{"reset_time", Kind::Number},
                                                {"heart_count", Kind::Number},
                                                {"battlepoint_count", Kind::Number},
                                                {"arenapoint_count", Kind::Number},
                                                {"first_purchase_history", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    // Below zero, a count would be read as every purchase of the day made and more: a price past the last one, and
    // "sold out" where the server still sells.
    for (const auto& purchases : kRemainingPurchases) {
        const char* key = purchases.first;
        if (!isRemainingCount(member(data, key))) return refuseUnreadable(reply, fmt::format("the count \"{}\"", key));
    }
    applyAlarms(data);
    for (const Json::Value& purchase : asArray(data, "first_purchase_history")) {
        shop().setFirstBuyDiamondState(asInt(purchase, "shop_id"));
    }
    // A reset already past is none: the store would ask again at once, and again after every such answer.
    if (asDouble(data, "reset_time") > player().getServerTime())
        shop().setPriceResetTimeOfAP(asDouble(data, "reset_time"));
    takeRemainingPurchases(data, [] {});
    refreshPopupsThenScene(RefreshCode::RechargeShopInfo);
}

void responsePackageShopInfo(const Json::Value& reply) {
    // Without the list of packages already shown, the offer would open as though none had been.
    if (const Json::Value* data = takeData(reply, {{"show", Kind::Array}})) packages().checkEventEffect(*data);
}

void responsePackagePurchaseInfo(const Json::Value& reply) {
    // Without the bought packages, every sale would be offered again as though nothing had been bought; without the
    // monthly tickets, the sales would be redrawn with a ticket's days that the server did not speak of.
    if (!takeData(reply, {{"package_info", Kind::Array}, {"fixed_monthly_info", Kind::Array}})) {
        return packages().resetOpenPopupPackage();
    }
    // A ticket without its end, or with one below zero, would read as ended while the server still pays it.
    const Json::Value& tickets = asArray(dataOf(reply), "fixed_monthly_info");
    const auto isTicket = [](const Json::Value& ticket) {
        return isOfKind(member(ticket, "end_date"), Kind::Number) && asDouble(ticket, "end_date") >= 0;
    };
    if (!std::all_of(tickets.begin(), tickets.end(), isTicket)) {
        refuseUnreadable(reply, "a monthly ticket's \"end_date\"");
        return packages().resetOpenPopupPackage();
    }
    for (const Json::Value& ticket : tickets) {
        const double endTime = asDouble(ticket, "end_date");
        shop().setMonthlyDiamondEndTime(endTime);
        player().UpdateBuff(BuffData::kMonthlyTicket,
                            {.templateId = globals().m_packagePurchaseValue, .endTime = endTime});
    }
    packages().setPackagePurchaseInfo(dataOf(reply));

    if (packages().isOpenPopupPackage()) {
        packages().resetOpenPopupPackage();
        refreshScene(RefreshCode::PackageInfo);
    } else {
        refreshPopups(RefreshCode::PackageInfo);
    }
}

void responseMagicShopInfo(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    if (const std::string_view missing = lackingMagicShop(*data); !missing.empty()) {
        return refuseUnreadable(reply, fmt::format("\"{}\"", missing));
    }
    if (!isMagicShop(MagicShopType{asInt(*data, "shop_type")})) return refuseUnreadable(reply, "a shop of its type");
    const double start = Util::getMilliCount();
    takeMagicShop(*data);
    refreshPopups(RefreshCode::MagicShopInfo);
    freeNetwork();
    log("[NetworkManager::responseMagicShopInfo] elapsedTime : {:f}", Util::getMilliSpan(start));
}

void responseMagicShopBuy(const Json::Value& reply) {
    // The goods bought are the reply: without them the place would be shown sold for goods that never came.
    const Json::Value* found = takeData(reply, {{"rewards", Kind::Array}, {"inven", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    applyAlarms(data);
    applyResources(data, Acquire::Show);
    takeBoughtRewards(data, Acquire::Neither);
    takeChangedThings(data);
    refreshPopups(RefreshCode::MagicShopBought);
}

void responseRefreshMagicShop(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // The refresh is paid for whatever the reply says of the shop.
    applyResources(*data, Acquire::Show);
    if (const std::string_view missing = lackingMagicShop(*data); !missing.empty()) {
        return refuseUnreadable(reply, fmt::format("\"{}\"", missing));
    }
    // Another shop type is none that a screen shows: no refresh, and the screen that asked hears so.
    if (!isMagicShop(MagicShopType{asInt(*data, "shop_type")})) return refuseUnreadable(reply, "a shop of its type");
    takeMagicShop(*data);
    refreshPopups(RefreshCode::MagicShopInfo);
}

const ReplyRows kRows{
    {Command::ShopGacha, responseGacha},
    {Command::ShopBuy1, [](const Json::Value& reply) { network().responseBuyResource(reply); }},
    {Command::ShopBuy3, responseItem},
    {Command::ShopRechargeShopInfo, responseRechargeShopInfo},
    {Command::ShopPackageInfo, responsePackageShopInfo},
    {Command::PackagePurchaseInfo, responsePackagePurchaseInfo},
    {Command::ShopMagicInfo, responseMagicShopInfo},
    {Command::ShopMagicBuy, responseMagicShopBuy},
    {Command::ShopMagicRefresh, responseRefreshMagicShop},
};

}  // namespace

void NetworkManager::requestGacha(int shopId) {
    sendRequest(Command::ShopGacha, {{"shoptemplateid", shopId}});
}

void NetworkManager::requestBuyResouce(int shopId) {
    sendRequest(Command::ShopBuy1, {{"shoptemplateid", shopId}});
}

void NetworkManager::responseBuyResource(const Json::Value& reply) {
    // What was bought decides which screens hear of it. The verification of a monthly ticket, a resource of the store
    // whose diamonds come by mail, names none: a purchase of any other kind than diamonds. A purchase of the store's
    // own names what it gained and brought, or the store would say bought over the goods as they were.
    const Json::Value* found = commandOf(reply) == Command::ShopBuy1
                                   ? takeData(reply, {{"gaintype", Kind::Number}, {"resources", Kind::Array}})
                                   : takeData(reply);
    if (!found) return;
    const Json::Value& data = *found;
    applyAlarms(data);
    acquireAll(data, "rewards");
    applyResources(data);
    takeRemainingPurchases(data, [] { refreshPopups(RefreshCode::RechargeShopInfo); });
    refreshPopups(RefreshCode::MagicShopRefreshed);

    const ResourceType gained{asInt(data, "gaintype")};
    if (gained == ResourceType::Diamond) {
        VipDataManager::sharedVipDataManager()->refreshVipInfo(data);
        requestRechargeShopInfo();
        refreshPopups(RefreshCode::DiamondsBought);
    } else {
        if (gained == ResourceType::Gold && isShowing(SceneType::Forge)) refreshScene(RefreshCode::MaterialsGained);
        refreshPopups(RefreshCode::ResourceBought);
    }
}

void NetworkManager::requestItem(int shopId, int count, const std::string& name) {
    Json::Value order = jsonObject({{"shoptemplateid", shopId}});
    if (count > 0) order["buyCount"] = count;
    if (!name.empty()) order[isRenamingPlayer() ? "nick_name" : "guild_name"] = name;
    sendRequest(Command::ShopBuy3, order);
}

void NetworkManager::requestRechargeShopInfo() {
    sendRequest(Command::ShopRechargeShopInfo);
}

void NetworkManager::requestPackageShopInfo(int packageId) {
    sendRequest(Command::ShopPackageInfo, {{"packageid", packageId}});
}

void NetworkManager::requestPackagePurchaseInfo() {
    sendRequest(Command::PackagePurchaseInfo);
}

void NetworkManager::requestMagicShopInfo(MagicShopType type, bool showLoading) {
    sendRequest(Command::ShopMagicInfo, {{"shop_type", static_cast<int>(type)}}, showLoading);
}

void NetworkManager::requestMagicShopBuy(int shopId) {
    sendRequest(Command::ShopMagicBuy, {{"shoptemplateid", shopId}});
}

void NetworkManager::requestRefreshMagicShop(MagicShopType type) {
    sendRequest(Command::ShopMagicRefresh, {{"shop_type", static_cast<int>(type)}});
}
