// The forge: a recipe of the manufacture table turns three kinds of material and a price into one piece of
// equipment.
#include <string>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kMaterials = 3;

std::string materialKey(int material, const char* what) {
    return "material_item0" + std::to_string(material) + "_" + what;
}

void manufacture(Call& call) {
    const Json::Value& recipe = found(call.tables().find("manufacture", call.request["template_id"].asInt()));
    Inventory inventory = call.inventory();
    require(inventory.itemRoom() >= 1, Error::InventoryFull);

    for (int material = 1; material <= kMaterials; ++material) {
        const int itemId = recipe[materialKey(material, "id")].asInt();
        if (itemId > 0) inventory.consume(itemId, recipe[materialKey(material, "count")].asInt());
    }
    call.pay(Resource{recipe["resource_type"].asInt()}, recipe["resource_value"].asInt());
    call.reply["rewards"] = inventory.grant(recipe["gain_item_id"].asInt());
    call.reply["inven"] = inventory.entries();
}

const Enrolment kForge({.rules = {{Command::Manufacture, manufacture}}});

}  // namespace
}  // namespace server
