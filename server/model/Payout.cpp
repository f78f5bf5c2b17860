/*
 * Hands out rewards, either at once into the caller's inventory and reply or as mail in a
 * receiver's section. Amounts or template ids of 0 and below are passed over silently, so callers
 * may hand on unfilled table columns.
 */
#include "server/model/Payout.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kRewardMailGoods = 5;

}  // namespace

void payOut(Call& call, int templateId, int count) {
    if (templateId <= 0 || count <= 0) return;
    Inventory inventory = call.inventory();
    const bool resource = inventory.categoryOf(templateId) == Category::Resource;
    // Several payouts in one call add to the same list, which is created by the first.
    Json::Value& list = call.reply[resource ? "resources" : "rewards"];
    if (list.isNull()) list = array();
    appendAll(list, inventory.grant(templateId, count));
}

void requireRoom(Call& call) {
    Inventory inventory = call.inventory();
    // An exactly full inventory passes: with 50 places, 50 used is accepted and 51 is refused.
    require(inventory.itemRoom() >= 0 && inventory.unitRoom() >= 0, Error::InventoryFull);
}

void sendRewardMail(Call& call, Account& receiver, int mailId, const std::string& note) {
    const Json::Value* mail = call.tables().find("reward_mail", mailId);
    // An id without a row sends nothing and raises no error.
    if (!mail) return;
    // Each filled pair of columns, from item1 to item5, becomes a mail of its own.
    for (int n = 1; n <= kRewardMailGoods; ++n) {
        const int templateId = (*mail)[fmt::format("item{}_id", n)].asInt();
        const int count = (*mail)[fmt::format("item{}_count", n)].asInt();
        if (templateId <= 0 || count <= 0) continue;
        receiver.sections["mail"].append(object({{"template_id", templateId},
                                                 {"count", count},
                                                 {"ment", note},
                                                 {"sent_at", call.now()},
                                                 {"reward_mail_id", mailId}}));
    }
}

}  // namespace server
