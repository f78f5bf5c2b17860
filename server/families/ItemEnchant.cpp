// Enchanting a piece of equipment, worn or not, by melting down up to five others. The chance is the materials' rates
// plus the point that earlier failures left on the piece; a failure adds the materials' bonus to that point.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kHighestEnchantLevel = 2102;  // Type code of the global table.
constexpr int kRateRows = 460000000;
constexpr int kMostMaterials = 5;
constexpr double kCertain = 100.0;

/// The rate row's columns for a target of one tier and a material of another; 0 where either tier is below 1.
double rateColumn(Call& call, int targetTier, int materialTier, const char* suffix) {
    if (targetTier <= 0 || materialTier <= 0) return 0;
    const Json::Value* row = call.tables().find("item_enchant_rate", kRateRows + targetTier);
    return row ? (*row)[fmt::format("tier{}{}", materialTier, suffix)].asDouble() : 0;
}

/// In the game's own way: the target's price for its next level, once for each material, without its fraction and
/// with the level's factor as it stands; nothing when no scaling row names the price.
int costPerMaterial(Call& call, const Json::Value& row, int level) {
    const int scaling = row["enchant_gold_cid"].asInt();
    if (scaling <= 0 || !call.tables().find("constant", scaling)) return 0;
    return static_cast<int>(row["enchant_gold"].asDouble() * call.tables().scale(scaling, level + 1));
}

void enchant(Call& call) {
    Inventory inventory = call.inventory();
    Thing& target = inventory.owned(call.request["unique_id"].asString(), Category::Equipment);
    const Json::Value row = inventory.rowOf(target.templateId);
    require(target.enchantLevel < call.tables().globalInt(kHighestEnchantLevel), Error::LimitReached);

    const Json::Value& asked = call.request["materials"];
    require(asked.isArray() && !asked.empty() && asked.size() <= kMostMaterials, Error::Malformed);
    std::set<std::string> materials;
    int rate = 0;
    double bonus = 0;
    for (const Json::Value& uniqueId : asked) {
        const Thing& material = inventory.owned(uniqueId.asString(), Category::Equipment);
        require(material.uniqueId != target.uniqueId && material.wornBy.empty(), Error::NotAllowed);
        require(materials.insert(material.uniqueId).second, Error::Malformed);
        const int materialTier = inventory.rowOf(material.templateId)["tier"].asInt();
        require(materialTier <= row["tier"].asInt(), Error::NotAllowed);
        rate += static_cast<int>(rateColumn(call, row["tier"].asInt(), materialTier, ""));
        bonus += rateColumn(call, row["tier"].asInt(), materialTier, "_bonus");
    }

    call.pay(Resource::Gold, costPerMaterial(call, row, target.enchantLevel) * static_cast<int>(materials.size()));
    const std::string targetId = target.uniqueId;
    for (const std::string& uniqueId : materials) inventory.remove(uniqueId);

    // Removing the materials has moved the target within the account.
    Thing& enchanted = found(inventory.find(targetId));
    const bool success = call.world.roll(100) < std::min(rate + enchanted.enchantPoint, kCertain);
    if (success) {
        ++enchanted.enchantLevel;
        enchanted.enchantPoint = 0;
    } else {
        enchanted.enchantPoint = std::round((enchanted.enchantPoint + bonus) * 10) / 10;
    }
    call.reply["result"] = success;
    call.reply["item"] = inventory.entry(enchanted);
}

const Enrolment kItemEnchant({.rules = {{Command::ItemEnchant, enchant}}});

}  // namespace
}  // namespace server
