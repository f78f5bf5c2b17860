/*
 * Lets the player pick heroes and soul stones as materials for enchanting one hero, shows the rate
 * and gold cost of the choice, and plays out the server's answer. The choice in m_selection maps
 * an index in m_materials to a unique id, so whatever rebuilds that list must clear or remap the
 * choice. A tap runs through _onSelectMaterial and chooseMaterial to __DoSelect, with questions in
 * between whose answers return through refreshPopup. Enchanting goes from _onShowConfirmPopup
 * through refreshPopup and __OnResponseEnchant to the altar animation, which update drives until
 * __EndEnchantEffect opens the result and rebuilds the list.
 */
#include "popups/units/PopupUnitEnchantWindow.h"

#include <algorithm>

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/PackageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Command.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const PopupRow<PopupUnitEnchantWindow> kRow{PopupType::UnitEnchant};

constexpr TextId kTitle{617};
constexpr TextId kEnchant{6904};
constexpr TextId kTakeOffQuestion{6983};
constexpr TextId kSuccessCaption{7962};
constexpr TextId kNoMaterials{7965};
constexpr TextId kEnchantCaption{8613};
constexpr TextId kHighestReached{710000318};
constexpr TextId kMaterialHelp{710000403};
constexpr TextId kPartyHelp{710000404};
constexpr TextId kBonusHelp{710000405};
constexpr TextId kArenaUnit{720000058};
constexpr TextId kPartyQuestion{720000840};
constexpr TextId kRateFull{720000843};
constexpr TextId kBonusCaption{720000853};

// An inventory item is listed as a material only when its template matches both this type and the
// class below.
constexpr int kSoulStoneType = 10;
constexpr int kSoulStoneClass = 8;
// Handed to PackageManager just before the success popup opens; the second value replaces the
// first when the hero has reached the highest enchant level.
constexpr int kSuccessShowEvent = 200;
constexpr int kHighestShowEvent = 205;

constexpr float kListWidth = 226;
// The visible height of the list. It also bounds the remembered scroll offset and decides which
// touches count as inside the list.
constexpr float kListHeight = 241;
constexpr float kRowHeight = 64;
constexpr int kColumns = 4;
constexpr float kSlotScale = 0.9f;
constexpr float kLongPressSeconds = 1;
// One key serves all materials, so at most one long press is pending and cancelLongPress needs no
// index.
constexpr std::string_view kLongPressKey = "unit_enchant_long_press";

// The labels of the enchant panel that change with the choice, and those on its button.
constexpr int kLevelNowTag = 100;
constexpr int kLevelNextTag = 101;
constexpr int kRateTag = 102;
constexpr int kBonusTag = 103;
// This label and the caption are children of the enchant button, not of the info layer, so they
// must be looked up through m_enchantButton.
constexpr int kCostTag = 104;
constexpr int kCaptionTag = 105;

// The children of a material's face.
constexpr int kMasterTag = 202;
constexpr int kArenaFlagTag = 203;
constexpr int kDefenceFlagTag = 204;
constexpr int kLevelPlateTag = 205;
// The check mark and the tap overlay exist only on faces in the list; fillMaterialFace leaves them
// out for slots, where a lookup by these tags finds nothing.
constexpr int kCheckTag = 208;
constexpr int kTapTag = 209;
constexpr int kStarsTag = 210;

constexpr Color3 kNextLevelColor{207, 121, 0};
constexpr Color3 kChosenTint{75, 75, 75};
constexpr std::string_view kEmptySlot = "ui_nonpack/unit_evolve_material_bg_normal.png";

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

// Gives 0 for a hero without a template. As the target's tier, 0 shuts out every candidate of tier
// 1 or above; as a sort key, it puts the hero ahead of them.
int tierOf(const ItemDataUnit& unit) {
    const CharacterTemplate* row = templates().findCharacterTemplate(unit.m_templateId);
    return row ? row->tier : 0;
}

/// Soul stones are listed as records of the hero they stand for, under their own unique id.
bool isStone(const ItemDataUnit& material) {
    // The category is the sole mark of a stone: __UpdateMaterialUnitList sets it on the records it
    // builds. Code that needs a deck, a level or equipment must ask this first, since a stone's
    // record has none of them filled in.
    return material.m_category == ItemCategory::Etc;
}

// Colours the hero's picture alone, leaving the frame, stars and flags as they are. A face without
// an icon is left untouched.
void tintIcon(Node* face, Color3 tint) {
    if (Node* icon = face->getChildByTag(TeamUIManager::kUnitIconTag)) icon->setColor(tint);
}

}  // namespace

PopupUnitEnchantWindow::PopupUnitEnchantWindow() {
    team().initNetworkUse();
    m_enable = true;
}

// The long press is scheduled on the scene manager's scheduler target, not on this window, so it
// would still fire after the window is gone unless it is cancelled here.
PopupUnitEnchantWindow::~PopupUnitEnchantWindow() {
    cancelLongPress();
}

// Orders by tier, then stones before heroes (false sorts before true), then the least developed
// first. A tier 3 stone comes before a tier 3 hero of level 1, and both come before a tier 4
// stone. The unique id comes last to settle ties, so that rebuilding the list from the same
// records gives the same order although std::ranges::sort is not stable.
bool PopupUnitEnchantWindow::compareEnchantMaterialList(const ItemDataUnitPtr& first, const ItemDataUnitPtr& second) {
    const auto key = [](const ItemDataUnit& unit) {
        return std::tuple(tierOf(unit), !isStone(unit), unit.m_level, unit.m_strengthenLevel, unit.m_class,
                          unit.m_templateId, std::string_view(unit.m_uniqueId));
    };
    return key(*first) < key(*second);
}

// Looked up afresh on each call instead of being kept, because a successful reply removes the
// hero's record and brings a new one under the same id. The result can be null, and callers check
// for that.
ItemDataUnitPtr PopupUnitEnchantWindow::target() const {
    return owned().find<ItemDataUnit>(m_targetId);
}

void PopupUnitEnchantWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // The id must be set before the layers are built: the figure, the help text and the material
    // list all read the target through it.
    m_targetId = team().GetMainUniqueId();
    // Comes first among the layers, since the others hang their nodes on the m_background made
    // here.
    __InitMainLayer();
    __InitMainCharacter();
    __InitEnchantInfoLayer();
    __InitMaterialLayer();
    __InitMaterialButtons();
    __InitResourceUi();
    __InitEnchantEffect();
    __InitArenaUnitTooltip();
    __InitInformationUI();
    // The refreshes run last because they fill nodes made above: the labels of the info layer, the
    // material buttons and the help layer. The info refresh also sets the rate that isRateFull
    // reads.
    __RefreshEnchantInfo();
    __RefreshMaterials();
}

void PopupUnitEnchantWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupUnitEnchantWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

// Covers both halves of an enchanting: the network flag from the request to the reply, then
// m_effectPlaying until the altar has finished. Taking off equipment raises the network flag too.
bool PopupUnitEnchantWindow::busy() const {
    return team().isNetworkUse() || m_effectPlaying;
}

// Screen

