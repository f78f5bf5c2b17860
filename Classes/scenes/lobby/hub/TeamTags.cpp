/*
 * Builds small node trees for the tags, coloured by the tier of the template row. The caller gets
 * a node without a parent and has to add and place it. Level and experience come from the player's
 * item, the rest from the row.
 */
#include "scenes/lobby/hub/TeamTags.h"

#include <fmt/format.h>

#include "data/items/ItemDataUnit.h"
#include "foundation/UtilGame.h"
#include "templates/CharacterTemplate.h"
#include "templates/TankTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

constexpr float kStarStep = 6;

}  // namespace

// Without an owned unit the tag still shows the tier, with a dash for the level and an empty bar.
Node* makeUnitTag(const CharacterTemplate& row, const ItemDataUnit* owned, bool withEnchant) {
    const Color3 color = UtilGame::getTierColor(row.tier);
    auto* tag = make<Node>();
    auto* plate = kit::image(tag, "ui_nonpack/unit_lvl_l_bg.png");
    plate->setColor(color);
    kit::label(plate, owned ? std::to_string(owned->m_level) : "-", {.at = {7, 6}, .size = 7, .color = color});
    // The bar is cut, not scaled: at a share of 0.4 the leftmost 10 of its 25 units show.
    kit::image(plate, "ui_nonpack/unit_lvl_l_bar.png", {.at = {13, 4}, .anchor = anchor::kBottomLeft})
        ->setTextureRect({0, 0, owned ? 25 * owned->getExpPercentage() : 0, 4});
    if (withEnchant && owned && owned->m_strengthenLevel > 0) {
        kit::label(plate, fmt::format("+{}", owned->m_strengthenLevel),
                   {.at = {-1, 6}, .size = 7, .anchor = anchor::kRight});
    }

    // A transcended unit shows one star icon for that level in place of the row of tier stars.
    if (owned && owned->m_transcendenceLevel > 0) {
        kit::image(tag, UtilGame::getTranscendenceStarIconSpriteName(owned->m_transcendenceLevel), {4.5f, 8});
    } else {
        kit::tierStars(tag, row.tier, {.at = {0, 8}}, kStarStep);
    }
    return tag;
}

Node* makeTankTag(const TankTemplate& row, int level) {
    const Color3 color = UtilGame::getTierColor(row.tier);
    auto* tag = make<Node>();
    auto* plate = kit::image(tag, "ui_nonpack/tank_lvl_bg.png", {.at = {-11, 0}, .scale = 0.8f});
    plate->setColor(color);
    // Set 3 below the centre of the plate.
    kit::label(plate, std::to_string(level),
               {.at = plate->getContentCenter() - Vec2{0, 3}, .size = 11, .color = color});
    kit::tierStars(tag, row.tier, {.at = {4, 7}, .anchor = anchor::kLeft}, kStarStep);
    kit::label(tag, row.text1_id,
               {.at = {4, -5}, .size = 11, .color = color, .anchor = anchor::kLeft, .outline = true});
    return tag;
}
