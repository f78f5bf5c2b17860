// The collections: every hero, war machine and piece of equipment that a player has ever owned, and the sets of the
// collection table that those complete. The account's "collections" section keeps "members", a state by template id,
// and "rewarded", the day on which a set's reward was taken, by collection id. A hero is mastered once one of its kind
// reaches the highest enchant level, and its mastery pays once.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kNewlyCollected = 1;
constexpr int kCollected = 2;
constexpr int kMastered = 3;
constexpr int kMasteryPaid = 4;
constexpr int kMostMembers = 7;
constexpr int kHighestEnchant = 4;
constexpr int kMasteryDiamonds = 21801;
constexpr int kDiamondItem = 160602001;

enum class CollectionType { Heroes = 0, Items = 1 };

bool belongsTo(Category category, CollectionType type) {
    if (type == CollectionType::Items) return category == Category::Equipment;
    return category == Category::Unit || category == Category::Tank;
}

void collect(Json::Value& members, int templateId) {
    const std::string key = std::to_string(templateId);
    if (members[key].asInt() == 0) members[key] = kNewlyCollected;
}

/// What is owned now counts as collected even when it came before the collections were kept.
Json::Value& membersOf(Call& call) {
    Json::Value& members = call.account().sections["collections"]["members"];
    Inventory inventory = call.inventory();
    const int highestEnchant = call.tables().globalInt(kHighestEnchant);
    for (const Thing& thing : call.account().things) {
        const Category category = inventory.categoryOf(thing.templateId);
        if (belongsTo(category, CollectionType::Heroes) || belongsTo(category, CollectionType::Items)) {
            collect(members, thing.templateId);
        }
        Json::Value& state = members[std::to_string(thing.templateId)];
        if (category == Category::Unit && thing.enchantLevel >= highestEnchant && state.asInt() < kMastered) {
            state = kMastered;
        }
    }
    return members;
}

std::string dateOf(Millis time) {
    const std::time_t seconds = static_cast<std::time_t>((time + kZoneOffset) / kSecond);
    std::tm day{};
    gmtime_r(&seconds, &day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday,
                       day.tm_hour, day.tm_min, day.tm_sec);
}

/// Puts what was granted where the game looks for it: resources and things come back in different lists.
void deliver(Call& call, int templateId, int count) {
    Inventory inventory = call.inventory();
    const bool resource = inventory.categoryOf(templateId) == Category::Resource;
    for (const Json::Value& entry : inventory.grant(templateId, count)) {
        call.reply[resource ? "resources" : "rewards"].append(entry);
    }
    const bool unit = inventory.categoryOf(templateId) == Category::Unit;
    require((unit ? inventory.unitRoom() : inventory.itemRoom()) >= 0, Error::InventoryFull);
}

void payMastery(Call& call) {
    const int templateId = call.request["template_id"].asInt();
    Json::Value& state = membersOf(call)[std::to_string(templateId)];
    require(state.asInt() != kMasteryPaid, Error::AlreadyClaimed);
    require(state.asInt() == kMastered, Error::NotAllowed);
    state = kMasteryPaid;
    deliver(call, kDiamondItem, call.tables().globalInt(kMasteryDiamonds));
    call.reply["template_id"] = templateId;
}

bool isComplete(const Json::Value& set, const Json::Value& members) {
    const int count = set["count"].asInt();
    if (count <= 0 || count > kMostMembers) return false;
    for (int member = 1; member <= count; ++member) {
        if (members[std::to_string(set["template" + std::to_string(member) + "_id"].asInt())].asInt() == 0)
            return false;
    }
    return true;
}

void sendCollections(Call& call, CollectionType type) {
    Json::Value& members = membersOf(call);
    Inventory inventory = call.inventory();
    Json::Value list = array();
    for (const std::string& key : members.getMemberNames()) {
        const int templateId = std::stoi(key);
        if (!belongsTo(inventory.categoryOf(templateId), type)) continue;
        list.append(object({{"template_id", templateId}, {"status", members[key]}}));
        // A member is new only until the game has been told of it once; mastery stays until it is paid.
        if (members[key].asInt() == kNewlyCollected) members[key] = kCollected;
    }
    call.reply["collection_list"] = list;

    const Json::Value& rewarded = call.account().sections["collections"]["rewarded"];
    Json::Value sets = array();
    for (const Json::Value& set : call.tables().rows("collection")) {
        if (CollectionType{set["type"].asInt()} != type || !isComplete(set, members)) continue;
        const std::string id = set["id"].asString();
        sets.append(object({{"template_id", set["id"]}, {"reward_date", rewarded.get(id, "").asString()}}));
    }
    call.reply["set_reward_list"] = sets;
}