void PopupUnitEnchantWindow::__InitMainLayer() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png", Vec2{});
    kit::label(m_background, kTitle, {.at = {7, 297}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::Button* close = kit::button(m_background, kit::kCloseButton, {452, 298}, [this] {
        // _onClose makes the same check; asking here as well keeps the click from sounding when
        // the window will not close.
        if (busy()) return;
        kit::playClick();
        _onClose();
    });
    // The handler plays the click itself once a tap is accepted, so the button's own sound is
    // turned off. The slots, the material buttons and the enchant button do the same.
    close->setSound(SoundId::None);
    close->setZOrder(5);
    kit::image(m_background, "team_unit_strengthen_base_result.png", Vec2{128, 159});

    // Slots stand 45 points apart from x = 38, so slot 2 lands at 128, in line with the hero's
    // figure. The captured slot number is a position in m_selection, not an index into
    // m_materials.
    for (int slot = 0; slot < kMostMaterials; ++slot) {
        Sprite* normal = kit::sprite(kEmptySlot);
        // The pressed picture is a second sprite with its own children, so __RefreshSelectedIcon
        // has to fill both pictures of a slot.
        Sprite* pressed = kit::sprite(kEmptySlot);
        kit::overlay(pressed, "ui_nonpack/b_unit_tap.png", 6);
        kit::Button* button =
            kit::faceButton(m_background, normal, pressed, {38.0f + 45.0f * static_cast<float>(slot), 131},
                            [this, slot] { _onUnSelectUnit(slot); });
        button->setSound(SoundId::None);
        button->setScale(kSlotScale);
        button->setTag(slot);
        button->setZOrder(3);
        m_slots[slot] = button;
    }
}

void PopupUnitEnchantWindow::__InitMainCharacter() {
    m_characterLayer = kit::group(m_background, {}, 3);
    __RefreshMainCharacter();
}

// Rebuilds the figure and its plate from the current record. Both pointers are cleared together
// with the children they pointed to, so when the target or its template is not found they stay
// null, and the code that uses them checks for null.
void PopupUnitEnchantWindow::__RefreshMainCharacter() {
    m_characterLayer->removeAllChildren();
    m_figure = nullptr;
    m_plateEnchant = nullptr;
    const ItemDataUnitPtr unit = target();
    const CharacterTemplate* row = unit ? templates().findCharacterTemplate(unit->m_templateId) : nullptr;
    if (!row) return;

    // These two classes are drawn at a smaller scale. The same scale goes into the plate's height
    // below, so the plate follows the top of the figure.
    const bool large =
        row->class_ == static_cast<int>(HeroClass::Golem) || row->class_ == static_cast<int>(HeroClass::Warlord);
    const float scale = large ? 0.85f : 1.2f;
    m_figure = m_characterLayer->addChild(make<UnitFigure>(row->id));
    m_figure->setPosition(128, 161);
    m_figure->setScale(scale);

    const Color3 tint = TeamUIManager::getTierColor(row->tier);
    // The plate sits 20 points above the scaled figure: with a unit height of 50 at scale 1.2, y
    // is 161 + 20 + 60 = 241.
    Sprite* plate = kit::image(m_characterLayer, "ui_nonpack/unit_lvl_l_bg.png",
                               {.at = {128, 161 + 20 + scale * m_figure->getUnitHeight()}, .z = 4});
    plate->setColor(tint);
    kit::label(plate, std::to_string(unit->m_level), {.at = {7, 6}, .size = 7, .color = tint});
    m_plateEnchant =
        kit::enchantMark(plate, unit->m_strengthenLevel, {.at = {-1, 6}, .size = 8, .anchor = anchor::kRight});
    Sprite* bar = kit::image(plate, "ui_nonpack/unit_lvl_l_bar.png",
                             {.at = {plate->getContentWidth() / 2 - 7, 6}, .anchor = anchor::kLeft});
    // The bar is cropped, not scaled: an experience value of 0.5 leaves a strip 12.5 points wide.
    // The left anchor keeps its start in place as it grows.
    bar->setTextureRect({0, 0, 25 * unit->getExpPercentage(), bar->getContentHeight()});
    const Vec2 starsAt{plate->getContentWidth() / 2, plate->getContentHeight() / 2 + 8};
    if (unit->m_transcendenceLevel > 0) {
        // The one transcendence star stands 14 points right of where the first tier star would be.
        const float first = starsAt.x - kit::kUnitStarStep * static_cast<float>(row->tier - 1) / 2;
        // A transcended hero shows this one star instead of the row of tier stars. The tier still
        // sets its place: for tier 5 the first star would be two steps left of the middle, and
        // this one stands 14 points right of that.
        kit::image(plate, UtilGame::getTranscendenceStarIconSpriteName(unit->m_transcendenceLevel),
                   Vec2{first + 14, starsAt.y});
    } else {
        kit::tierStars(plate, row->tier, {.at = starsAt});
    }
    kit::label(plate, row->text1_id,
               {.at = {plate->getContentWidth() / 2, -12},
                .size = 9,
                .color = tint,
                .anchor = anchor::kBottom,
                .outline = true});
}

// Lays out the panel once with starting texts; from then on __RefreshEnchantInfo finds the
// changing labels by tag and rewrites them. A label that loses its tag would break that lookup.
void PopupUnitEnchantWindow::__InitEnchantInfoLayer() {
    kit::image(m_background, "team_unit_strengthen_desc_bg.png", {.at = {128, 59}, .z = 1});
    Node* layer = kit::group(m_background, {}, 2);
    const auto at = [](float x, float y) { return Vec2{x, y}; };
    kit::label(layer, kEnchantCaption, {.at = at(48, 88), .size = 9, .color = palette::kBrown});
    kit::label(layer, "+0", {.at = at(48, 76), .size = 12, .color = palette::kDarkBrown})->setTag(kLevelNowTag);
    kit::image(layer, "ui_nonpack/common_upgrade_arrow.png", Vec2{74, 76})->setRotation(90);
    kit::label(layer, kEnchantCaption, {.at = at(98, 88), .size = 9, .color = palette::kBrown});
    kit::label(layer, "+1", {.at = at(98, 76), .size = 12, .color = kNextLevelColor})->setTag(kLevelNextTag);
    kit::label(layer, kSuccessCaption,
               {.at = at(165, 88), .size = 9, .color = palette::kBrown, .anchor = anchor::kRight});
    kit::label(layer, "", {.at = at(168, 88), .size = 8, .color = palette::kDarkBrown, .anchor = anchor::kLeft})
        ->setTag(kRateTag);
    kit::label(layer, kBonusCaption,
               {.at = at(165, 76), .size = 9, .color = palette::kBrown, .anchor = anchor::kRight});
    kit::label(layer, "", {.at = at(168, 76), .size = 8, .color = palette::kDarkBrown, .anchor = anchor::kLeft})
        ->setTag(kBonusTag);
    m_infoLayer = layer;

    m_enchantButton = kit::button(layer, kit::kWideConfirmButton, {128, 43}, [this] { _onShowConfirmPopup(); });
    m_enchantButton->setSound(SoundId::None);
    kit::image(m_enchantButton, ResourceManager::getSmallResourceIconName(ResourceType::Gold), Vec2{20, 20});
    kit::label(m_enchantButton, "0", {.at = {30, 20}, .size = 13, .color = palette::kBrown, .anchor = anchor::kLeft})
        ->setTag(kCostTag);
    kit::label(m_enchantButton, kEnchant,
               {.at = {120, 20}, .size = 13, .color = palette::kBrown, .anchor = anchor::kRight})
        ->setTag(kCaptionTag);
}

void PopupUnitEnchantWindow::__InitMaterialLayer() {
    m_materialFrame = kit::image(m_background, "team_unit_strengthen_material_bg.png", {.at = {349, 141}, .z = 1});
    m_list = m_materialFrame->addChild(make<ScrollView>(Size{kListWidth, kListHeight}));
    m_list->setPosition(-4, 4);
    m_list->setDirection(ScrollView::Direction::Vertical);
}

// Collects the materials anew and makes a button for each, up to kMostButtons. Button i stands for
// m_materials[i]; the material list may be longer than the button list, so loops that touch
// buttons must run over the buttons. Callers have to clear or remap m_selection and call
// __RefreshMaterials afterwards, since the buttons have no position or content yet.
void PopupUnitEnchantWindow::__InitMaterialButtons() {
    __UpdateMaterialUnitList();
    m_list->getContainer()->removeAllChildren();
    m_materialButtons.clear();
    const int count = std::min(static_cast<int>(m_materials.size()), kMostButtons);
    for (int index = 0; index < count; ++index) {
        // A plain background to start with; fillMaterialFace puts in the picture for the
        // material's real tier.
        Sprite* face = kit::sprite(UtilGame::getTierUnitBGSpriteName(1));
        kit::Button* button = kit::faceButton(m_list, face, nullptr, {}, [this, index] { _onSelectMaterial(index); });
        button->setSound(SoundId::None);
        button->setTag(index);
        button->setPassesTouchesOn(true);
        m_materialButtons.push_back(button);
    }
}

void PopupUnitEnchantWindow::__InitResourceUi() {
    constexpr kit::ButtonLook kGoldLook{.image = "ui_nonpack/common_header_rsc_bg_160px.png",
                                        .overlay = "ui_nonpack/common_header_rsc_bg_160px_tap.png"};
    constexpr kit::ButtonLook kDiamondLook{.image = "ui_nonpack/common_header_rsc_bg_132px.png",
                                           .overlay = "ui_nonpack/common_header_rsc_bg_132px_tap.png"};
    kit::Button* gold = kit::button(m_background, kGoldLook, {289, 304}, [] { kit::open(PopupType::StoreGold); });
    m_goldLabel = kit::label(gold, "", {.at = gold->getContentCenter(), .size = 9, .color = palette::kGold});
    kit::image(gold, ResourceManager::getSmallResourceIconName(ResourceType::Gold), Vec2{11, 11});
    kit::image(gold, "ui_nonpack/header_rsc_btn.png", Vec2{74, 11});
    kit::Button* diamonds =
        kit::button(m_background, kDiamondLook, {366, 304}, [] { kit::open(PopupType::StoreDiamonds); });
    m_diamondLabel = kit::label(diamonds, "", {.at = {38, 11}, .size = 9, .color = palette::kDiamond});
    kit::image(diamonds, ResourceManager::getSmallResourceIconName(ResourceType::Diamond), Vec2{11, 11});
    kit::image(diamonds, "ui_nonpack/header_rsc_btn.png", Vec2{60, 11});
    // Both labels were made empty and get their first amounts here. The cost labels are not
    // registered yet at this point, so the loop over them does nothing.
    refreshResource();
}

void PopupUnitEnchantWindow::__InitEnchantEffect() {
    // The skeleton may be null, and each use checks for that. Without it an enchanting still
    // completes, because update then ends the effect on its next call.
    m_altar = kit::skeleton(m_background, "hero_altar", {.animation = "make", .at = {128, 161}, .z = 4});
    if (m_altar) m_altar->setVisible(false);
}

// Tells why a hero of the arena deck cannot be chosen. onTouchesBegan shows it near the finger;
// lifting the finger or a completed long press hides it.
void PopupUnitEnchantWindow::__InitArenaUnitTooltip() {
    m_tooltip = kit::nineSlice(m_background, "ui_nonpack/tooltip_bg.png", {170, 45}, {.z = 10});
    kit::label(m_tooltip, kArenaUnit, {.at = m_tooltip->getContentCenter(), .size = 9, .box = {145, 40}});
    m_tooltip->setVisible(false);
}

void PopupUnitEnchantWindow::__InitInformationUI() {
    m_helpLayer = kit::group(m_background, {236, 21}, 2);
    const ItemDataUnitPtr unit = target();
    // The tier is read once, when the window is built, and the help text is not rewritten later.
    // __RefreshMaterials shows this layer only while there are no materials.
    const int tier = unit ? tierOf(*unit) : 0;
    Sprite* nameTag = kit::image(m_helpLayer, "ui_nonpack/unit_nametag.png", Vec2{113, 200});
    kit::label(nameTag, kNoMaterials, {.at = nameTag->getContentCenter(), .size = 13, .color = palette::kDarkBrown});
    kit::label(m_helpLayer, formatText(kMaterialHelp, tier),
               {.at = {113, 160}, .size = 12, .color = palette::kTaupe, .box = {196, 0}, .align = HAlign::Center});
    // The text hangs down from y by its top left corner, while the bullet is centred, so the
    // bullet goes 6 points lower to meet the first line: 114 for text at 120.
    for (const auto& [text, y] : {std::pair{kPartyHelp, 120.0f}, {kBonusHelp, 84.0f}}) {
        kit::image(m_helpLayer, "ui_nonpack/common_bullet.png", Vec2{20, y - 6});
        kit::label(m_helpLayer, text,
                   {.at = {28, y}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kTopLeft, .box = {180, 0}});
    }
}

// Rewrites both amounts and recolours the enchant button's labels by whether the cost can be paid.
// Call it whenever the resources or m_costLabels change; the colour is not worked out anywhere
// else.
void PopupUnitEnchantWindow::refreshResource() {
    ResourceManager* resources = ResourceManager::getInstance();
    if (m_goldLabel) {
        m_goldLabel->setText(resources->GetResourceToString(ResourceType::Gold));
        m_goldLabel->setFontSize(resources->IsNeedMaxUI(ResourceType::Gold) ? 8 : 9);
    }
    if (m_diamondLabel) {
        m_diamondLabel->setText(resources->GetResourceToString(ResourceType::Diamond));
        m_diamondLabel->setFontSize(resources->IsNeedMaxUI(ResourceType::Diamond) ? 8 : 9);
    }
    // The label pointers stay valid because the enchant button and its children are made once and
    // not rebuilt; only the entries of m_costLabels are replaced.
    for (const CostLabel& cost : m_costLabels) {
        cost.label->setColor(resources->IsEnough(cost.resource, cost.amount, false) ? cost.normal : palette::kRed);
    }
}

// The materials

void PopupUnitEnchantWindow::__UpdateMaterialUnitList() {
    // Gathers heroes and soul stones of at most the target's tier, then sorts them together.
    // Without a target the list stays empty. Indexes into the old list mean nothing after this
    // call.
    m_materials.clear();
    const ItemDataUnitPtr unit = target();
    if (!unit) return;
    const int tier = tierOf(*unit);

    // Classes are numbered from 1, so the upper bound is included. Classes the player has not
    // unlocked are passed over.
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        if (!owned().isUnitUnlock(unitClass)) continue;
        const ItemDataUnitPtr selected = owned().getSelectedUnitItemData(unitClass);
        for (const ItemDataUnitPtr& candidate : owned().getUnitItemDataList(unitClass)) {
            const CharacterTemplate* row = templates().findCharacterTemplate(candidate->m_templateId);
            if (!row) {
                log("CharacterTemplate does not exist");
                continue;
            }
            // A material may equal the target's tier but not exceed it: for a tier 4 target, tier
            // 4 passes and tier 5 does not. The hero currently selected for its class and the
            // target itself must not be used up either.
            if (row->tier > tier || candidate == selected || candidate->m_uniqueId == m_targetId) continue;
            m_materials.push_back(candidate);
        }
    }
    for (const ItemDataItemPtr& item : owned().getInvenItemDataList()) {
        const ItemTemplate* row = templates().findItemTemplate(item->m_templateId);
        if (!row || row->type != kSoulStoneType || row->class_ != kSoulStoneClass || row->tier > tier) continue;
        const CharacterTemplate* hero = templates().findCharacterTemplate(row->character_id);
        if (!hero) continue;
        // Dresses the item as a hero so that the sorting, the faces and the rate can treat both
        // kinds alike. The template is the hero's, but the unique id is the item's, and that id is
        // what gets sent and later removed. Levels and equipment keep their defaults.
        auto stone = std::make_shared<ItemDataUnit>();
        stone->m_category = ItemCategory::Etc;
        stone->m_templateId = hero->id;
        stone->m_class = hero->class_;
        stone->m_uniqueId = item->m_uniqueId;
        m_materials.push_back(std::move(stone));
    }
    // Has to follow both loops: the places in the finished list become the button indexes and the
    // keys of m_selection.
    std::ranges::sort(m_materials, compareEnchantMaterialList);
}

