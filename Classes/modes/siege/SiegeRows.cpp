/*
 * Builds a list row in pieces: addRow makes the touchable plate, and addTier and addPlayer hang
 * images and labels on the node they are given. Nothing is kept here between calls, so the caller
 * finds a row again by its tag.
 */
#include "modes/siege/SiegeRows.h"

#include <fmt/format.h>

#include "data/social/ProfileImageDataManager.h"
#include "modes/siege/TierMarks.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace SiegeRows {
namespace {

constexpr std::string_view kPlate = "ui_nonpack/guild_list_guild_bg.png";
constexpr kit::ButtonLook kRowLook{.image = kPlate, .pressed = kPlate};

}  // namespace

kit::Button* addRow(Node* menu, float top, int index, std::function<void()> onPress) {
    auto* row = kit::button(menu, kRowLook, {}, [onPress = std::move(onPress)] { onPress(); });
    row->setAnchorPoint(anchor::kTopLeft);
    row->setPosition(0, top);
    row->setTag(index);
    row->setPassesTouchesOn(true);
    return row;
}

void addTier(Node* row, const WarfareTemplate& tier, float x) {
    kit::image(row, "ui_nonpack/multi_battleinfo_list_tiericon_bg.png", {x, 21});
    auto* icon = kit::image(row, TierMarks::iconFile(tier), {.at = {x, 23}, .scale = 0.4f});
    // The marks are children of the icon and shrink with it: their 1.2 under the icon's 0.4 comes
    // out as 0.48 on the row.
    TierMarks::addMarks(icon, tier, icon->getContentHeight() / 2 - 42, 1.2f);
}

void addPlayer(Node* row, const Person& person, Vec2 portraitAt, Vec2 nameAt) {
    const EProfileType kind = person.own ? EProfileType::SmallOwn : EProfileType::Small;
    // At level 30 a portraitLevel of 45 picks the portrait of 45 and 0 picks that of 30; the plate
    // shows 30 either way.
    const int portraitLevel = person.portraitLevel > 0 ? person.portraitLevel : person.level;
    // Without a portrait the level plate is left out too, but the name is still added.
    if (Node* portrait =
            ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(kind, portraitLevel)) {
        portrait->setPosition(portraitAt);
        row->addChild(portrait);
        if (const Sprite* frame = ProfileImageDataManager::getProfileBackground(portrait)) {
            const Vec2 corner{-frame->getContentWidth() / 2 + 4, frame->getContentHeight() / 2 - 4};
            auto* plate = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png", {.at = corner, .z = 5});
            kit::label(plate, fmt::format("{}", person.level),
                       {.at = plate->getContentCenter(), .size = 7, .color = palette::kGold});
        }
    }
    auto* name =
        kit::label(row, person.name,
                   {.at = nameAt, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft, .fit = person.nameFit});
    // The mark follows the name as drawn: a width of 100 scaled to 0.8 puts it 82 points right of
    // nameAt.
    if (person.more) {
        kit::image(
            row, "ui_nonpack/common_pc_moremenu.png",
            {.at = {nameAt.x + name->getContentWidth() * name->getScaleX() + 2, nameAt.y}, .anchor = anchor::kLeft});
    }
}

}  // namespace SiegeRows
