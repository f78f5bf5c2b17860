// The icons of units, items and rewards.
#include "scenes/units/TeamUIManager.h"

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Toggle.h"

using namespace engine;

namespace {

constexpr TextId kInUse{8604};

constexpr int kHighestTier = 6;
// Indexed by class number. Classes 0 and 1 share the same art.
constexpr std::array kClassArtNames{"warrior", "warrior", "rogue", "archer", "defender", "wizard", "golem", "warlord"};

constexpr std::string_view kItemSlot = "ui_nonpack/item_slot_bg.png";
constexpr float kItemStarsY = 37;
/// Units and war machines are drawn smaller as rewards, to match the items.
constexpr float kRewardScale = 0.85f;
constexpr int kLongestFullSizeCount = 999'999;

// The level plate lies under the collection ribbon, which kit::masterMark sets at 3.
enum IconZ { kPortraitZ = 1, kEnchantZ = 2, kPlateZ = 2, kTapZ = 5, kCheckZ };

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

const CharacterTemplate* findCharacter(const ItemDataUnit* unit) {
    return unit ? templates().findCharacterTemplate(unit->m_templateId) : nullptr;
}

// The portrait is tagged because dimPortrait finds it by that tag. The frame and the stars carry
// no tag from here.
Sprite* makeUnitIcon(const CharacterTemplate& character, int transcendenceLevel) {
    Sprite* frame = kit::sprite(UtilGame::getTierUnitBGSpriteName(character.tier));
    kit::overlay(frame, UtilString::getUnitIconFilename(character.resource_name), kPortraitZ)
        ->setTag(TeamUIManager::kUnitIconTag);
    kit::unitStars(frame, character.tier, transcendenceLevel,
                   {.at = {frame->getContentWidth() / 2, 50}, .z = kPortraitZ});
    return frame;
}

// An enchant level of zero or less adds no mark, while the level plate is there in every case.
// Tags and the name let other code find the parts later.
void addLevels(Sprite* icon, int tier, int level, int enchantLevel) {
    const Vec2 middle = icon->getContentCenter();
    if (enchantLevel > 0) {
        kit::enchantMark(icon, enchantLevel, {.at = middle + Vec2{0, 14}, .size = 8, .z = kEnchantZ})
            ->setTag(TeamUIManager::kEnchantLevelTag);
    }
    Sprite* plate = kit::levelPlate(icon, tier, level, {.at = {middle.x, 3}, .z = kPlateZ});
    plate->setTag(TeamUIManager::kLevelPlateTag);
    plate->setName("level_bg");
}

// Needs an icon from makeUnitIcon: the tagged child is used without a null test.
void dimPortrait(Sprite* icon) {
    icon->getChildByTag(TeamUIManager::kUnitIconTag)->setColor(palette::kGreyedOut);
}

void addTierBackground(Node* slot, const ItemTemplate& item) {
    kit::overlay(slot, "ui_nonpack/item_bg_tier.png")->setColor(TeamUIManager::getTierColor(item.tier));
}

void addEquipmentMarks(Sprite* slot, const ItemTemplate& item) {
    // Each mark is built at once, but just the inactive class mark starts visible. The two class
    // marks share one spot, as do the two arrows, so code that shows one of a pair has to hide the
    // other.
    const auto mark = [slot](std::string_view picture, Vec2 at, int tag) {
        Sprite* made = kit::image(slot, picture, at);
        made->setTag(tag);
        made->setVisible(tag == TeamUIManager::kInactiveClassMarkTag);
    };
    const std::string heroClass = TeamUIManager::getStrFileNameUnit(item.option_class);
    mark(fmt::format("ui_nonpack/item_bullet_{}_active.png", heroClass), {10, 10}, TeamUIManager::kActiveClassMarkTag);
    mark(fmt::format("ui_nonpack/item_bullet_{}_inactive.png", heroClass), {10, 10},
         TeamUIManager::kInactiveClassMarkTag);
    mark("ui_nonpack/common_upgrade_arrow.png", {37, 8}, TeamUIManager::kBetterArrowTag);
    mark("ui_nonpack/common_upgrade_arrow_down.png", {37, 8}, TeamUIManager::kWorseArrowTag);
}

bool isButton(EItemBackgroundType background) {
    return background == EItemBackgroundType::Button || background == EItemBackgroundType::GlowingButton;
}

Node* makeRewardBackground(EItemBackgroundType background) {
    Node* root = make<Sprite>();
    Sprite* plate = kit::image(
        root, isButton(background) ? "ui_nonpack/collection_btn_getreward_normal.png" : kItemSlot, {.anchor = {0, 0}});
    plate->setName("bg");
    // For None the plate is hidden and not left out, because the root takes its size from it and
    // the reward pictures are centred by that size.
    plate->setVisible(background != EItemBackgroundType::None);
    if (background == EItemBackgroundType::GlowingButton) kit::rewardGlow(plate, {.at = plate->getContentCenter()});
    root->setContentSize(plate->getContentSize());
    return root;
}

// Each of these three answers false when there is nothing to draw.
bool addTankReward(Node* root, const TankTemplate* tank) {
    if (!tank) return false;
    kit::overlay(root, fmt::format("ui_nonpack/b_tank_bg_tier{:02}.png", tank->tier))->setScale(kRewardScale);
    kit::overlay(root, fmt::format("ui_nonpack/b_tank_{:04}.png", tank->class_))->setScale(kRewardScale);
    return true;
}

bool addItemReward(Node* root, const ItemTemplate* item, EItemBackgroundType background) {
    // The icon is made before anything is added to the root, so a missing item or picture leaves
    // the root as it was.
    Sprite* icon = item ? Sprite::create(kit::uiFile(item->icon)) : nullptr;
    if (!icon) return false;
    if (item->isEquipItem() && background != EItemBackgroundType::None) addTierBackground(root, *item);
    root->addChild(icon)->setPosition(root->getContentCenter());
    kit::itemStars(icon, *item, {.at = {icon->getContentWidth() / 2, kItemStarsY}});
    return true;
}

bool addUnitReward(Node* root, const CharacterTemplate* character) {
    if (!character) return false;
    // A boss has one finished picture, without the tier frame, the portrait or the stars of other
    // units.
    if (character->isBossType()) {
        kit::overlay(root, UtilGame::getNumenIconNameByBossType(character->class_))->setScale(kRewardScale);
        return true;
    }
    kit::overlay(root, UtilGame::getTierUnitBGSpriteName(character->tier))->setScale(kRewardScale);
    kit::overlay(root, UtilString::getUnitIconFilename(character->resource_name))->setScale(kRewardScale);
    kit::tierStars(root, character->tier, {.at = {root->getContentWidth() / 2, 42.5f}});
    return true;
}

// Tanks and units arrive here with a null item and get white, like ordinary items.
Color3 countColorOf(const ItemTemplate* item) {
    if (item && item->isDiamond()) return palette::kDiamond;
    return item && item->isGold() ? palette::kGold : palette::kWhite;
}

void addRewardCount(Node* root, int count, Color3 color, EItemBackgroundType background) {
    Label* text = kit::label(root, UtilString::getNumberString(count),
                             {.at = isButton(background) ? Vec2{28, 14} : Vec2{22, 8},
                              .size = count > kLongestFullSizeCount ? 14.0f : 16.0f,
                              .color = color,
                              .outline = true});
    text->setScale(0.6f);
    text->setName("count");
}

}  // namespace

