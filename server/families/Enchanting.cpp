// Enchanting a hero: up to five other heroes, or enchant stones, of its tier or below are given up for one roll at the
// next enchant level. A failure leaves the materials' bonus on the hero, which adds to the odds of the next try.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kMostMaterials = 5;
constexpr int kHeroType = 1;
constexpr int kEnchantStoneClass = 8;
constexpr int kEnchantRateTable = 330000000;
constexpr int kHighestEnchant = 4;
constexpr int kHighestTranscendence = 7314;
constexpr int kHighestTranscendedEnchant = 7315;

int highestEnchantOf(Call& call, const Thing& unit) {
    Tables& tables = call.tables();
    const bool transcended =
        unit.transcendenceLevel > 0 && unit.transcendenceLevel >= tables.globalInt(kHighestTranscendence);
    return tables.globalInt(transcended ? kHighestTranscendedEnchant : kHighestEnchant);
}

bool inArenaDeck(Call& call, const std::string& uniqueId) {
    const Json::Value& deck = call.account().sections["arena_deck"];
    return std::ranges::any_of(deck, [&](const Json::Value& id) { return id.asString() == uniqueId; });
}

bool wearsAnything(const Account& account, const std::string& uniqueId) {
    return std::ranges::any_of(account.things, [&](const Thing& thing) { return thing.wornBy == uniqueId; });
}

/// The tier by which a material's odds are read: a hero's own, or that of the hero an enchant stone stands for.
int tierOfMaterial(Call& call, const Thing& material, const Thing& target) {
    Inventory inventory = call.inventory();
    const Json::Value& row = inventory.rowOf(material.templateId);
    if (inventory.categoryOf(material.templateId) == Category::Unit) {
        require(row["type"].asInt() == kHeroType && material.uniqueId != target.uniqueId, Error::NotAllowed);
        require(!inArenaDeck(call, material.uniqueId) && !wearsAnything(call.account(), material.uniqueId),
                Error::NotAllowed);
        const Party& party = call.account().party();
        require(std::ranges::count(party, material.uniqueId) == 0, Error::NotAllowed);
        return row["tier"].asInt();
    }
    require(inventory.categoryOf(material.templateId) == Category::Material &&
                row["class"].asInt() == kEnchantStoneClass && material.wornBy.empty(),
            Error::NotAllowed);
    require(row["tier"].asInt() <= inventory.rowOf(target.templateId)["tier"].asInt(), Error::NotAllowed);
    return inventory.rowOf(row["character_id"].asInt())["tier"].asInt();
}

void enchantUnit(Call& call) {
    Inventory inventory = call.inventory();
    Thing& target = inventory.owned(call.request["unique_id"].asString(), Category::Unit);
    const std::string targetId = target.uniqueId;
    const Json::Value& targetRow = inventory.rowOf(target.templateId);
    require(targetRow["type"].asInt() == kHeroType, Error::NotAllowed);
    require(target.enchantLevel < highestEnchantOf(call, target), Error::LimitReached);

    const Json::Value& materials = call.request["materials"];
    require(materials.isArray() && !materials.empty() && materials.size() <= kMostMaterials, Error::Malformed);
    const int tier = targetRow["tier"].asInt();
    const Json::Value& rates = found(call.tables().find("enchant_rate", kEnchantRateTable + tier));
    std::set<std::string> materialIds;
    double rate = 0;
    double bonus = 0;
    for (const Json::Value& materialId : materials) {
        require(materialIds.insert(materialId.asString()).second, Error::Malformed);
        const Thing& material = found(inventory.find(materialId.asString()));
        const int materialTier = tierOfMaterial(call, material, target);
        require(materialTier <= tier, Error::NotAllowed);
        rate += rates[fmt::format("tier{}", materialTier)].asDouble();
        bonus += rates[fmt::format("tier{}_bonus", materialTier)].asDouble();
    }

    // The game shows the price as the next level's gold for each material, rounded half up; the level's factor is
    // first rounded to two decimals, as the game's own price has it.
    const double factor = call.tables().scale(targetRow["enchant_gold_cid"].asInt(), target.enchantLevel + 1);
    const double gold = targetRow["enchant_gold"].asDouble() * (std::floor(factor * 100 + 0.5) * 0.01);
    call.pay(Resource::Gold, static_cast<int>(std::lround(gold * static_cast<double>(materialIds.size()))));

    const bool success = call.world.chance(rate + target.enchantPoint);
    if (success) {
        ++target.enchantLevel;
        target.enchantPoint = 0;
    } else {
        target.enchantPoint = std::round((target.enchantPoint + bonus) * 10) / 10;
    }
    for (const std::string& materialId : materialIds) inventory.remove(materialId);

    call.reply["result"] = success;
    call.reply["item"] = inventory.entry(found(inventory.find(targetId)));
}

const Enrolment kEnchanting({.rules = {{Command::UnitEnchant, enchantUnit}}});

}  // namespace
}  // namespace server
