/*
 * Builds the picture of one stage out of layered images and answers where the player touched it.
 * The constructor lays only the board; show() then adds the heading, key art, material button,
 * repeat reward and stars from the stage's template. While doing so it remembers the monster's
 * figure and the icon of the next star's reward, and previewAt() and getRewardAt() test window
 * points against these two. Before show(), or when a stage has neither, both answer that nothing
 * was hit.
 */
#include "popups/stages/StagePanel.h"

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kSeconds{8026};
constexpr TextId kMinutes{8027};
constexpr TextId kOwnedCount{720000123};
constexpr TextId kRepeatReward{720000728};

constexpr Rect kKeyArt{12, 135, 210, 100};
constexpr int kKeyArtTag = 1000;
constexpr int kLastCastlePicture = 9;  // A higher "icon_tower_id" is a tower's.
// The reward type whose id names a character; a reward of another type is looked up as an item.
constexpr int kCharacterReward = 11;
constexpr int kCountedItemClass = 5;
constexpr float kRewardScale = 0.75f;

constexpr kit::ButtonLook kItemSlot{.image = "ui_nonpack/item_slot_bg.png", .overlay = "ui_nonpack/item_slot_tap.png"};
constexpr kit::ButtonLook kMaterialButton{.image = "ui_nonpack/b_menu_equipinven_normal.png",
                                          .overlay = "ui_nonpack/b_menu_s_tap.png"};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Castle needs both the mode and isCastle(). A DestroyCastle stage without a castle therefore
// falls through to kind 3, "worldmap_startpopup_stagetype_03.png".
std::string kindIcon(const StageTemplate& stage) {
    const bool castle = stage.mode_type == StageModeType::DestroyCastle && stage.isCastle();
    const int kind = castle ? 1 : stage.mode_type == StageModeType::Boss ? 2 : 3;
    return fmt::format("worldmap_startpopup_stagetype_{:02}.png", kind);
}

// The star counts from 0 and must stay below 3, because it indexes the array unchecked: 0 gives
// "1st", 2 gives "3rd".
std::string ordinal(int star) {
    constexpr std::array kOrdinals{"1st", "2nd", "3rd"};
    return fmt::format("stageinfo_star_numbering_{}.png", kOrdinals[star]);
}

Node* addUnitReward(Node* slot, int characterId) {
    const CharacterTemplate* unit = tables().findCharacterTemplate(characterId);
    if (!unit) return nullptr;
    // A boss has no unit icon here but a picture chosen by its class, and it keeps its full size.
    if (unit->isBossType()) return kit::image(slot, UtilGame::getNumenIconNameByBossType(unit->class_));
    Node* icon = slot->addChild(TeamUIManager::getUnitIconSprite(characterId));
    icon->setScale(kRewardScale);
    return icon;
}

// Returns the icon, which addStars() may keep for hit tests, or null when the table lacks the
// item; the slot then stays bare. The count is written only for stackable items.
Node* addItemReward(Node* slot, int itemId, int count) {
    const ItemTemplate* item = tables().findItemTemplate(itemId);
    if (!item) return nullptr;
    Node* icon = kit::image(slot, kit::uiFile(item->icon), {.scale = kRewardScale});
    kit::itemStars(slot, *item, {.at = {0, 14}, .scale = kRewardScale});
    if (item->stackable) {
        const Color3 color = item->isGold() ? palette::kGold : item->isDiamond() ? palette::kDiamond : palette::kWhite;
        kit::label(slot, UtilString::getNumberString(count),
                   {.at = {0, -7}, .size = 10, .color = color, .outline = true})
            ->setScale(kRewardScale);
    }
    return icon;
}