bool PopupUnitEnchantWindow::isItemMaterial(int index) const {
    return isStone(*m_materials.at(index));
}

// Tests a run of deck types with both ends included, by their numeric values. It therefore depends
// on the order of the enumerators: a type inserted between two bounds used by a caller would be
// tested as well.
bool PopupUnitEnchantWindow::standsIn(const std::string& uniqueId, DeckType first, DeckType last) const {
    for (int deck = static_cast<int>(first); deck <= static_cast<int>(last); ++deck) {
        if (decks().IsUseUnit(DeckType{deck}, uniqueId)) return true;
    }
    return false;
}

bool PopupUnitEnchantWindow::isArenaUnit(int index) const {
    // isItemMaterial goes first: it reaches the list through at(), which throws on a bad index,
    // before the unchecked access on the right. It also spares stones the deck lookup, as their id
    // belongs to an item.
    return !isItemMaterial(index) && standsIn(m_materials[index]->m_uniqueId, DeckType::Arena, DeckType::Arena);
}

// Draws a material from scratch on a list button or, with forSlot, in a slot. The node must be a
// Sprite, as the cast is unchecked. All earlier children go, so the caller has to set the check
// mark's state or add the slot's tap overlay again afterwards.
void PopupUnitEnchantWindow::fillMaterialFace(Node* face, const ItemDataUnit& material, bool forSlot) {
    auto* picture = static_cast<Sprite*>(face);
    picture->removeAllChildren();
    const CharacterTemplate* row = templates().findCharacterTemplate(material.m_templateId);
    if (!row) return;
    picture->setImage(UtilGame::getTierUnitBGSpriteName(row->tier));
    const Vec2 middle = picture->getContentCenter();
    const std::string iconFile = UtilString::getUnitIconFilename(row->resource_name);
    Sprite* icon = kit::image(picture, iconFile, {.at = middle, .z = 1});
    if (icon->getImageName().empty()) log("유닛 아이콘 없음");
    icon->setTag(TeamUIManager::kUnitIconTag);
    if (material.m_strengthenLevel >= 1) {
        kit::enchantMark(picture, material.m_strengthenLevel, {.at = middle + Vec2{0, 14}, .size = 8, .z = 3});
    }
    Sprite* plate = kit::levelPlate(picture, row->tier, material.m_level, {.at = {middle.x, 3}, .z = 3});
    plate->setTag(kLevelPlateTag);
    // A stone's record has no level of its own, so its plate is hidden rather than showing a
    // default number.
    plate->setVisible(!isStone(material));
    Node* stars = kit::group(picture, {middle.x, forSlot ? 45.0f : 50.0f}, 3);
    stars->setTag(kStarsTag);
    kit::unitStars(stars, row->tier, material.m_transcendenceLevel, {});
    // The slot version ends here, with no mastery mark, flags, check mark or arena grey.
    if (forSlot) return;

    kit::image(picture, "ui_nonpack/collection_unit_master.png", {.at = {27, 13}, .z = 4})->setTag(kMasterTag);
    picture->getChildByTag(kMasterTag)->setVisible(kit::isMastered(material.m_templateId));
    const bool arena = !isStone(material) && standsIn(material.m_uniqueId, DeckType::Arena, DeckType::Arena);
    // Any deck from SiegeAttack to DefenceCastle raises the flag. Unlike the arena flag it is a
    // notice only: such a hero can still be chosen.
    const bool defence =
        !isStone(material) && standsIn(material.m_uniqueId, DeckType::SiegeAttack, DeckType::DefenceCastle);
    // Dims the children present at this moment. The flags, the check mark and the tap overlay are
    // added further down and so keep their full colour; moving this block below them would dim
    // them too.
    if (arena) {
        for (Node* child : picture->getChildren()) child->setColor(palette::kDimmed);
        picture->setColor(palette::kDimmed);
    }
    kit::image(picture, "ui_nonpack/b_unit_flag_arena.png", {.at = {46, 32}, .z = 4})->setTag(kArenaFlagTag);
    picture->getChildByTag(kArenaFlagTag)->setVisible(arena);
    kit::image(picture, "ui_nonpack/b_unit_flag_defense.png", {.at = {41, 41}, .z = 4})->setTag(kDefenceFlagTag);
    picture->getChildByTag(kDefenceFlagTag)->setVisible(defence);
    // Both marks start out visible. __RefreshMaterials sets them right after the face is filled,
    // and __DoSelect and __DoUnselect switch them later.
    kit::image(picture, "ui_nonpack/common_check_yellow.png", {.at = middle, .z = 5})->setTag(kCheckTag);
    kit::overlay(picture, "ui_nonpack/b_unit_tap.png", 6)->setTag(kTapTag);
}

