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

constexpr int kUnitCategory = 11;
constexpr int kItemCategory = 16;

void addCount(Node* face, const std::string& count, float size, Color3 color) {
    kit::label(face, count, {.at = {0, -15}, .size = size, .color = color, .outline = true, .z = 2});
}

// Gold, diamonds and hearts count in plain digits; only items have thousands separators.
void addResource(Node* face, ResourceType resource, int count, float countSize, Color3 color) {
    kit::image(face, ResourceManager::getResourceIconName(resource));
    addCount(face, std::to_string(count), countSize, color);
}

void addItem(Node* face, const Reward& reward, float countSize) {
    const ItemTemplate* item = TemplateManager::sharedTemplateManager()->findItemTemplate(reward.templateId);
    if (!item) return;
    if (item->isEquipItem())
        kit::image(face, "ui_nonpack/item_bg_tier.png")->setColor(TeamUIManager::getTierColor(item->tier));
    if (!item->icon.empty()) kit::image(face, kit::uiFile(item->icon));
    kit::itemStars(face, *item, {.at = {0, 15}, .z = 3}, kit::kUnitStarStep);
    const Color3 color = item->isGold() ? palette::kGold : item->isDiamond() ? palette::kDiamond : palette::kWhite;
    if (item->stackable) addCount(face, UtilString::getNumberString(reward.count), countSize, color);
}

void addUnit(Node* face, int characterId, float scale) {
    const CharacterTemplate* unit = TemplateManager::sharedTemplateManager()->findCharacterTemplate(characterId);
    if (!unit) return;
    Node* icon = unit->isBossType() ? kit::sprite(UtilGame::getNumenIconNameByBossType(unit->class_))
                                    : TeamUIManager::getUnitIconSprite(characterId);
    face->addChild(icon)->setScale(scale);
}

}  // namespace

Reward ofStar(const StageTemplate::StarReward& star) {
    const RewardKind kind = star.type == kUnitCategory   ? RewardKind::Unit
                            : star.type == kItemCategory ? RewardKind::Item
                                                         : RewardKind{star.type};
    return {kind, star.item, star.count};
}

Node* makeFace(const Reward& reward, float countSize, float unitScale) {
    auto* face = make<Node>();
    switch (reward.kind) {
        case RewardKind::Gold: addResource(face, ResourceType::Gold, reward.count, countSize, palette::kGold); break;
        case RewardKind::Diamond:
            addResource(face, ResourceType::Diamond, reward.count, countSize, palette::kDiamond);
            break;
        case RewardKind::Heart: addResource(face, ResourceType::Heart, reward.count, countSize, palette::kWhite); break;
        case RewardKind::Item: addItem(face, reward, countSize); break;
        case RewardKind::Unit: addUnit(face, reward.templateId, unitScale); break;
        default: break;
    }
    return face;
}

Node* getRewardIcon(const Reward& reward) {
    if (reward.kind < RewardKind::Gold || reward.kind > RewardKind::Heart) return nullptr;
    Node* icon = makeFace(reward, 12);
    kit::image(icon, "ui_nonpack/item_slot_bg.png", {.z = -1});
    return icon;
}

}  // namespace rewardIcons
