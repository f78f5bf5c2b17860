// Promotion, which trades a fully grown hero and a few of its tier for the hero of the next tier, and
// transcendence, which spends a twin of a hero of the highest tier on five more levels of growth.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Payout.h"

namespace server {
namespace {

// Type codes of the global table.
constexpr int kHighestUnitLevel = 1;
constexpr int kHighestUnitEnchant = 4;
constexpr int kHighestUnitTier = 5;
constexpr int kHighestTranscendence = 7314;

constexpr int kUnitCardClass = 8;

const Json::Value& promotionOfTier(Call& call, int tier) {
    return found(call.tables().findBy("promotion", "type", tier), Error::NotAllowed);
}

bool isUnitCard(const Json::Value& row) {
    return categoryOfItem(row) == Category::Material && row["class"].asInt() == kUnitCardClass;
}

/// A unit of the tier, or a unit card of it. Answers the card's template id, or 0 for a unit.
int takeMaterial(Call& call, const std::string& uniqueId, int tier) {
    Inventory inventory = call.inventory();
    Thing& thing = found(inventory.find(uniqueId));
    const Json::Value& row = inventory.rowOf(thing.templateId);
    if (inventory.categoryOf(thing.templateId) == Category::Unit) {
        require(row["tier"].asInt() == tier, Error::NotAllowed);
        return 0;
    }
    require(isUnitCard(row) && row["tier"].asInt() == tier, Error::NotAllowed);
    require(call.tables().find("character", row["character_id"].asInt()) != nullptr, Error::NotAllowed);
    return thing.templateId;
}

void replaceInDecks(Call& call, const std::string& before, const std::string& after) {
    for (Party& party : call.account().parties) std::ranges::replace(party, before, after);
    for (Json::Value& uniqueId : call.account().sections["arena_deck"]) {
        if (uniqueId.asString() == before) uniqueId = after;
    }
}

Json::Value arenaDeckOf(Call& call) {
    Json::Value deck = Json::arrayValue;
    for (const Json::Value& uniqueId : call.account().sections["arena_deck"]) {
        if (call.inventory().find(uniqueId.asString())) deck.append(uniqueId);
    }
    return deck;
}

void promote(Call& call) {
    Inventory inventory = call.inventory();
    Tables& tables = call.tables();
    const std::string unitId = call.request["unique_id"].asString();
    const Thing unit = inventory.owned(unitId, Category::Unit);
    const Json::Value& row = inventory.rowOf(unit.templateId);
    const int tier = row["tier"].asInt();
    const int promotedId = row["promotion_chr_id"].asInt();
    require(tier < tables.globalInt(kHighestUnitTier) && tables.find("character", promotedId), Error::NotAllowed);
    require(
        unit.level >= tables.globalInt(kHighestUnitLevel) && unit.enchantLevel >= tables.globalInt(kHighestUnitEnchant),
        Error::NotAllowed);

    const Json::Value& promotion = promotionOfTier(call, tier);
    const Json::Value& materials = call.request["materials"];
    require(materials.isArray(), Error::Malformed);
    require(static_cast<int>(materials.size()) == promotion["promotion_require_chr_count"].asInt(), Error::NotAllowed);
    std::set<std::string> seen{unitId};
    std::vector<std::pair<std::string, int>> taken;
    for (const Json::Value& material : materials) {
        const std::string materialId = material.asString();
        require(seen.insert(materialId).second, Error::NotAllowed);
        taken.emplace_back(materialId, takeMaterial(call, materialId, promotion["promotion_require_chr_tier"].asInt()));
    }
    call.pay(Resource::Gold, promotion["promotion_require_resource_count"].asInt());

    // Materials are used up whole: a unit card counts one, and what a unit wore goes back to the storehouse.
    for (const auto& [materialId, cardId] : taken) {
        if (cardId != 0) {
            inventory.consume(cardId, 1);
        } else {
            inventory.remove(materialId);
        }
    }
    const Json::Value promoted = inventory.grant(promotedId)[0];
    const std::string newId = promoted["unique_id"].asString();
    // The new hero keeps the old one's equipment and its places in the parties and the arena.
    for (Thing& thing : call.account().things) {
        if (thing.wornBy == unitId) thing.wornBy = newId;
    }
    replaceInDecks(call, unitId, newId);
    inventory.remove(unitId);

    call.reply["upgrade"] = inventory.entry(found(inventory.find(newId)));
    call.reply["inven"] = inventory.entries();
    call.reply["bucket"] = inventory.bucket(call.account().party());
    call.reply["deck_arena"] = arenaDeckOf(call);
}

void mailReward(Call& call, int mailId, int step) {
    sendRewardMail(call, call.account(), mailId, fmt::format("Transcendence {}", step));
}

void transcend(Call& call) {
    Inventory inventory = call.inventory();
    Tables& tables = call.tables();
    const Json::Value& ids = call.request["unique_id"];
    require(ids.isArray() && ids.size() == 2, Error::Malformed);
    const std::string unitId = ids[0].asString();
    const std::string materialId = ids[1].asString();
    Thing& unit = inventory.owned(unitId, Category::Unit);
    const Json::Value& row = inventory.rowOf(unit.templateId);
    const int tier = row["tier"].asInt();
    require(tier == tables.globalInt(kHighestUnitTier), Error::NotAllowed);
    require(unit.transcendenceLevel < tables.globalInt(kHighestTranscendence), Error::LimitReached);

    // The twin that the rule of the tier below asks for; a rule of one unit or less asks for none.
    const Json::Value& rule = promotionOfTier(call, tier - 1);
    if (rule["promotion_require_chr_count"].asInt() > 1) {
        require(materialId != unitId, Error::NotAllowed);
        const Thing& material = inventory.owned(materialId, Category::Unit);
        require(material.templateId == unit.templateId, Error::NotAllowed);
        require(std::ranges::count(call.account().party(), materialId) == 0, Error::NotAllowed);
    }

    const int step = unit.transcendenceLevel + 1;
    call.pay(Resource::Gold, static_cast<int>(std::lround(tables.scaled(row, "transcendence_gold", step))));
    if (rule["promotion_require_chr_count"].asInt() > 1) inventory.remove(materialId);

    Thing& grown = found(inventory.find(unitId));
    grown.transcendenceLevel = step;
    mailReward(call, row[fmt::format("transcendence_reward_mail_{:02}", step)].asInt(), step);
    call.reply["item"] = inventory.entry(grown);
}

const Enrolment kGrowth({.rules = {{Command::UnitUpgrade, promote}, {Command::UnitTranscendence, transcend}}});

}  // namespace
}  // namespace server
