/*
 * Builds one row of a ranking list as a button and lays its parts out at fixed points, except for
 * the community mark, whose place depends on the width of the name. Portrait and level plate are
 * optional: each is added only if the profile manager supplies what it hangs on.
 */
#include "ui/kit/RankingRow.h"

#include "data/player/GameDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/scene/Sprite.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace kit {

Button* rankingRow(Node* cell, const RankedPlayer& player, Button::TapHandler onTap) {
    constexpr std::string_view kPlate = "ui_nonpack/friends_invitefriend_list_bg.png";
    // The same picture serves for both states, so a touch doesn't change the row's look. The row
    // is placed at the cell's top edge to match the top-left anchor set next.
    auto* row = button(cell, {.image = kPlate, .pressed = kPlate}, {0, cell->getContentHeight()}, std::move(onTap));
    row->setAnchorPoint(anchor::kTopLeft);
    row->setPassesTouchesOn(true);

    rankMark(row, player.rank, {.at = {26, 21}, .size = 10});
    image(row, "ui_nonpack/guild_list_line.png", {50, 21});

    const int shownLevel = player.own ? GameDataManager::sharedGameDataManager()->getLevel() : player.level;
    if (Node* portrait = ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(
            player.own ? EProfileType::SmallOwn : EProfileType::Small, shownLevel)) {
        row->addChild(portrait);
        portrait->setPosition(70, 21);
        if (const Sprite* ground = ProfileImageDataManager::getProfileBackground(portrait)) {
            // With a ground of 36 by 36 the plate's middle lies at (7 - 18, 18 - 7) = (-11, 11)
            // from the portrait's origin.
            const Vec2 corner{7 - ground->getContentWidth() / 2, ground->getContentHeight() / 2 - 7};
            auto* plate = image(portrait, "ui_nonpack/common_pc_lvl_bg.png", {.at = corner, .z = 1});
            label(plate, std::to_string(player.level),
                  {.at = plate->getContentCenter(), .size = 7, .color = palette::kGold});
        }
    }

    auto* name =
        label(row, player.name, {.at = {88, 28}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    if (!player.own) {
        image(row, "ui_nonpack/common_pc_moremenu.png",
              {.at = {88 + name->getContentWidth() + 2, 28}, .anchor = anchor::kLeft});
    }
    label(row, player.score, {.at = {88, 14}, .size = 10, .anchor = anchor::kLeft});
    return row;
}

}  // namespace kit
