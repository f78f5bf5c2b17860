// Items that are used up from the storehouse: chests that hold a piece drawn from their pool, and horns that call a
// hero. Quest tokens are the quests' own.
#include <algorithm>
#include <vector>

#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Gacha.h"

namespace server {
namespace {

constexpr int kSpawnClass = 2;  // A box of this class calls its "character_id".

/// The boxes that the request opens: one of the stack that it names, or every one of a template.
struct Opening {
    int templateId = 0;
    int count = 0;
};

Opening takeBoxes(Call& call) {
    Inventory inventory = call.inventory();
    if (call.request.isMember("template_id")) {
        const int templateId = call.request["template_id"].asInt();
        require(inventory.categoryOf(templateId) == Category::Other, Error::NotAllowed);
        const int count = inventory.count(templateId);
        require(count > 0, Error::NotFound);
        inventory.consume(templateId, count);
        return {templateId, count};
    }
    Thing& box = inventory.owned(call.request["unique_id"].asString(), Category::Other);
    const Opening opening{box.templateId, 1};
    if (box.count > 1) {
        --box.count;
    } else {
        inventory.remove(box.uniqueId);
    }
    return opening;
}

void openBox(Call& call) {
    const Opening opening = takeBoxes(call);
    Inventory inventory = call.inventory();
    const Json::Value row = inventory.rowOf(opening.templateId);
    const bool spawns = row["class"].asInt() == kSpawnClass;

    call.reply["rewards"] = array();
    for (int box = 0; box < opening.count; ++box) {
        const int gained = spawns ? row["character_id"].asInt() : drawFromGacha(call, row["kind"].asInt());
        require(gained > 0, Error::Internal);
        for (const Json::Value& entry : inventory.grant(gained)) {
            if (entry["type"].asInt() == static_cast<int>(Category::Resource)) {
                call.reply["resources"].append(entry);
            } else {
                call.reply["rewards"].append(entry);
            }
        }
    }
    // The boxes themselves made room, so what they hold has to fit once they are gone.
    require(spawns ? inventory.unitRoom() >= 0 : inventory.itemRoom() >= 0, Error::InventoryFull);
    call.reply["inven"] = inventory.entries();
}

const Enrolment kBoxes({.rules = {{Command::OpenBox, openBox}}});

}  // namespace
}  // namespace server