// Tiers outside 1 to 6, such as 0 for no tier, give white and do not reach UtilGame.
Color3 TeamUIManager::getTierColor(int tier) {
    return tier >= 1 && tier <= kHighestTier ? UtilGame::getTierColor(tier) : palette::kWhite;
}

// Class 2 gives "rogue". A number outside 0 to 7 gives an empty string.
std::string TeamUIManager::getStrFileNameUnit(int unitClass) {
    return unitClass >= 0 && unitClass < std::ssize(kClassArtNames) ? kClassArtNames[unitClass] : "";
}

// The sign is written by hand and the number formatted from its absolute value, so a gain shows
// its plus. Zero counts as a gain; a rate of -5 starts with "-" and ends with "%".
std::string TeamUIManager::getOptionValueString(double value, int valueType) {
    const bool isRate = ItemOptionValueType{valueType} == ItemOptionValueType::Rate;
    return (value < 0 ? "-" : "+") + UtilString::getDoubleString(std::abs(value), 2) + (isRate ? "%" : "");
}

Node* TeamUIManager::getTierLayer(int tier) {
    Node* layer = make<Node>();
    kit::tierStars(layer, tier, {}, kit::kItemStarStep);
    return layer;
}

// Gives null when the unit is null, its character is unknown or, with `promotedForm`, there is no
// character to promote to. In those cases `onTap` is dropped unused.
kit::Toggle* TeamUIManager::getUnitButtonEx(ToggleHandler onTap, const ItemDataUnit* unit, bool withLabel, bool dimmed,
                                            bool withCheck, bool promotedForm) {
    const CharacterTemplate* character = findCharacter(unit);
    if (character && promotedForm) character = templates().findCharacterTemplate(character->promotion_chr_id);
    if (!character) return nullptr;

    // Called twice, since the normal and the selected face each need nodes of their own. The unit
    // can be dereferenced here because a found character proves that it is not null.
    const auto makePicture = [&] {
        Sprite* icon = makeUnitIcon(*character, unit->m_transcendenceLevel);
        if (withLabel || dimmed) dimPortrait(icon);
        if (withLabel) {
            kit::label(
                icon, kInUse,
                {.at = icon->getContentCenter(), .size = 10, .color = palette::kGold, .outline = true, .z = kEnchantZ});
        }
        // The promoted form is shown as it would start out, at level 1 and without enchantment.
        // Its stars still follow the unit's own transcendence level.
        addLevels(icon, character->tier, promotedForm ? 1 : unit->m_level, promotedForm ? 0 : unit->m_strengthenLevel);
        kit::masterMark(icon, unit->m_templateId);
        return icon;
    };

    Sprite* selected = makePicture();
    // For a unit in the Arena deck both faces stay alike: selecting it shows neither the tap
    // overlay nor the check.
    if (!DeckManager::sharedDeckManager()->IsUseUnit(DeckType::Arena, unit->m_uniqueId)) {
        kit::overlay(selected, "ui_nonpack/b_unit_tap.png", kTapZ);
        if (withCheck) {
            kit::overlay(selected, "ui_nonpack/common_check_yellow.png", kCheckZ);
            // Frame and portrait are greyed separately. When the portrait is already dimmed, this
            // sets the same color again and changes nothing.
            selected->setColor(palette::kGreyedOut);
            dimPortrait(selected);
        }
    }
    return make<kit::Toggle>(makePicture(), selected, std::move(onTap));
}