// Draws the mark at z 2, above the reward icon already in the slot. Up to and including 60 the
// time is given in seconds; above that it is in whole minutes, so 180 shows 3.
void markNextStar(Node* slot, int star, int seconds) {
    kit::image(slot, "stageinfo_starreward_selected.png", {.z = 2});
    kit::image(slot, ordinal(star), {.at = {0, 22}, .z = 2});
    kit::image(slot, "ui_nonpack/result_icon_playtime.png", {.at = {-14, -19}, .scale = 0.8f, .z = 2});
    kit::label(slot, seconds <= 60 ? formatText(kSeconds, seconds) : formatText(kMinutes, seconds / 60),
               {.at = {18, -19}, .size = 9, .color = palette::kDarkBrown, .anchor = anchor::kRight, .z = 2});
}

}  // namespace

StagePanel::StagePanel() {
    const Sprite* board = kit::image(this, "stageinfo_bg_wood.png", {.anchor = anchor::kBottomLeft});
    setContentSize(board->getContentSize());
    setAnchorPoint(anchor::kCenter);
}

// The helpers only add children and remove none, so a second call would stack another stage's
// picture on the first.
void StagePanel::show(const StageTemplate& stage) {
    addHeading(stage);
    addKeyArt(stage);
    addMaterialButton();
    addRepeatReward(stage.continue_reward_item);
    addStars(stage);
}

void StagePanel::addHeading(const StageTemplate& stage) {
    auto* plate = kit::image(this, "stageinfo_stagenumber_bg.png", {.at = {12, 283}, .anchor = anchor::kLeft});
    const std::string number =
        fmt::format("{}-{}", stage.class_, GameDataManager::sharedGameDataManager()->getCurStageInChapter(stage.kind));
    kit::lineUp({kit::image(plate, kindIcon(stage)), kit::label(plate, number, {.color = palette::kGold})},
                plate->getContentCenter(), anchor::kCenter, 3);

    const auto addLine = [this](TextId text, float y, float size) {
        kit::label(
            this, text,
            {.at = {16, y}, .size = size, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 142, .z = 3});
    };
    addLine(stage.text_ids[0], 264, 9);
    addLine(stage.text_ids[1], 249, 14);
}

void StagePanel::addKeyArt(const StageTemplate& stage) {
    // The monster is a child of the panel, so its offsets from the template are counted from this
    // corner. The building is a child of the art, so its offsets need no corner added.
    const Vec2 corner{kKeyArt.x, kKeyArt.y};
    auto* art = kit::image(this, kit::uiFile(stage.bg_img), {.at = kKeyArt.center(), .z = 3});
    art->setTag(kKeyArtTag);
    kit::image(this, "stageinfo_keyimg_frame.png", {.at = kKeyArt.center(), .z = 5});

    Node* building = nullptr;
    // Ids from 1 to 9 pick a chapter's castle picture, 10 and above a tower node, and 0 or less no
    // building at all.
    if (stage.icon_tower_id > kLastCastlePicture) {
        building = art->addChild(TowerManager::sharedTowerManager()->createTowerNode(stage.icon_tower_id));
        if (building) building->scheduleUpdate();
    } else if (stage.icon_tower_id > 0) {
        building = kit::image(art, fmt::format("ui_nonpack/preview_castle_chapter{}.png", stage.icon_tower_id));
    }
    if (building) {
        building->setPosition(stage.icon_tower_x, stage.icon_tower_y);
        // Template scales are percentages: 100 is full size, 50 is half. The monster's scale below
        // works the same way.
        building->setScale(stage.icon_tower_scale / 100);
    }

    if (stage.icon_character_id < 1) return;
    // At z 6 the monster stands in front of the frame at z 5, so it may reach over the edge, while
    // a building inside the art stays behind the frame.
    m_monster = addChild(make<UnitFigure>(stage.icon_character_id, !stage.undead_character), 6);
    m_monster->setPosition(corner + Vec2{stage.icon_character_x, stage.icon_character_y});
    m_monster->setScale(stage.icon_character_scale / 100);
}