// Lays the buttons out in a grid and redraws each face with its chosen state. It reads
// m_selection, so the choice must already match the current list.
void PopupUnitEnchantWindow::__RefreshMaterials() {
    const int count = static_cast<int>(m_materialButtons.size());
    // Rounds up to whole rows: 9 buttons give (9 + 3) / 4 = 3 rows and a height of 192.
    const int rows = (count + kColumns - 1) / kColumns;
    const float height = kRowHeight * static_cast<float>(rows);
    m_list->setContainerSize({kListWidth, height});
    for (int index = 0; index < count; ++index) {
        kit::Button* button = m_materialButtons[index];
        button->setVisible(true);
        button->setEnabled(true);
        fillMaterialFace(button->getNormalImage(), *m_materials[index], false);
        const int column = index % kColumns;
        const int row = index / kColumns;
        // The y axis points up, so rows are counted down from the top: at a height of 192 the
        // first row stands at 164 and the third at 36. Columns run from x = 32 to 194.
        button->setPosition(32 + 54.0f * static_cast<float>(column),
                            height - 28 - kRowHeight * static_cast<float>(row));
        const bool chosen = isSelected(index);
        Node* face = button->getNormalImage();
        face->getChildByTag(kCheckTag)->setVisible(chosen);
        face->getChildByTag(kTapTag)->setVisible(chosen);
        // The arena's heroes were dimmed by fillMaterialFace just above; a white tint here would
        // undo that.
        if (!isArenaUnit(index)) tintIcon(face, chosen ? kChosenTint : palette::kWhite);
    }

    // An x below zero together with a y of exactly -1 means that no offset is remembered, and the
    // list opens at its top.
    if (m_rememberedOffset.x >= 0 || m_rememberedOffset.y != -1) {
        // The top of the list lies at kListHeight - height, and a smaller offset would scroll past
        // it. If the content shrinks from 640 to 576 points, a remembered -399 becomes 241 - 576 =
        // -335. Content of 192 points gets 49, which keeps it at the top of the view.
        m_list->setContentOffset({0, std::max(m_rememberedOffset.y, kListHeight - height)});
    } else {
        m_list->scrollToTop();
    }
    m_helpLayer->setVisible(m_materials.empty());
}

