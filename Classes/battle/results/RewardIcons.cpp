/*
 * Builds the small node that stands for a reward, with its picture, stars and count. makeFace
 * picks a builder by the reward's kind, and each builder hangs its parts on the node it is given,
 * looking up item and unit templates by id. ofStar brings a stage's star reward into the same
 * Reward form, and getRewardIcon puts a slot behind the finished face.
 */
#include "battle/results/RewardIcons.h"

#include "data/player/ResourceManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace rewardIcons {
namespace {

// A star reward's type holds either one of these two id categories or the number of a RewardKind.
constexpr int kUnitCategory = 11;
constexpr int kItemCategory = 16;

void addCount(Node* face, const std::string& count, const FaceLayout& layout, Color3 color) {
    kit::label(face, count,
               {.at = {0, layout.countY}, .size = layout.countSize, .color = color, .outline = true, .z = 2});
}

// Gold, diamonds and hearts count in plain digits; only items have thousands separators.
void addResource(Node* face, ResourceType resource, int count, const FaceLayout& layout, Color3 color) {
    kit::image(face, ResourceManager::getResourceIconName(resource));
    addCount(face, std::to_string(count), layout, color);
}

void addItem(Node* face, const Reward& reward, const FaceLayout& layout) {
    const ItemTemplate* item = TemplateManager::sharedTemplateManager()->findItemTemplate(reward.templateId);
    if (!item) return;
    // The tier ground goes on before the icon, which is drawn over it.
    if (layout.itemTierGround && item->isEquipItem())
        kit::image(face, "ui_nonpack/item_bg_tier.png")->setColor(TeamUIManager::getTierColor(item->tier));
    if (!item->icon.empty()) kit::image(face, kit::uiFile(item->icon));
    kit::itemStars(face, *item, {.at = {0, 15}, .z = 3}, layout.itemStarStep);
    const Color3 color = item->isGold() ? palette::kGold : item->isDiamond() ? palette::kDiamond : palette::kWhite;
    // An item that does not stack shows no number, whatever its count.
    if (item->stackable) addCount(face, UtilString::getNumberString(reward.count), layout, color);
}

void addUnit(Node* face, int characterId, const FaceLayout& layout) {
    const CharacterTemplate* unit = TemplateManager::sharedTemplateManager()->findCharacterTemplate(characterId);
    if (!unit) return;
    // A boss has a portrait by its class and neither tier frame nor stars, so the rest is skipped.
    if (unit->isBossType()) {
        kit::image(face, UtilGame::getNumenIconNameByBossType(unit->class_), {.scale = layout.unitScale, .z = 1});
        return;
    }
    Sprite* frame =
        kit::image(face, UtilGame::getTierUnitBGSpriteName(unit->tier), {.scale = layout.unitScale, .z = 1});
    kit::overlay(frame, UtilString::getUnitIconFilename(unit->resource_name));
    if (layout.unitStarsOnFrame) {
        // Positions on the frame count from its corner, hence half its width; on the face, x 0 is
        // already the middle. As children of the frame the stars also take its scale: at 0.8, a
        // height of 46 comes out as 36.8 points.
        kit::tierStars(frame, unit->tier, {.at = {frame->getContentWidth() / 2, layout.unitStarY}, .z = 3},
                       layout.unitStarStep);
    } else {
        kit::tierStars(face, unit->tier, {.at = {0, layout.unitStarY}, .z = 3}, layout.unitStarStep);
    }
}

}  // namespace

Reward ofStar(const StageTemplate::StarReward& star) {
    // Type 11 becomes a unit and 16 an item. Another number is taken as the RewardKind itself, and
    // one that is unknown falls to the default branch of makeFace.
    const RewardKind kind = star.type == kUnitCategory   ? RewardKind::Unit
                            : star.type == kItemCategory ? RewardKind::Item
                                                         : RewardKind{star.type};
    return {kind, star.item, star.count};
}

Node* makeFace(const Reward& reward, const FaceLayout& layout) {
    auto* face = make<Node>();
    switch (reward.kind) {
        case RewardKind::Gold: addResource(face, ResourceType::Gold, reward.count, layout, palette::kGold); break;
        case RewardKind::Diamond:
            addResource(face, ResourceType::Diamond, reward.count, layout, palette::kDiamond);
            break;
        case RewardKind::Heart: addResource(face, ResourceType::Heart, reward.count, layout, palette::kWhite); break;
        case RewardKind::Item: addItem(face, reward, layout); break;
        case RewardKind::Unit: addUnit(face, reward.templateId, layout); break;
        default: break;
    }
    return face;
}

Node* getRewardIcon(const Reward& reward) {
    // This relies on the order of RewardKind: whatever lies outside Gold to Heart gives null
    // before a node is made.
    if (reward.kind < RewardKind::Gold || reward.kind > RewardKind::Heart) return nullptr;
    Node* icon = makeFace(reward, {});
    kit::image(icon, "ui_nonpack/item_slot_bg.png", {.z = -1});
    return icon;
}

}  // namespace rewardIcons
