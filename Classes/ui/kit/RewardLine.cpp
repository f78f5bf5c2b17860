/*
 * Turns a reward mail's entries into a row of pictures and counts on a new node. Entries are taken
 * in their order, and a running x, moved on by the local place(), says where the next part begins.
 * Only resource items, units and tanks are drawn; other entries, and those whose template isn't
 * found, take up no width.
 */
#include "ui/kit/RewardLine.h"

#include <fmt/format.h>

#include "data/player/ResourceManager.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace kit {
namespace {

constexpr int kItemCategory = 16;
constexpr int kUnitCategory = 11;
constexpr int kTankCategory = 12;
constexpr int kResourceItemType = 6;
constexpr float kIconScale = 0.4f;
constexpr float kIconGap = 3;

}  // namespace

Node* rewardMailLine(const RewardMailTemplate& mail, float fontSize) {
    const TemplateManager& templates = *TemplateManager::sharedTemplateManager();
    Node* layer = make<Node>();
    float x = 0;
    // The width is passed in, not measured here, because it may include a gap or a scale that the
    // node's content width doesn't show.
    const auto place = [&](Node* node, float width) {
        node->setAnchorPoint(anchor::kLeft);
        node->setPosition(x, 0);
        x += width;
    };
    for (std::size_t n = 0; n < mail.items.size(); ++n) {
        const RewardMailTemplate::Entry& entry = mail.items[n];
        if (entry.category == kItemCategory && entry.id > 0) {
            const ItemTemplate* item = templates.findItemTemplate(entry.id);
            if (!item || item->type != kResourceItemType) continue;
            // Commas are set only before resources; unit and tank pictures follow what stands
            // before them directly.
            if (n > 0) {
                Label* comma = label(layer, ", ", {.size = fontSize, .color = palette::kDarkBrown});
                place(comma, comma->getContentWidth());
            }
            const ResourceType resource{item->class_};
            Sprite* icon = image(layer, ResourceManager::getSmallResourceIconName(resource), Vec2{});
            // An icon 14 wide moves x on by 14 + 3 = 17, which is where the count starts.
            place(icon, icon->getContentWidth() + kIconGap);
            Label* count = label(layer, UtilString::getNumberString(entry.count),
                                 {.size = fontSize, .color = Util::getBuyTypeColor(resource), .outline = true});
            place(count, count->getContentWidth());
        } else if (entry.category == kUnitCategory) {
            const CharacterTemplate* unit = templates.findCharacterTemplate(entry.id);
            if (!unit) continue;
            Sprite* icon = image(layer, UtilString::getUnitIconFilename(unit->resource_name), {.scale = kIconScale});
            // The content width doesn't include the scale, so it is applied here: a picture 100
            // wide takes up 40.
            place(icon, kIconScale * icon->getContentWidth());
        } else if (entry.category == kTankCategory) {
            const TankTemplate* tank = templates.findTankTemplate(entry.id);
            if (!tank) continue;
            // The class is padded to four digits: class 7 reads "b_tank_0007.png".
            Sprite* icon =
                image(layer, fmt::format("ui_nonpack/b_tank_{:04}.png", tank->class_), {.scale = kIconScale});
            place(icon, kIconScale * icon->getContentWidth());
        }
    }
    // The node has no parent yet and is given no content size, so the caller must add it and place
    // it by the line's left end.
    return layer;
}

}  // namespace kit