// Counts the chosen materials' rate plus the bonus the hero already carries: 90 with a bonus of
// 10.0 is full, 90 with 9.9 is not. Both numbers come from the last __RefreshEnchantInfo, so that
// must run after a change of the choice and before this is asked.
bool PopupUnitEnchantWindow::isRateFull() const {
    return static_cast<double>(m_rate) + m_unitBonus >= 100.0;
}

// Updates icon colours alone, without redrawing faces, so a tap does not rebuild the list. It
// greys everything as soon as the slots are used up or the rate is full.
void PopupUnitEnchantWindow::tintMaterials() {
    const bool full = static_cast<int>(m_selection.size()) >= kMostMaterials || isRateFull();
    for (int index = 0; index < static_cast<int>(m_materialButtons.size()); ++index) {
        // A full choice greys every icon; otherwise the arena's heroes keep their own grey.
        if (!full && isArenaUnit(index)) continue;
        tintIcon(m_materialButtons[index]->getNormalImage(), full || isSelected(index) ? kChosenTint : palette::kWhite);
    }
}

// Fills the slots in the iteration order of m_selection, which need not be the order of tapping.
// _onUnSelectUnit counts through the container in the same way, and the two must agree or a tap on
// a slot would remove a different material.
void PopupUnitEnchantWindow::__RefreshSelectedIcon() {
    auto chosen = m_selection.begin();
    for (int slot = 0; slot < kMostMaterials; ++slot) {
        for (Node* face : {m_slots[slot]->getNormalImage(), m_slots[slot]->getPressedImage()}) {
            auto* picture = static_cast<Sprite*>(face);
            if (chosen == m_selection.end()) {
                picture->removeAllChildren();
                picture->setImage(kEmptySlot);
                // Clearing the children took the tap overlay away, so the pressed picture gets it
                // back. The filled case below needs the same after fillMaterialFace.
                if (face == m_slots[slot]->getPressedImage()) kit::overlay(picture, "ui_nonpack/b_unit_tap.png", 6);
                continue;
            }
            fillMaterialFace(picture, *m_materials[chosen->first], true);
            if (face == m_slots[slot]->getPressedImage()) kit::overlay(picture, "ui_nonpack/b_unit_tap.png", 6);
        }
        // Moves on only after both pictures of the slot are filled, and not past the end, so the
        // remaining slots are drawn empty.
        if (chosen != m_selection.end()) ++chosen;
    }
}

// Recomputes everything that follows from the choice: rate, bonus, cost and their labels. Run it
// after each change of m_selection and before isRateFull or tintMaterials, which use the numbers
// stored here.
void PopupUnitEnchantWindow::__RefreshEnchantInfo() {
    const ItemDataUnitPtr unit = target();
    const int level = unit ? unit->m_strengthenLevel : 0;
    const int tier = unit ? tierOf(*unit) : 0;
    m_infoLayer->getChildByTag<Label>(kLevelNowTag)->setText(formatPattern("+%d", level));
    m_infoLayer->getChildByTag<Label>(kLevelNextTag)->setText(formatPattern("+%d", level + 1));

    m_rate = 0;
    double bonus = 0;
    for (const auto& [index, uniqueId] : m_selection) {
        // Reads the material by index, so a choice left over from an earlier list would count the
        // wrong heroes or run out of bounds.
        const int materialTier = tierOf(*m_materials[index]);
        m_rate += templates().getUnitEnchantRate(tier, materialTier);
        bonus += templates().getUnitEnchantBonusRate(tier, materialTier);
    }
    // m_bonus is the sum for the chosen materials; m_unitBonus is what the hero already has. Only
    // the second counts in isRateFull.
    m_bonus = UtilMath::round(bonus, 1);
    m_unitBonus = UtilMath::round(unit ? unit->m_enchantPoint : 0, 1);

    const std::string unitBonus = formatPattern("(+%s%%)", UtilString::getDoubleString(m_unitBonus, 1));
    // The shown rate stops at 100 while m_rate keeps the full sum: four materials of 30 store 120
    // and show "100%". With a hero bonus of 2.5 the label reads "100%(+2.5%)", and with nothing
    // chosen "-(+2.5%)".
    const std::string rate = m_rate > 0 ? formatPattern("%d%%", std::min(m_rate, 100)) : std::string("-");
    m_infoLayer->getChildByTag<Label>(kRateTag)->setText(rate + unitBonus);
    m_infoLayer->getChildByTag<Label>(kBonusTag)->setText(
        formatPattern("+%s%%", UtilString::getDoubleString(m_bonus, 1)));
    // The button only looks faded and still takes taps; _onShowConfirmPopup turns an empty choice
    // away.
    m_enchantButton->setOpacity(m_selection.empty() ? 100 : 255);

    const int cost = __GetCost();
    auto* costLabel = m_enchantButton->getChildByTag<Label>(kCostTag);
    auto* caption = m_enchantButton->getChildByTag<Label>(kCaptionTag);
    costLabel->setText(UtilString::getNumberString(cost));
    // The old entries carry the previous amount, so they are dropped before the new ones are
    // added. Price and caption share one cost and so turn red together.
    m_costLabels.clear();
    for (Label* label : {costLabel, caption}) {
        m_costLabels.push_back({ResourceType::Gold, cost, label, palette::kDarkBrown});
    }
    // Needed here because the new entries get their colour only in this call.
    refreshResource();
}