void StagePanel::addMaterialButton() {
    auto* button = kit::button(this, kMaterialButton, {212, 128}, [] { kit::open(PopupType::MaterialInfo); });
    button->setZOrder(6);
    // The button is there from the start, but its badge of possible manufactures waits until the
    // player's highest stage has passed the opening stage; reaching that stage is not enough.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() <= tables().globals().m_manufactureOpenStage) return;
    const int ready = ManufactureManager::sharedManufactureManager()->getCountPossibleManufactureByAllTier();
    if (ready > 0)
        button->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::Notification, ready))->setPosition(30, 30);
}

// The caption is drawn before the item is looked up, so a stage whose repeat reward is unknown
// still shows the caption, with no slot under it.
void StagePanel::addRepeatReward(int itemId) {
    auto* caption = kit::image(this, "ui_nonpack/stageinfo_rewardtext_bg.png", {.at = {24, 130}, .z = 10});
    kit::label(caption, kRepeatReward, {.at = caption->getContentCenter(), .size = 7, .color = palette::kGold});
    const ItemTemplate* item = tables().findItemTemplate(itemId);
    if (!item) return;

    auto* slot = kit::button(this, kItemSlot, {24, 110}, [itemId] {
        // The item is stored first because kit::open() is told only the popup's type.
        CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, itemId);
        kit::open(PopupType::ItemInfo);
    });
    slot->setScale(0.57f);
    slot->setZOrder(6);
    slot->addChild(TeamUIManager::getRewardItemSprite(itemId, 0, EItemBackgroundType::None, false))
        ->setPosition(slot->getContentCenter());
    // Only consumable items of this one class also show how many the player owns.
    if (item->isConsumeItemType() && item->class_ == kCountedItemClass) {
        kit::label(this, formatText(kOwnedCount, ItemDataManager::sharedItemDataManager()->getItemCount(itemId)),
                   {.at = {24, 91}, .size = 7, .color = palette::kBrown});
    }
}

void StagePanel::addStars(const StageTemplate& stage) {
    auto* panel = kit::image(this, "stageinfo_starreward_bg.png", {117, 98});
    // The stars earned split the row in three. With 1 earned, star 0 shows as won, star 1 is the
    // next to win and gets its time limit, and star 2 lies under a lock.
    const int earned = GameDataManager::sharedGameDataManager()->getStar(stage.kind);
    for (int star = 0; star < std::ssize(stage.star_rewards); ++star) {
        // The slots stand 54 apart, at x 23, 77 and 131.
        Node* slot = kit::group(panel, {23.0f + 54.0f * static_cast<float>(star), 23});
        if (star < earned) {
            kit::overlay(kit::image(slot, "stageinfo_star.png"), ordinal(star));
            continue;
        }
        const auto& reward = stage.star_rewards[star];
        Node* icon = reward.type == kCharacterReward ? addUnitReward(slot, reward.item)
                                                     : addItemReward(slot, reward.item, reward.count);
        if (star > earned) {
            kit::image(slot, "ui_nonpack/stageinfo_star_locked.png", {.z = 2});
            continue;
        }
        // Reached only when star equals earned, so at most one reward is remembered. With all
        // stars earned m_nextReward stays null and getRewardAt() answers 0. The countdowns must
        // have an entry for this star.
        markNextStar(slot, star, stage.countdowns[star].time);
        m_nextReward = icon;
        m_nextRewardId = reward.item;
    }
}

bool StagePanel::previewAt(Vec2 point) {
    if (!m_monster || !m_monster->standsAt(point)) return false;
    m_monster->preview();
    return true;
}

int StagePanel::getRewardAt(Vec2 point) const {
    if (!m_nextReward) return 0;
    // A bounding box is given in the parent's space, so the window point is converted to the
    // slot's space and not to the icon's own.
    return m_nextReward->getBoundingBox().contains(m_nextReward->getParent()->convertToNodeSpace(point))
               ? m_nextRewardId
               : 0;
}
