// The mailbox: what the other families send in "mail" of the account, each mail kept for a month and claimed once.
// A claim of several mails delivers them in the order asked until the barracks or the storehouse is full; what was
// delivered by then stays delivered, and the reply says that the rest has to wait.
#include <string>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr Error kBarracksFull{51};
constexpr Error kStorehouseFull{52};  // Also the reply to a claim that was delivered in part.

constexpr Millis kMailLife = 30 * kDay;
constexpr const char* kMail = "mail";
constexpr const char* kSerial = "mail_serial";

Json::Value& mailOf(Account& account) {
    Json::Value& mail = account.sections[kMail];
    if (!mail.isArray()) mail = array();
    return mail;
}

Millis endOf(const Json::Value& mail) {
    return mail.isMember("end_at") ? mail["end_at"].asInt64() : mail["sent_at"].asInt64() + kMailLife;
}

/// Numbers the mails that have come since the last look, and throws out those whose time is over.
Json::Value& sortedMail(Call& call) {
    Account& account = call.account();
    Json::Value kept = array();
    for (Json::Value mail : mailOf(account)) {
        if (!mail.isMember("id")) {
            const int serial = account.sections[kSerial].asInt() + 1;
            account.sections[kSerial] = serial;
            mail["id"] = serial;
        }
        const Millis end = endOf(mail);
        if (end == 0 || end > call.now()) kept.append(mail);
    }
    return mailOf(account) = kept;
}

Json::Value entryOf(const Json::Value& mail) {
    const int templateId = mail["template_id"].asInt();
    const bool hasGoods = templateId > 0 && mail["count"].asInt() > 0;
    return object({{"mail_id", mail["id"]},
                   {"mail_type", hasGoods ? "P" : "N"},
                   {"title", mail["ment"]},
                   {"message", mail["ment"]},
                   {"sender_uuid", ""},
                   {"user_name", ""},
                   {"reward_mail_id", mail["reward_mail_id"].asInt()},
                   {"recv_date", mail["sent_at"]},
                   {"end_date", endOf(mail)},
                   {"reward_type", ""},
                   {"item_id", templateId},
                   {"item_count", mail["count"].asInt()}});
}

void list(Call& call) {
    Json::Value& rows = call.reply["list"] = array();
    for (const Json::Value& mail : sortedMail(call)) rows.append(entryOf(mail));
}

/// The room that a mail's goods take, of the barracks for heroes and of the storehouse for gear.
Error roomFor(Call& call, const Json::Value& mail) {
    Inventory inventory = call.inventory();
    const int templateId = mail["template_id"].asInt();
    const int count = mail["count"].asInt();
    if (templateId <= 0 || count <= 0) return Error::None;
    const Category category = inventory.categoryOf(templateId);
    if (category == Category::Unit && inventory.unitRoom() < count) return kBarracksFull;
    if (category == Category::Equipment && inventory.itemRoom() < count) return kStorehouseFull;
    return Error::None;
}

void claim(Call& call) {
    Json::Value& mailbox = sortedMail(call);
    Json::Value& resources = call.reply["resources"] = array();
    Json::Value& rewards = call.reply["rewards"] = array();
    int asked = 0;
    int delivered = 0;
    for (const Json::Value& id : call.request["list"]) {
        ++asked;
        Json::Value::ArrayIndex index = 0;
        while (index < mailbox.size() && mailbox[index]["id"].asInt() != id.asInt()) ++index;
        if (index == mailbox.size()) continue;  // Claimed already, or over.
        const Json::Value mail = mailbox[index];
        if (const Error full = roomFor(call, mail); full != Error::None) {
            require(delivered > 0, full);
            call.envelope["error"] = static_cast<int>(kStorehouseFull);
            return;
        }
        Json::Value removed;
        mailbox.removeIndex(index, &removed);
        ++delivered;
        const int templateId = mail["template_id"].asInt();
        if (templateId <= 0 || mail["count"].asInt() <= 0) continue;
        const bool isResource = call.inventory().categoryOf(templateId) == Category::Resource;
        for (const Json::Value& entry : call.inventory().grant(templateId, mail["count"].asInt())) {
            (isResource ? resources : rewards).append(entry);
        }
    }
    require(asked > 0, Error::Malformed);
    require(delivered > 0, Error::AlreadyClaimed);
}

void countMail(Call& call) {
    call.reply["cnt_mail"] = sortedMail(call).size();
}

const Enrolment kMailFamily({
    .rules = {{Command::MailList, list}, {Command::MailReward, claim}},
    .badges = countMail,
});

}  // namespace
}  // namespace server