// The price of the next level, once per chosen material: for a hero at +3 it takes
// getEnchantGold(4), and a price of 1500 with three materials gives 4500. The product is rounded,
// not the single price. An empty choice or an unknown hero costs 0.
int PopupUnitEnchantWindow::__GetCost() const {
    const ItemDataUnitPtr unit = target();
    const CharacterTemplate* row = unit ? templates().findCharacterTemplate(unit->m_templateId) : nullptr;
    if (m_selection.empty() || !row) return 0;
    const double perMaterial = row->getEnchantGold(unit->m_strengthenLevel + 1);
    return static_cast<int>(UtilMath::round(perMaterial * static_cast<double>(m_selection.size()), 0));
}

// Choosing

void PopupUnitEnchantWindow::_onSelectMaterial(int index) {
    // Handles a tap on a list entry as a switch: a chosen material is released, another goes on to
    // chooseMaterial. m_ignoreTaps is set when the finger came down above or below the list or
    // when a long press has opened an info popup.
    if (m_ignoreTaps || busy() || index >= static_cast<int>(m_materials.size())) return;
    kit::playClick();
    if (isArenaUnit(index)) return;
    // Releasing comes before the two limits below; otherwise a full choice could not be reduced
    // from the list.
    if (isSelected(index)) return __DoUnselect(index, m_materials[index]->m_uniqueId);
    if (static_cast<int>(m_selection.size()) >= kMostMaterials) return;
    if (isRateFull()) return kit::showMessage(kRateFull);
    chooseMaterial(index);
}

// Passes a hero through up to two questions before choosing it: one if it stands in a party deck,
// one if it wears equipment. Each question ends this call, and the answer arrives in refreshPopup.
// Stones skip both.
void PopupUnitEnchantWindow::chooseMaterial(int index) {
    const ItemDataUnitPtr& material = m_materials[index];
    // The pending id doubles as the record of a yes: when the same hero comes through again after
    // its equipment is off, the party question is not repeated. This is why the id must stay set
    // until the hero is chosen or the question is cancelled.
    const bool confirmed = material->m_uniqueId == m_pendingPartyUnit;
    if (!isStone(*material) && !confirmed && standsIn(material->m_uniqueId, DeckType::Party1, DeckType::Party3)) {
        m_pendingPartyUnit = material->m_uniqueId;
        m_pendingPartyIndex = index;
        return kit::ask(PopupType::AskPartyMaterial, kPartyQuestion);
    }
    if (!isStone(*material) && material->isEquip()) {
        m_pendingUnequipUnit = material->m_uniqueId;
        return kit::ask(PopupType::AskUnequipMaterial, kTakeOffQuestion);
    }
    __DoSelect(index, material->m_uniqueId);
}

void PopupUnitEnchantWindow::onPartyUnitConfirmed() {
    // Searches by unique id rather than by the stored index, so the hero is found wherever it
    // stands in the present list, and nothing happens if it is no longer there.
    const auto place = std::ranges::find(m_materials, m_pendingPartyUnit, &ItemDataUnit::m_uniqueId);
    if (place == m_materials.end()) return;
    const int index = static_cast<int>(place - m_materials.begin());
    const bool roomLeft = static_cast<int>(m_selection.size()) < kMostMaterials;
    if ((*place)->isEquip() && roomLeft && !isRateFull()) {
        // The party question has been answered: after the take-off the hero is chosen without it.
        m_pendingUnequipUnit = (*place)->m_uniqueId;
        return kit::ask(PopupType::AskUnequipMaterial, kTakeOffQuestion);
    }
    // Reached with equipment on, a slot free and the rate already full: the player gets the
    // message and keeps the equipment. With no slot free, nothing is shown.
    if ((*place)->isEquip() && roomLeft) {
        kit::showMessage(kRateFull);
    } else if (!(*place)->isEquip()) {
        __DoSelect(index, (*place)->m_uniqueId);
    }
    m_pendingPartyUnit.clear();
    m_pendingPartyIndex = -1;
    m_pendingUnequipUnit.clear();
}

// Asks the server to take off everything the pending hero wears. The hero is not chosen here but
// in onEquipmentTakenOff, when the change has come back.
void PopupUnitEnchantWindow::onUnequipConfirmed() {
    const ItemDataUnitPtr unit = owned().find<ItemDataUnit>(m_pendingUnequipUnit);
    if (!unit) return;
    // Created as an array so that it is sent as an empty list, not as null, when nothing is added
    // to it.
    Json::Value items(Json::arrayValue);
    for (const ItemDataItem& item : unit->m_items) {
        if (templates().findItemTemplate(item.m_templateId)) items.append(item.m_uniqueId);
    }
    // The items go back to the inventory, so room for all of them is checked before the request.
    // Without room the pending take-off is dropped and the network flag stays down.
    if (!kit::checkRoomForItems(static_cast<int>(items.size()))) {
        m_pendingUnequipUnit.clear();
        return;
    }
    Json::Value data;
    data["item_uuid"] = items;
    data["unit_uuid"] = unit->m_uniqueId;
    // Makes busy() true, which blocks taps and closing until onEquipmentTakenOff lowers the flag.
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestItemDataOffAllEquip(data);
}

// Rebuilds the list after an equipment change, restores the choice and the scroll position, and
// then picks the hero whose take-off was pending.
void PopupUnitEnchantWindow::onEquipmentTakenOff() {
    // Must come before the selection at the end: _onSelectMaterial refuses to work while the
    // window is busy.
    team().setNetworkUse(false);
    // A copy, because the member is cleared before the id is used.
    const std::string unitId = m_pendingUnequipUnit;
    const Vec2 offset = m_list->getContentOffset();
    std::vector<std::string> chosen;
    // Only the ids survive the rebuild; the indexes belong to the old list. If a hero moves from
    // place 5 to 3, its entry is written again under 3.
    for (const auto& [index, uniqueId] : m_selection) chosen.push_back(uniqueId);

    __RefreshMainCharacter();
    __InitMaterialButtons();
    // The list is made again from the new records; what was chosen stays chosen.
    m_selection.clear();
    for (const std::string& uniqueId : chosen) {
        const auto place = std::ranges::find(m_materials, uniqueId, &ItemDataUnit::m_uniqueId);
        // An id that is not found in the new list drops out of the choice.
        if (place != m_materials.end()) m_selection[static_cast<int>(place - m_materials.begin())] = uniqueId;
    }
    m_rememberedOffset = offset;
    // The info comes first so that rate and cost match the restored choice; the two calls after it
    // redraw the list and the slots from the same data.
    __RefreshEnchantInfo();
    __RefreshMaterials();
    __RefreshSelectedIcon();

    // Chosen as if tapped; a hero whose party question was answered is not asked again.
    m_pendingUnequipUnit.clear();
    const auto place = std::ranges::find(m_materials, unitId, &ItemDataUnit::m_uniqueId);
    // With an empty id no take-off was pending here, so the list is merely refreshed. Otherwise
    // the usual limits apply once more, and m_pendingPartyUnit is still set so that chooseMaterial
    // skips the party question.
    if (!unitId.empty() && place != m_materials.end()) _onSelectMaterial(static_cast<int>(place - m_materials.begin()));
    m_pendingPartyUnit.clear();
    m_pendingPartyIndex = -1;
    m_pendingUnequipUnit.clear();
}

