// Packages and the monthly ticket, bought with real money: their goods come by mail, and the game asks which it has
// bought. A package with a limit cannot be opened for purchase once it is used up; the limited-sale package can be
// bought once.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kMonthlyTicket = 7112;
constexpr int kRewardMailEntries = 5;
constexpr int kLimitedSale = 2;
constexpr Millis kTicketDays = 30;

constexpr Error kPackageUsedUp{11904};

constexpr const char* kSection = "packages";

Json::Value& boughtOf(Call& call) {
    return call.account().sections[kSection]["bought"];
}

Millis ticketEnd(Call& call) {
    return call.account().sections[kSection]["ticket_end"].asInt64();
}

void mail(Call& call, int templateId, int count, const std::string& note) {
    if (templateId <= 0 || count <= 0) return;
    call.account().sections["mail"].append(
        object({{"template_id", templateId}, {"count", count}, {"ment", note}, {"sent_at", call.now()}}));
}

/// A shop row's goods: those of its reward mail, or else its own template and count.
void mailGoods(Call& call, const Json::Value& offer, const std::string& note) {
    if (const Json::Value* goods = call.tables().find("reward_mail", offer["buy_reward_mail_id"].asInt())) {
        for (int n = 1; n <= kRewardMailEntries; ++n) {
            mail(call, (*goods)[fmt::format("item{}_id", n)].asInt(), (*goods)[fmt::format("item{}_count", n)].asInt(),
                 note);
        }
        return;
    }
    mail(call, offer["template_id"].asInt(), offer["count"].asInt() + offer["count_2"].asInt(), note);
}

int timesBought(Call& call, int packageId) {
    int times = 0;
    for (const Json::Value& purchase : boughtOf(call)) times += purchase["package_id"].asInt() == packageId ? 1 : 0;
    return times;
}

/// Refuses to open a purchase of a package whose limit is used up, before the player pays at the store.
void checkLimit(Call& call) {
    if (call.command != Command::InappPurchaseReady) return;
    const Json::Value* package = call.tables().find("package", call.request["product_id"].asInt());
    if (!package) return;
    const int limit = (*package)["kind"].asInt() == kLimitedSale ? 1 : (*package)["buy_count"].asInt();
    require(limit <= 0 || timesBought(call, (*package)["id"].asInt()) < limit, kPackageUsedUp);
}

void deliver(Call& call, int productId) {
    if (productId == call.tables().globalInt(kMonthlyTicket)) {
        const Json::Value& ticket = found(call.tables().find("shop", productId));
        const Millis end = std::max(ticketEnd(call), call.now()) + kTicketDays * kDay;
        call.account().sections[kSection]["ticket_end"] = static_cast<Json::Int64>(end);
        mail(call, ticket["template_id"].asInt(), ticket["count"].asInt(), "Monthly ticket");
        call.account().sections[kSection]["ticket_day"] = static_cast<Json::Int64>(startOfDay(call.now()));
        return;
    }
    const Json::Value* package = call.tables().find("package", productId);
    if (!package) return;
    boughtOf(call).append(
        object({{"package_id", productId}, {"package_kind", (*package)["kind"]}, {"at", call.now()}}));
    if (const Json::Value* offer = call.tables().find("shop", (*package)["shop_id"].asInt())) {
        mailGoods(call, *offer, "Package");
    }
}

/// While a ticket runs, each day's first entry brings that day's diamonds.
void mailTicketDay(Call& call) {
    Json::Value& section = call.account().sections[kSection];
    if (ticketEnd(call) <= call.now() || section["ticket_day"].asInt64() == startOfDay(call.now())) return;
    section["ticket_day"] = static_cast<Json::Int64>(startOfDay(call.now()));
    if (const Json::Value* ticket = call.tables().find("shop", call.tables().globalInt(kMonthlyTicket))) {
        mail(call, (*ticket)["template_id"].asInt(), (*ticket)["count_2"].asInt(), "Monthly ticket");
    }
}

void addPurchases(Call& call) {
    Json::Value purchases = array();
    for (const Json::Value& purchase : boughtOf(call)) {
        purchases.append(object({{"package_id", purchase["package_id"]}, {"package_kind", purchase["package_kind"]}}));
    }
    call.reply["package_info"] = purchases;
    call.reply["fixed_monthly_info"] = array();
    if (ticketEnd(call) > call.now()) {
        call.reply["fixed_monthly_info"].append(object({{"end_date", static_cast<Json::Int64>(ticketEnd(call))}}));
    }
}

/// The packages offered before this one, which is then counted as offered too.
void sendOffered(Call& call) {
    const int packageId = call.request["packageid"].asInt();
    require(call.tables().find("package", packageId) != nullptr, Error::NotFound);
    Json::Value& offered = call.account().sections[kSection]["offered"];
    call.reply["show"] = array();
    bool before = false;
    for (const Json::Value& id : offered) {
        call.reply["show"].append(object({{"package_id", id}}));
        before = before || id.asInt() == packageId;
    }
    if (!before) offered.append(packageId);
}

void sendPurchases(Call& call) {
    addPurchases(call);
    call.reply["cnt_mail"] = call.account().sections["mail"].size();
}

const Enrolment kPackages({
    .rules = {{Command::PackagePurchaseInfo, sendPurchases}, {Command::ShopPackageInfo, sendOffered}},
    .gameData = addPurchases,
    .enterGame = mailTicketDay,
    .beforeCommand = checkLimit,
    .onPurchase = deliver,
});

}  // namespace
}  // namespace server
