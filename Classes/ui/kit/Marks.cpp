/*
 * Draws the marks that units, items and players carry: stars, level plates, enchant levels,
 * medals, portraits. Each function adds its parts to the node it is given, and the larger ones are
 * put together from the smaller: unitFace uses unitStars and levelPlate, and unitStars falls back
 * on tierStars. The functions keep no state of their own. What must be found again later is marked
 * by a tag or a name on the child.
 */
#include "ui/kit/Marks.h"

#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/actions/Actions.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace kit {
namespace {

constexpr TextId kLevelCaption{8632};

constexpr int kCollectionMastered = 3;
constexpr int kCollectionMasterRewarded = 4;

}  // namespace

void tierStars(Node* parent, int tier, const Placement& placement, float step) {
    Placement star = placement;
    // Moves the first star back by the anchor's share of the row. Three stars with a step of 7 and
    // a centred anchor start 2 * 7 * 0.5 = 7 to the left, at -7, 0 and 7; an anchor of 0 moves
    // nothing. A tier of 0 draws no star, as the loop doesn't run.
    star.at.x -= static_cast<float>(tier - 1) * step * placement.anchor.x;
    for (int i = 0; i < tier; ++i, star.at.x += step) image(parent, UtilGame::getTierStarSpriteName(tier), star);
}

void unitStars(Node* parent, int tier, int transcendenceLevel, const Placement& placement) {
    if (transcendenceLevel > 0) {
        image(parent, UtilGame::getTranscendenceStarIconSpriteName(transcendenceLevel), placement);
    } else {
        tierStars(parent, tier, placement);
    }
}

void itemStars(Node* parent, const ItemTemplate& item, const Placement& placement, float step) {
    if (item.tier <= 0) return;
    const std::string& star = item.tier_transcendence_icon;
    // The item's row may say that it has no such star in two ways, by an empty text or by the word
    // "empty"; both lead to the tier stars.
    if (star.empty() || star == "empty") {
        tierStars(parent, item.tier, placement, step);
    } else {
        image(parent, UtilGame::getTranscendenceStarIconSpriteName(star), placement);
    }
}

Sprite* levelPlate(Node* parent, int tier, int level, const Placement& placement) {
    const Color3 color = TeamUIManager::getTierColor(tier);
    Sprite* plate = image(parent, "ui_nonpack/b_unit_lvl_bg.png", placement);
    plate->setColor(color);

    const Vec2 middle = plate->getContentCenter();
    // The caption grows to the right from 8 left of the middle and the number to the left from 8
    // right of it, so the outer edges stay put and a longer number uses up the space between them.
    const Vec2 margin{8, 0};
    label(plate, formatText(kLevelCaption) + ".",
          {.at = middle - margin, .size = 5, .color = color, .anchor = anchor::kLeft})
        ->setTag(kLevelCaptionTag);
    label(plate, std::to_string(level), {.at = middle + margin, .size = 7, .color = color, .anchor = anchor::kRight})
        ->setTag(kLevelNumberTag);
    return plate;
}

Sprite* smallLevelPlate(Node* parent, int tier, int level, const Placement& placement) {
    const Color3 color = UtilGame::getTierColor(tier);
    Sprite* plate = image(parent, "ui_nonpack/unit_lvl_s_bg.png", placement);
    plate->setColor(color);
    label(plate, std::to_string(level), {.at = plate->getContentCenter(), .size = 7, .color = color});
    return plate;
}