// Records the choice and updates the one face directly instead of redrawing the list. The limits
// are not checked here; that is up to the callers.
void PopupUnitEnchantWindow::__DoSelect(int index, const std::string& uniqueId) {
    m_selection[index] = uniqueId;
    Node* face = m_materialButtons[index]->getNormalImage();
    face->getChildByTag(kCheckTag)->setVisible(true);
    face->getChildByTag(kTapTag)->setVisible(true);
    // Before tintMaterials, which needs the new rate to tell whether the choice is full.
    __RefreshEnchantInfo();
    __RefreshSelectedIcon();
    tintMaterials();
}

// Takes a material out of the choice, whether it was tapped in the list or in a slot, and clears
// the marks on its list button.
void PopupUnitEnchantWindow::__DoUnselect(int index, const std::string& uniqueId) {
    std::erase_if(m_selection, [&](const auto& entry) { return entry.second == uniqueId; });
    __RefreshEnchantInfo();
    if (index >= 0 && index < static_cast<int>(m_materialButtons.size())) {
        Node* face = m_materialButtons[index]->getNormalImage();
        face->getChildByTag(kCheckTag)->setVisible(false);
        face->getChildByTag(kTapTag)->setVisible(false);
    }
    __RefreshSelectedIcon();
    // While the rate is still full, no further material can be added, so the icons are left as
    // they are.
    if (!isRateFull()) tintMaterials();
}

void PopupUnitEnchantWindow::_onUnSelectUnit(int slot) {
    if (m_ignoreTaps || busy()) return;
    kit::playClick();
    // An empty slot has nothing to release: with two materials chosen, a tap on slot 2 or above
    // ends here.
    if (slot >= static_cast<int>(m_selection.size())) return;
    const auto chosen = std::next(m_selection.begin(), slot);
    __DoUnselect(chosen->first, chosen->second);
}

// Enchanting

void PopupUnitEnchantWindow::_onShowConfirmPopup() {
    // Checks the choice and the gold, then leaves the order with TeamUIManager for the confirm
    // popup. Nothing is sent yet; a yes comes back to refreshPopup as CostConfirmed.
    if (m_selection.empty() || team().isNetworkUse() || m_effectPlaying) return;
    kit::playClick();
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, __GetCost(), true)) return;
    const ItemDataUnitPtr unit = target();
    if (!unit) return;
    auto set = std::make_unique<UnitEnchantSet>();
    set->unitId = m_targetId;
    // Heroes and stones go into one list of unique ids; for a stone this is the id of the
    // inventory item.
    for (const auto& [index, uniqueId] : m_selection) set->materialIds.push_back(uniqueId);
    set->bonusRate = unit->m_enchantPoint;
    team().SetUnitEnchantSet(std::move(set));
    kit::open(PopupType::ConfirmUnitEnchant);
}

// Takes the server's answer into the local records and starts the altar. The outcome is only
// stored in m_result and the two bonus values here; __EndEnchantEffect shows it later.
void PopupUnitEnchantWindow::__OnResponseEnchant(RefreshData* data) {
    m_result = false;
    m_bonusBefore = m_bonusAfter = 0;
    team().setNetworkUse(false);
    const std::optional<Json::Value> reply = data ? UtilJson::parse(data->m_stringValue) : std::nullopt;
    // Without a readable object no record is touched and the choice stays, so the hidden enchant
    // button is simply shown again.
    if (!reply || !reply->isObject()) {
        m_enchantButton->setVisible(true);
        return;
    }
    m_result = UtilJson::asBool(*reply, "result");
    // Level and bonus are read before the record is removed below, since the reply replaces them.
    const ItemDataUnitPtr before = target();
    const int levelBefore = before ? before->m_strengthenLevel : 0;
    if (before) m_bonusBefore = before->m_enchantPoint;
    // The old hero and the used materials leave the local records whether or not the enchanting
    // succeeded. The hero returns through ProcessAcquire from the reply's "item" part, so the
    // removal has to come first.
    owned().remove(m_targetId);
    for (const auto& [index, uniqueId] : m_selection) {
        const ItemDataUnitPtr& material = m_materials[index];
        // Badges are kept separately for items and for heroes, and a hero's badge also needs its
        // class.
        if (isStone(*material)) {
            NewObjectManager::sharedInstance()->EraseBadgedItem(uniqueId);
        } else {
            NewObjectManager::sharedInstance()->EraseBadgedUnit(material->m_class, uniqueId);
        }
        SceneManager::sharedSceneManager()->UpdateBadge();
        owned().remove(uniqueId);
    }
    GameDataManager::sharedGameDataManager()->ProcessAcquire(UtilJson::member(*reply, "item"), true, false);
    // Draws the hero from the new record, whose level may already have risen. From +4 to +5 the
    // plate is therefore set back to "+4" until the altar is done.
    __RefreshMainCharacter();
    // The plate tells the outcome only once the altar has finished.
    if (m_plateEnchant) m_plateEnchant->setText(levelBefore > 0 ? formatPattern("+%d", levelBefore) : "");
    if (const ItemDataUnitPtr unit = target()) m_bonusAfter = unit->m_enchantPoint;
    __ShowEnchantEffect();
}

void PopupUnitEnchantWindow::__ShowEnchantEffect() {
    // Set even without an altar, because update relies on this flag to reach __EndEnchantEffect.
    m_effectPlaying = true;
    if (!m_altar) return;
    m_altar->restart();
    m_altar->setVisible(true);
}

// Advances the altar while the effect runs and finishes the enchanting when the animation has
// ended.
void PopupUnitEnchantWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_effectPlaying) return;
    if (m_altar) m_altar->update(dt);
    if (!m_altar || m_altar->isEndAni()) __EndEnchantEffect();
}

void PopupUnitEnchantWindow::__EndEnchantEffect() {
    // With a request still under way the effect flag stays set, so update calls again on the next
    // frame until the network is free.
    if (team().isNetworkUse()) return;
    m_effectPlaying = false;
    if (m_altar) m_altar->setVisible(false);

    // Replaces the order with the data for the result popup: no materials, and as bonus the change
    // made by this attempt. A hero going from 2.5 to 4.0 hands over 1.5.
    auto set = std::make_unique<UnitEnchantSet>();
    set->unitId = m_targetId;
    set->bonusRate = m_bonusAfter - m_bonusBefore;
    team().SetUnitEnchantSet(std::move(set));
    team().SetMainUniqueId(m_targetId);
    const ItemDataUnitPtr unit = target();
    if (m_result) {
        const bool highest = unit && unit->m_strengthenLevel == templates().globals().m_maxUnitEnchant;
        // Set before the popup is opened, so that the value is already in place when the popup is
        // built.
        PackageManager::sharedPackageManager()->setCurShowEventType(highest ? kHighestShowEvent : kSuccessShowEvent);
        kit::open(PopupType::ResultUnitEnchant);
    } else {
        kit::open(PopupType::ResultUnitEnchantFailed);
    }

    if (m_plateEnchant && unit) {
        // Puts the real level on the plate, which had been held at the old one during the
        // animation. Level 0 shows no mark.
        m_plateEnchant->setText(unit->m_strengthenLevel > 0 ? formatPattern("+%d", unit->m_strengthenLevel) : "");
    }
    // Cleared before the rebuild, because its indexes refer to the old list and
    // __RefreshEnchantInfo would look them up in the new one.
    m_selection.clear();
    // Read while the old content is still in place, so the list reopens where the player left it.
    m_rememberedOffset = m_list->getContentOffset();
    __InitMaterialButtons();
    __RefreshMaterials();
    __RefreshEnchantInfo();
    __RefreshSelectedIcon();
    m_enchantButton->setVisible(true);
}