kit::Toggle* TeamUIManager::getUnitButtonEnchantMaterial(ToggleHandler onTap, const ItemDataUnit* unit, bool dimmed) {
    return getUnitButtonEx(std::move(onTap), unit, /*withLabel=*/false, dimmed, /*withCheck=*/true,
                           /*promotedForm=*/false);
}

// A missing character goes through `check` before null is returned, whereas getUnitLevelIconSprite
// returns null without a word.
Sprite* TeamUIManager::getUnitIconSprite(const ItemDataUnit* unit) {
    const CharacterTemplate* character = findCharacter(unit);
    if (!check(character, "TeamUIManager::getUnitIconSprite")) return nullptr;
    return makeUnitIcon(*character, unit->m_transcendenceLevel);
}

Sprite* TeamUIManager::getUnitIconSprite(int characterId) {
    // A temporary unit with nothing but its template id set. That is enough, because the icon
    // reads just the id and the transcendence level, which keeps its default.
    ItemDataUnit unit;
    unit.m_templateId = characterId;
    return getUnitIconSprite(&unit);
}

Sprite* TeamUIManager::getUnitLevelIconSprite(const ItemDataUnit* unit) {
    const CharacterTemplate* character = findCharacter(unit);
    if (!character) return nullptr;
    Sprite* icon = makeUnitIcon(*character, unit->m_transcendenceLevel);
    addLevels(icon, character->tier, unit->m_level, unit->m_strengthenLevel);
    return icon;
}

Sprite* TeamUIManager::getEquipIconSprite(int itemId, float scale) {
    // Id 0 stands for no item and gives null quietly; another id without a template goes through
    // `check` first.
    if (itemId == 0) return nullptr;
    const ItemTemplate* item = templates().findItemTemplate(itemId);
    if (!check(item, "해당 ID의 아이템을 찾을 수 없습니다.")) return nullptr;

    Sprite* icon = kit::sprite(kit::uiFile(item->icon));
    icon->setScale(scale);
    icon->setTag(kItemIconTag);
    return icon;
}

// An unknown id gives the bare slot and not null, so callers can use the result as it is. Tier
// background and class marks are for equipment, stars for whatever item is found.
Sprite* TeamUIManager::getEquipItemSpriteInven(int itemId) {
    Sprite* slot = kit::sprite(kItemSlot);
    const ItemTemplate* item = templates().findItemTemplate(itemId);
    if (!item) return slot;

    if (item->isEquipItem()) addTierBackground(slot, *item);
    slot->addChild(getEquipIconSprite(itemId))->setPosition(slot->getContentCenter());
    if (item->isEquipItem()) addEquipmentMarks(slot, *item);
    kit::itemStars(slot, *item, {.at = {slot->getContentWidth() / 2, kItemStarsY}, .z = 1});
    return slot;
}

// Builds the background first and then lets the kind of template decide what is drawn on it. If a
// tank, unit or item cannot be drawn, the background is given up and the result is null.
Node* TeamUIManager::getRewardItemSprite(int templateId, int count, EItemBackgroundType background, bool showCount) {
    Node* root = makeRewardBackground(background);
    const ItemTemplate* item = nullptr;
    bool drawn = true;
    switch (templateTypeOf(templateId)) {
        case TemplateType::Tank: drawn = addTankReward(root, templates().findTankTemplate(templateId)); break;
        case TemplateType::Character: drawn = addUnitReward(root, templates().findCharacterTemplate(templateId)); break;
        case TemplateType::Item:
            item = templates().findItemTemplate(templateId);
            drawn = addItemReward(root, item, background);
            break;
        // `drawn` stays true for other kinds of template, so they give the background alone.
        default: break;
    }
    if (!drawn) return nullptr;

    const bool isResource = item && item->isResourceType();
    // A resource shows its count even when it is 1. A single sword shows none unless `showCount`
    // asks for it, while two swords do. `item` is null for tanks and units, so they never count as
    // a resource.
    if (showCount || count > 1 || isResource) addRewardCount(root, count, countColorOf(item), background);
    return root;
}