void paySet(Call& call, CollectionType type) {
    const int setId = call.request["template_id"].asInt();
    const Json::Value& set = found(call.tables().find("collection", setId));
    require(CollectionType{set["type"].asInt()} == type && isComplete(set, membersOf(call)), Error::NotAllowed);
    Json::Value& rewarded = call.account().sections["collections"]["rewarded"];
    const std::string key = std::to_string(setId);
    require(rewarded.get(key, "").asString().empty(), Error::AlreadyClaimed);
    rewarded[key] = dateOf(call.now());
    deliver(call, set["reward_item"].asInt(), set["reward_item_count"].asInt());
    call.reply["template_id"] = setId;
}

void payItemSet(Call& call) {
    paySet(call, CollectionType::Items);
}

void payHeroSet(Call& call) {
    paySet(call, CollectionType::Heroes);
}

/// The complete sets that bring a war machine and have not yet been claimed, for the game to claim one at a time.
void addTankSets(Call& call) {
    const Json::Value& members = membersOf(call);
    const Json::Value& rewarded = call.account().sections["collections"]["rewarded"];
    Inventory inventory = call.inventory();
    for (const Json::Value& set : call.tables().rows("collection")) {
        const int reward = set["reward_item"].asInt();
        const bool bringsTank = reward > 0 && inventory.categoryOf(reward) == Category::Tank;
        if (!bringsTank || !rewarded.get(set["id"].asString(), "").asString().empty() || !isComplete(set, members))
            continue;
        call.reply["tanks"].append(set["id"]);
    }
}

bool isInASet(Call& call, int templateId) {
    return std::ranges::any_of(call.tables().rows("collection"), [&](const Json::Value& set) {
        for (int member = 1; member <= std::min(set["count"].asInt(), kMostMembers); ++member) {
            if (set["template" + std::to_string(member) + "_id"].asInt() == templateId) return true;
        }
        return false;
    });
}

/// What the collection screen counts as ready for its tab: the masteries to be paid of members that some set holds,
/// and the complete sets whose reward waits.
int readyCount(Call& call, CollectionType type) {
    const Json::Value& members = membersOf(call);
    Inventory inventory = call.inventory();
    int ready = 0;
    for (const std::string& key : members.getMemberNames()) {
        const int templateId = std::stoi(key);
        if (members[key].asInt() == kMastered && belongsTo(inventory.categoryOf(templateId), type)) {
            ready += isInASet(call, templateId);
        }
    }
    const Json::Value& rewarded = call.account().sections["collections"]["rewarded"];
    for (const Json::Value& set : call.tables().rows("collection")) {
        ready += CollectionType{set["type"].asInt()} == type && isComplete(set, members) &&
                 rewarded.get(set["id"].asString(), "").asString().empty();
    }
    return ready;
}

void addBadges(Call& call) {
    call.reply["cnt_collection_unit"] = readyCount(call, CollectionType::Heroes);
    call.reply["cnt_collection_equipment"] = readyCount(call, CollectionType::Items);
    addTankSets(call);
}

void sendHeroCollections(Call& call) {
    sendCollections(call, CollectionType::Heroes);
}

void sendItemCollections(Call& call) {
    sendCollections(call, CollectionType::Items);
}

void keepCollected(World& world, Account& account, const Thing& thing) {
    const Category category = Inventory(world, account).categoryOf(thing.templateId);
    if (belongsTo(category, CollectionType::Heroes) || belongsTo(category, CollectionType::Items)) {
        collect(account.sections["collections"]["members"], thing.templateId);
    }
}

const Enrolment kCollections({.rules = {{Command::CollectionUnitInfo, sendHeroCollections},
                                        {Command::CollectionItemInfo, sendItemCollections},
                                        {Command::CollectionRewardMaster, payMastery},
                                        {Command::CollectionRewardItemSet, payItemSet},
                                        {Command::CollectionRewardUnitSet, payHeroSet}},
                              .badges = addBadges,
                              .onThingGained = keepCollected});

}  // namespace
}  // namespace server
