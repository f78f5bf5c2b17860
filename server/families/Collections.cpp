// The collections: every hero, war machine and piece of equipment that a player has ever owned, and the sets of the
// collection table that those complete. The account's "collections" section keeps "members", a state by template id,
// and "rewarded", the day on which a set's reward was taken, by collection id.
#include <string>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kNewlyCollected = 1;
constexpr int kCollected = 2;
constexpr int kMostMembers = 7;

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
    for (const Thing& thing : call.account().things) {
        const Category category = inventory.categoryOf(thing.templateId);
        if (belongsTo(category, CollectionType::Heroes) || belongsTo(category, CollectionType::Items)) {
            collect(members, thing.templateId);
        }
    }
    return members;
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
        // A member is new only until the game has been told of it once.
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
                                        {Command::CollectionItemInfo, sendItemCollections}},
                              .onThingGained = keepCollected});

}  // namespace
}  // namespace server
