// The developer console's commands, which change an account at will. Only an account with the right may send them.
#include <algorithm>
#include <climits>
#include <utility>

#include "server/Call.h"
#include "server/Family.h"
#include "server/families/Siege.h"
#include "server/model/Developers.h"

namespace server {
namespace {

// Carries out console commands: a handler reads its arguments from the request, changes the
// account through its fields, saved sections, wallet or inventory, and in many cases puts the new
// state in the reply. The handlers do not test the right to cheat themselves; checkRight does so
// beforehand, as the hook that runs before a command. Numeric arguments mostly pass through
// numberWithin, which pulls them into range instead of refusing them. Mail and bot friends also
// reach accounts other than the caller's. The table at the end binds commands to handlers, with
// small lambdas supplying the fixed arguments.
constexpr int kCommandsPerFamily = 10000;
constexpr int kConsoleFamily = 301;
constexpr int kMostAtOnce = 1000;
constexpr int kFullStars = 3;
constexpr int kCollectionMembers = 7;
constexpr int kGoldItem = 160601001;

// Type codes of the global table.
constexpr int kHighestEnchantLevel = 4;
constexpr int kLastStage = 10;
constexpr int kTempleClasses = 15;

// The family is the command number without its last four digits: 3010005 / 10000 gives 301.
// Commands of other families pass untouched, so a console command numbered outside 3010000 to
// 3019999 would run without the right being asked for.
void checkRight(Call& call) {
    if (static_cast<int>(call.command) / kCommandsPerFamily != kConsoleFamily) return;
    require(mayCheat(call.account()), Error::NotAllowed);
}

// Tells the game on entry whether the account has the right. It is information for the reply;
// checkRight decides anew for a console command.
void reportRight(Call& call) {
    call.reply[kCheatRight] = mayCheat(call.account());
}

// Out-of-range numbers are moved to the nearer bound, and a missing one reads as 0 before that.
// std::clamp needs least to be no greater than most, which matters where the upper bound comes
// from a table.
int numberWithin(const Call& call, const char* key, int least, int most) {
    return std::clamp(call.request[key].asInt(), least, most);
}

// A missing or negative count becomes 0, so callers do nothing or pass on 0; 5000 becomes 1000,
// which bounds the loops that create mails and bots.
int countAskedFor(const Call& call) {
    return numberWithin(call, "count", 0, kMostAtOnce);
}

// Progress

void setStage(Call& call) {
    Account& account = call.account();
    // Both stages move together, so the account stands at the highest stage it has reached.
    account.maxStage = account.currentStage = numberWithin(call, "stage", 1, call.tables().globalInt(kLastStage));
    // Stars must exist just for stages below the new one. With stage 5, records from 5 up are
    // dropped, then stages 1 to 4 are filled in; emplace leaves a record that is already there, so
    // stars earned earlier keep their number.
    account.stars.erase(account.stars.lower_bound(account.maxStage), account.stars.end());
    for (int stage = 1; stage < account.maxStage; ++stage) account.stars.emplace(stage, kFullStars);
    call.reply["stage"] = account.maxStage;
    call.reply["inven"] = call.inventory().entries();
}

void setLevel(Call& call) {
    // The row is looked up before anything is assigned, so an unknown level leaves the account as
    // it was. Experience is set to the least the level needs, which keeps the two in step.
    const Json::Value& rank = found(call.tables().findBy("user_level", "type", call.request["level"].asInt()));
    call.reply["level"] = call.account().level = rank["type"].asInt();
    call.reply["exp"] = call.account().exp = rank["min_exp"].asInt();
}

void setVip(Call& call, int level) {
    const Json::Value* rank = call.tables().findBy("vip", "type", level);
    // Level 0 means no VIP and is accepted even if the table has no row for it; any other level
    // needs one. The counter is set to the row's threshold so that it agrees with the level, or to
    // 0 without a row.
    require(rank || level == 0, Error::NotFound);
    call.reply["vip_level"] = call.account().vipLevel = level;
    call.reply["vip_counter"] = call.account().vipCounter = rank ? (*rank)["buy_dia_min"].asInt() : 0;
}

void clearTempleFloor(Call& call) {
    const std::string floor = std::to_string(call.request["floor"].asInt());
    // Here class is an upper bound, not a single class: 3 clears the floor for classes 1, 2 and 3,
    // and 0 clears nothing.
    const int classes = numberWithin(call, "class", 0, call.tables().globalInt(kTempleClasses));
    for (int templeClass = 1; templeClass <= classes; ++templeClass) {
        call.account().sections["temple"]["cleared"][std::to_string(templeClass)][floor] = 1;
    }
}

void giveQuest(Call& call) {
    // The id is checked against the quest table first, and the entry takes the id from the row
    // found. It starts with status 0.
    const Json::Value& quest = found(call.tables().find("quest", call.request["quest_id"].asInt()));
    call.account().sections["quests"].append(object({{"quest_id", quest["id"]}, {"status", 0}}));
}

void setEncounter(Call& call) {
    call.account().sections["encounter"] = call.request["encount"].asInt();
}

void addSiegeScore(Call& call) {
    Json::Value& score = call.account().sections["siege"]["score"];
    // The sum is made in 64 bits so that it can't overflow before it is clamped. Points may be
    // negative: a score of 100 with -300 added ends at 0.
    score =
        static_cast<int>(std::clamp<Json::Int64>(score.asInt64() + call.request["warfarepoint"].asInt(), 0, INT_MAX));
}

// Belongings

void addResource(Call& call, Resource resource, const char* key) {
    // An amount above INT_MAX is cut down to it so that the cast below keeps its value, while a
    // negative one is refused, so these commands can't take resources away.
    const auto amount = std::min<Json::Int64>(call.request[key].asInt64(), INT_MAX);
    require(amount >= 0, Error::Malformed);
    call.reply["resources"].append(call.wallet().add(resource, static_cast<int>(amount)));
}

void grant(Call& call, int templateId, int count) {
    appendAll(call.reply["rewards"], call.inventory().grant(templateId, count));
}

void grantAskedFor(Call& call) {
    grant(call, call.request["template_id"].asInt(), countAskedFor(call));
}

void grantCollection(Call& call) {
    const Json::Value& collection = found(call.tables().find("collection", call.request["collection_id"].asInt()));
    // The members sit in numbered columns, template1_id to template7_id. A column holding 0 is an
    // unused place in a smaller collection and is skipped.
    for (int member = 1; member <= kCollectionMembers; ++member) {
        const int templateId = collection["template" + std::to_string(member) + "_id"].asInt();
        if (templateId > 0) grant(call, templateId, 1);
    }
}

void grantAllTanks(Call& call) {
    for (const Json::Value& tank : call.tables().rows("tank")) {
        // Owned tanks are skipped, so repeating the command adds no second copy.
        if (call.inventory().count(tank["id"].asInt()) == 0) grant(call, tank["id"].asInt(), 1);
    }
}

// Finds the thing by the unique id in the request, within the given category. The result is a
// reference into the account's own things, so what callers assign to it is kept.
Thing& thingAskedFor(Call& call, Category category) {
    return call.inventory().owned(call.request["unique_id"].asString(), category);
}

void setUnitLevel(Call& call) {
    Thing& unit = thingAskedFor(call, Category::Unit);
    unit.level = numberWithin(call, "level", 1, call.inventory().highestUnitLevel(unit));
    const Json::Value& row = call.inventory().rowOf(unit.templateId);
    // Experience is set to where the level begins, which is the scaled max_exp of the level
    // before: level 5 takes the value for level 4. Level 1 has no level before it and starts at 0.
    unit.exp = unit.level > 1 ? static_cast<int>(call.tables().scaled(row, "max_exp", unit.level - 1)) : 0;
    call.reply["change_unit"] = call.inventory().entry(unit);
}

void setEnchantLevel(Call& call, Category category, const char* replyKey) {
    Thing& thing = thingAskedFor(call, category);
    thing.enchantLevel = numberWithin(call, "level", 0, call.tables().globalInt(kHighestEnchantLevel));
    call.reply[replyKey] = call.inventory().entry(thing);
}

void enchantAll(Call& call, Category category) {
    for (Thing& thing : call.account().things) {
        if (call.inventory().categoryOf(thing.templateId) != category) continue;
        // Taking the greater value means a thing already above the table's highest level isn't
        // lowered.
        thing.enchantLevel = std::max(thing.enchantLevel, call.tables().globalInt(kHighestEnchantLevel));
    }
    call.reply["inven"] = call.inventory().entries();
}

/// Leaves the war machines, the numen, the parties' units and what those wear.
void clearInventory(Call& call) {
    const Account& account = call.account();
    Inventory inventory = call.inventory();
    const auto fights = [&](const std::string& uniqueId) {
        // An empty id has to be ruled out first: a thing worn by nobody would otherwise match an
        // empty numen or an empty party place and be kept.
        return !uniqueId.empty() &&
               (uniqueId == account.numen || std::ranges::any_of(account.parties, [&](const Party& party) {
                    return std::ranges::count(party, uniqueId);
                }));
    };
    // The loop runs over a copy, because remove changes the account's own list, which would upset
    // the iteration. The party and numen ids are still read from the live account.
    for (const Thing& thing : std::vector(account.things)) {
        const bool kept =
            inventory.categoryOf(thing.templateId) == Category::Tank || fights(thing.uniqueId) || fights(thing.wornBy);
        if (!kept) inventory.remove(thing.uniqueId);
    }
    call.reply["inven"] = inventory.entries();
}

// Other players

void post(Call& call, Account& receiver, int templateId, int count, const Json::Value& message) {
    // The mail goes straight into the receiver's saved section, which need not belong to the
    // caller. The entry has the same four members as a coupon's mail.
    receiver.sections["mail"].append(
        object({{"template_id", templateId}, {"count", count}, {"ment", message}, {"sent_at", call.now()}}));
}

void mailItem(Call& call) {
    const std::string receiver = call.request["recv_uuid"].asString();
    const int templateId = call.inventory().rowOf(call.request["template_id"].asInt())["id"].asInt();
    // An empty recv_uuid means the caller; any other value must belong to an existing account, or
    // found refuses the command.
    post(call, receiver.empty() ? call.account() : found(call.world.findAccount(receiver)), templateId,
         countAskedFor(call), call.request["ment"].asString());
}

void sendMails(Call& call) {
    // Makes separate mails of one gold item each, so a count of 20 fills the mailbox with 20
    // entries rather than one entry of 20.
    for (int sent = 0; sent < countAskedFor(call); ++sent) post(call, call.account(), kGoldItem, 1, "cheat");
}

void addBotFriends(Call& call) {
    constexpr std::size_t kNameDigits = 7;
    for (int made = 0; made < countAskedFor(call); ++made) {
        Account& bot = call.world.createAccount();
        // Bots are ordinary accounts in the world, named after the first seven characters of their
        // uuid. The friendship is written on both sides, since each account keeps its own list.
        call.world.rename(bot, "Bot" + bot.uuid.substr(0, kNameDigits));
        bot.sections["friends"].append(call.account().uuid);
        call.account().sections["friends"].append(bot.uuid);
    }
}

void matchWithPlayer(Call& call) {
    const std::string name = call.request["name"].asString();
    // The text is tried as a player's name first and as an account id second, so a name wins if
    // both would match. The reply is then replaced as a whole by the match.
    Account* byName = call.world.findAccountByName(name);
    Account& defender = found(byName ? byName : call.world.findAccount(name));
    call.reply = matchOpponent(call.world, call.account(), defender);
}

// A removed section reads as null the next time, which counts as 0 or empty, so dropping it resets
// its counters.
void forget(Call& call, const char* section) {
    call.account().sections.removeMember(section);
}

using enum Command;

// A command gets its handler here, and resetting the VIP level is just setting it to 0. The guild
// raid's recharges lie in the day's record beside other data, hence that one field is zeroed
// instead of forgetting a section. The designators must stay in the order in which Enrolment
// declares its members.
const Enrolment kConsole({
    .rules =
        {
            {CheatSetStage, setStage},
            {CheatSetLevel, setLevel},
            {CheatVipLevel, [](Call& call) { setVip(call, call.request["vip_level"].asInt()); }},
            {CheatResetVip, [](Call& call) { setVip(call, 0); }},
            {CheatTemple, clearTempleFloor},
            {CheatQuest, giveQuest},
            {CheatSetEncounter, setEncounter},
            {CheatWarfarePoint, addSiegeScore},

            {CheatGold, [](Call& call) { addResource(call, Resource::Gold, "gold"); }},
            {CheatDiamond, [](Call& call) { addResource(call, Resource::Diamond, "diamond"); }},
            {CheatAddHeart, [](Call& call) { addResource(call, Resource::Heart, "heart"); }},
            {CheatAddBattlePoint, [](Call& call) { addResource(call, Resource::BattlePoint, "battlepoint"); }},
            {CheatHonorPoint, [](Call& call) { addResource(call, Resource::HonorPoint, "point"); }},
            {CheatFriendPoint, [](Call& call) { addResource(call, Resource::FriendPoint, "point"); }},
            {CheatGuildPoint, [](Call& call) { addResource(call, Resource::GuildPoint, "point"); }},
            {CheatAddSweepTicket, [](Call& call) { addResource(call, Resource::SweepTicket, "sweep_ticket"); }},

            {CheatUnitGet, grantAskedFor},
            {CheatGetItem, grantAskedFor},
            {CheatGetCollection, grantCollection},
            {CheatGetAllTanks, grantAllTanks},
            {CheatUnitLevelUp, setUnitLevel},
            {CheatUnitEnchant, [](Call& call) { setEnchantLevel(call, Category::Unit, "unit"); }},
            {CheatItemEnchant, [](Call& call) { setEnchantLevel(call, Category::Equipment, "item"); }},
            {CheatEnchantAllUnit, [](Call& call) { enchantAll(call, Category::Unit); }},
            {CheatEnchantAllEquipment, [](Call& call) { enchantAll(call, Category::Equipment); }},
            {CheatInvenClear, clearInventory},

            {CheatMailItem, mailItem},
            {CheatGetMail, sendMails},
            {CheatAddBotFriend, addBotFriends},
            {CheatSiegeUser, matchWithPlayer},

            {CheatWorldBossReset, [](Call& call) { forget(call, "world_boss"); }},
            {CheatResetWarfarePlayCount, [](Call& call) { forget(call, "siege_plays"); }},
            {CheatResetResourceRechargeCount, [](Call& call) { forget(call, "recharges"); }},
            {CheatResetMagicRefreshCount, [](Call& call) { forget(call, "magic_shop_refreshes"); }},
            {CheatResetGuildRaidRechargeCount, [](Call& call) { call.today("guild_raid")["recharges"] = 0; }},
        },
    .enterGame = reportRight,
    .beforeCommand = checkRight,
});

}  // namespace
}  // namespace server