void unitFace(Node* face, const ItemDataUnit& unit, const UnitFaceTags& tags) {
    const Vec2 centre = face->getContentCenter();
    const float width = face->getContentWidth();
    // The frame is made before the template is looked up, so that the early return below still
    // leaves it on the face. Its z of 7 keeps it above the parts added later, which go from 1 to
    // 6.
    Sprite* frame = image(face, "ui_nonpack/b_unit_tap.png", {.at = centre, .z = 7});
    frame->setTag(tags.frame);
    frame->setVisible(false);

    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const CharacterTemplate* row = tables.findCharacterTemplate(unit.m_templateId);
    // Beyond this point the other tags are not given out, so code that looks up a part by its tag
    // must allow for finding none.
    if (!row) return;
    image(face, UtilString::getUnitIconFilename(row->resource_name), {.at = centre, .z = 1})->setTag(tags.icon);
    // The stars get a group of their own so that one tag reaches them all, however many there are.
    // They are then centred on the group's origin by the default placement.
    Node* stars = group(face, {width / 2, 50}, 2);
    stars->setTag(tags.stars);
    unitStars(stars, row->tier, unit.m_transcendenceLevel, {});
    Label* enchant = label(face, fmt::format("+{}", unit.m_strengthenLevel),
                           {.at = centre + Vec2{0, 14}, .size = 8, .outline = true, .z = 4});
    enchant->setTag(tags.enchant);
    // At level 0 the label is hidden, not left out, so a screen can find it by its tag and show it
    // after an upgrade.
    enchant->setVisible(unit.m_strengthenLevel > 0);
    levelPlate(face, row->tier, unit.m_level, {.at = {width / 2, 3}, .z = 3})->setTag(tags.plate);
    image(face, fmt::format("ui_nonpack/unit_energy{}.png", tables.getRequireEnergyClass(row->class_)),
          {.at = {30, 10.5f}, .z = 6})
        ->setTag(tags.energy);
}

Label* enchantMark(Node* parent, int enchantLevel, LabelStyle style) {
    style.outline = true;
    return label(parent, enchantLevel > 0 ? fmt::format("+{}", enchantLevel) : "", style);
}

bool isMastered(int characterId) {
    const int state = GameDataManager::sharedGameDataManager()->getCollectionState(characterId);
    return state == kCollectionMastered || state == kCollectionMasterRewarded;
}

void masterMark(Node* icon, int characterId) {
    constexpr std::string_view kName = "collectionMaster";
    // Taking the old mark off first keeps repeated calls from piling up marks, and clears one that
    // no longer holds.
    icon->removeChildByName(kName);
    if (isMastered(characterId)) {
        image(icon, "ui_nonpack/collection_unit_master.png", {.at = {27, 13}, .z = 3})->setName(kName);
    }
}

Sprite* rewardGlow(Node* parent, const Placement& placement) {
    Sprite* glow = image(parent, "ui_nonpack/common_itemreward_effect.png", placement);
    // 5400 degrees in 60 seconds are 15 full turns, so each repeat begins at the angle where the
    // last one ended and no jump shows.
    glow->runAction(act::repeatForever(act::rotateBy(60, 5400)));
    return glow;
}

Node* rankMark(Node* parent, int rank, const LabelStyle& number) {
    // The medal takes only place and z from the style; anchor, size and colour count for the
    // number alone. A rank of 0 or below is written as a number.
    if (rank >= 1 && rank <= 3) {
        return image(parent, fmt::format("ui_nonpack/common_list_rank_{}.png", rank), {.at = number.at, .z = number.z});
    }
    return label(parent, std::to_string(rank), number);
}

Node* playerPortrait(Node* parent, int level, Vec2 at, bool own) {
    const EProfileType kind = own ? EProfileType::SmallOwn : EProfileType::Small;
    Node* portrait = ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(kind, level);
    if (!portrait) return nullptr;
    parent->addChild(portrait, 1);
    portrait->setPosition(at);
    if (const Sprite* frame = ProfileImageDataManager::getProfileBackground(portrait)) {
        // Counted from the portrait's origin: a frame of 40 by 40 puts the plate's middle at (7 -
        // 20, 20 - 7) = (-13, 13).
        const Vec2 corner{7 - frame->getContentWidth() / 2, frame->getContentHeight() / 2 - 7};
        auto* plate = image(portrait, "ui_nonpack/common_pc_lvl_bg.png", {.at = corner, .z = 5});
        label(plate, std::to_string(level), {.at = plate->getContentCenter(), .size = 7, .color = palette::kGold});
    }
    return portrait;
}

}  // namespace kit
