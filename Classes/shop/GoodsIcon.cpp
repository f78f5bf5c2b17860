/*
 * Builds shop goods icons by attaching sprites and labels to a parent node the caller supplies.
 * Items and units each get their own picture, and both share one routine for the centred row of
 * tier stars. The count label is a separate call, placed at a depth above the item layers when
 * given the same parent.
 */
#include "shop/GoodsIcon.h"

#include <fmt/format.h>

#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace goods_icon {
namespace {

constexpr TextId kAmount{8427};
constexpr int kEquipmentType = 4;
constexpr float kStarGap = 6;
constexpr float kStarsHeight = 37;
constexpr float kUnitPlateScale = 0.95f;

// Centres the row on the given point: tier 3 puts stars at x offsets -6, 0 and +6. A tier of zero
// or less draws nothing.
void starRow(Node* parent, int tier, Vec2 centre) {
    for (int star = 0; star < tier; ++star) {
        kit::image(parent, UtilGame::getTierStarSpriteName(tier),
                   {centre.x - (tier - 1) * kStarGap / 2 + kStarGap * star, centre.y});
    }
}

}  // namespace

void item(Node* parent, const ItemTemplate& item, Vec2 at, bool named) {
    if (item.type == kEquipmentType) {
        auto* plate = kit::image(parent, "ui_nonpack/item_bg_tier.png", at);
        plate->setColor(TeamUIManager::getTierColor(item.tier));
        // Tag and name go on the plate, so they are set for equipment only.
        plate->setTag(item.id);
        if (named) plate->setName("icon");
        kit::image(
            parent,
            fmt::format("ui_nonpack/item_bullet_{}_inactive.png", TeamUIManager::getStrFileNameUnit(item.option_class)),
            {.at = at - Vec2{11, 11}, .z = 1});
    }
    auto* icon = kit::image(parent, kit::uiFile(item.icon), {.at = at, .z = named ? 0 : 1});
    // Untiered items stop here, even if they carry a transcendence icon.
    if (item.tier <= 0) return;
    const float middle = icon->getContentSize().width / 2;
    if (item.tier_transcendence_icon != "empty") {
        kit::image(icon, UtilGame::getTranscendenceStarIconSpriteName(item.tier_transcendence_icon),
                   {middle, kStarsHeight});
    } else {
        starRow(icon, item.tier, {middle, kStarsHeight});
    }
}

void unit(Node* parent, const CharacterTemplate& unit, Vec2 at, bool named) {
    auto* plate =
        kit::image(parent, UtilGame::getTierUnitBGSpriteName(unit.tier), {.at = at, .scale = kUnitPlateScale});
    plate->setTag(unit.id);
    if (named) plate->setName("icon");
    kit::overlay(plate, UtilString::getUnitIconFilename(unit.resource_name));
    const Vec2 middle = plate->getContentSize().center();
    // The stars are children of the plate, so they shrink with its 0.95 scale.
    starRow(plate, unit.tier, {middle.x, middle.y + 20});
}

void amount(Node* parent, int count, Vec2 at, Vec2 anchor) {
    kit::label(parent, formatText(kAmount, count), {.at = at, .size = 10, .anchor = anchor, .outline = true, .z = 2});
}

}  // namespace goods_icon