// Replies and answers

void PopupUnitEnchantWindow::refreshPopup(RefreshCode code, RefreshData* data) {
    // The single entry for what happens elsewhere: answers to the questions, server replies and
    // the long press timer.
    switch (code) {
        case RefreshCode::CostConfirmed:
            // Hidden against a second order. It comes back on a refusal, on an unreadable reply,
            // or at the end of the altar's animation.
            m_enchantButton->setVisible(false);
            team().setNetworkUse(true);
            // Registered before the request goes out, so that a refusal finds its handler.
            onRefusal(this, Command::UnitEnchant, [this] { m_enchantButton->setVisible(true); });
            NetworkManager::sharedNetworkManager()->requestUnitEnchant();
            return;
        case RefreshCode::UnitEnchanted: return __OnResponseEnchant(data);
        case RefreshCode::UnitEnchantMaxed:
            SceneManager::sharedSceneManager()->showSystemMessage(formatText(kHighestReached));
            return _onClose();
        case RefreshCode::PartyMaterialConfirmed: return onPartyUnitConfirmed();
        case RefreshCode::UnequipConfirmed: return onUnequipConfirmed();
        // The handler has already chosen the pending hero; falling through merely clears the
        // pending ids again.
        case RefreshCode::EquipmentChanged: onEquipmentTakenOff(); [[fallthrough]];
        // Forgetting the party hero matters: a leftover id would count as a yes the next time that
        // hero is tapped.
        case RefreshCode::QuestionCancelled:
            m_pendingPartyUnit.clear();
            m_pendingPartyIndex = -1;
            m_pendingUnequipUnit.clear();
            return;
        case RefreshCode::UnitLongPress:
        case RefreshCode::ItemLongPress:
            kit::playClick();
            m_tooltip->setVisible(false);
            // The finger is still down on the material; without this, lifting it would also choose
            // that material. The next touch resets the flag.
            m_ignoreTaps = true;
            cancelLongPress();
            PopupManager::sharedPopupManager()->showPopup(code == RefreshCode::UnitLongPress ? PopupType::UnitInfo
                                                                                             : PopupType::ItemInfo);
            return;
        default: return;
    }
}

// Touches

void PopupUnitEnchantWindow::onTouchesBegan(const Touches& touches) {
    // Sorts out where the finger came down: on the hero's figure, above or below the list, beside
    // it, or on a material.
    PopupBaseWindow::onTouchesBegan(touches);
    if (!acceptsTaps() || m_effectPlaying) return;
    m_ignoreTaps = false;
    const Vec2 touch = touches.front().location;
    if (m_figure && m_figure->standsAt(touch)) {
        m_figure->preview();
        return;
    }
    const Vec2 inView = m_list->convertToNodeSpace(touch);
    // Buttons scrolled out of view can still lie under the finger here, so taps are ignored until
    // the next touch.
    if (inView.y < 0 || inView.y > kListHeight) {
        m_ignoreTaps = true;
        return;
    }
    // Beside the list there is no long press, but taps stay allowed: the slots stand at the same
    // height and depend on them.
    if (inView.x < 0 || inView.x > kListWidth) return;
    // Button positions are relative to the scrolled container, so the touch has to be converted
    // into its space, not into that of the list.
    const Vec2 inContent = m_list->getContainer()->convertToNodeSpace(touch);
    for (int index = 0; index < static_cast<int>(m_materialButtons.size()); ++index) {
        if (!m_materialButtons[index]->getBoundingBox().contains(inContent)) continue;
        if (isArenaUnit(index)) {
            m_tooltip->setPosition(m_background->convertToNodeSpace(touch) + Vec2{0, 40});
            m_tooltip->setVisible(true);
        }
        // Started for the arena's heroes as well: they cannot be chosen, but their info can be
        // opened.
        onLongPress(index);
        return;
    }
}

// Prepares the info popup and starts the timer; the popup itself is opened in refreshPopup when
// the time is up.
void PopupUnitEnchantWindow::onLongPress(int index) {
    cancelLongPress();
    const ItemDataUnitPtr& material = m_materials[index];
    int templateId = material->m_templateId;
    if (isStone(*material)) {
        // A stone's record carries the hero's template id, so the item's own id is fetched for the
        // item popup. If the item is not found, the hero's id remains.
        if (const ItemDataPtr item = owned().getItemData(material->m_uniqueId)) templateId = item->m_templateId;
    }
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, templateId, 0);
    const RefreshCode code = isStone(*material) ? RefreshCode::ItemLongPress : RefreshCode::UnitLongPress;
    // The callback holds only the code and goes through PopupManager, so it keeps no pointer to
    // this window.
    Scheduler::get().scheduleOnce(SceneManager::sharedSceneManager()->GetInventoryScheduler(), kLongPressKey,
                                  kLongPressSeconds,
                                  [code] { PopupManager::sharedPopupManager()->refreshPopup(code); });
}

void PopupUnitEnchantWindow::cancelLongPress() {
    Scheduler::get().unschedule(SceneManager::sharedSceneManager()->GetInventoryScheduler(), kLongPressKey);
}

// Lifting the finger within the second cancels the info popup and leaves the touch an ordinary
// tap.
void PopupUnitEnchantWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    cancelLongPress();
    if (m_tooltip) m_tooltip->setVisible(false);
}

// Leaving

void PopupUnitEnchantWindow::_onClose() {
    // Left while the altar works, the enchanting would never tell its outcome.
    if (busy()) return;
    // The hero's id is left with TeamUIManager before the scene is told that the window has
    // closed.
    team().setPromotionUnitUniqueID(m_targetId);
    setDeleted(true);
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::UnitEnchantClosed);
}

// The Back key follows the same rule as the close button: no click and no closing during a request
// or the altar's animation.
void PopupUnitEnchantWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !acceptsTaps() || busy()) return;
    kit::playClick();
    _onClose();
}

void PopupUnitEnchantWindow::onAdviceAlways() {
    // Advice is held back while a request is under way; the altar's animation alone does not stop
    // it.
    if (team().isNetworkUse()) return;
    PopupBaseWindow::onAdviceAlways();
}

void PopupUnitEnchantWindow::onAdviceOnce() {
    if (team().isNetworkUse()) return;
    PopupBaseWindow::onAdviceOnce();
}
