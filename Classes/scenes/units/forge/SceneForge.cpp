/*
 * Builds the forge screen on three node layers and rebuilds the recipe list and the recipe panel
 * from scratch when the tab or the holdings change. A tap on a tab clears the selection, refills
 * the list and lets the list pick a recipe, which in turn fills the panel. onMakeItem() checks the
 * cost, disables the scene and starts the skeleton; update() then drives it, sends the request
 * when the first animation ends and removes the node after the last. Results come back through
 * refreshScene(), which may rebuild list and panel while the effect is still on screen.
 */
#include "scenes/units/forge/SceneForge.h"

#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Command.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/ManufactureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

// Does its work by being constructed before main, pairing this class with SceneType::Forge; no
// code below reads it.
const SceneRow<SceneForge> kRow{SceneType::Forge};

constexpr TextId kTitle{9300};
constexpr TextId kMaterials{6859};
constexpr TextId kOwnedOfNeeded{60004};
constexpr TextId kMake{9307};
constexpr TextId kLackMaterials{720000109};
constexpr TextId kMaterialSheet{720000111};
constexpr int kSmithDialogue = 610103012;
constexpr int kSmithTutorial = 1;
constexpr int kForgeAdventure = 6;

constexpr int kColumns = 6;
constexpr float kLineHeight = 52;
constexpr float kColumnStep = 54;
constexpr Size kListSize{322, 220};
// Measured from the horizontal middle of the screen, where the layers sit: the list spans -232 to
// 90 and leaves the right side to the panel, whose contents centre on 165.
constexpr float kListLeft = -232;
constexpr float kListBottom = 38;
constexpr float kTabStep = 78;
constexpr int kEffectZ = 90;  // Over the screen, under its popups and the dialogue.
constexpr int kUsableOpacity = 255;
constexpr int kUnusableOpacity = 100;
constexpr Color3 kLegendColor{178, 157, 144};
constexpr float kLegendGap = 2;
// Marks the panel child that releaseItemInfo() leaves in place; anything else given this tag would
// survive a refresh too.
constexpr int kPanelBackgroundTag = 900;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

ManufactureManager& recipes() {
    return *ManufactureManager::sharedManufactureManager();
}

int ownedCount(int itemId) {
    return ItemDataManager::sharedItemDataManager()->getManufactureMaterialItemCount(itemId);
}

}  // namespace

SceneForge::SceneForge() {
    setType(SceneType::Forge);
}

SceneForge::~SceneForge() = default;

float SceneForge::calculateEntryOffset(int notedIndex, int lines, float viewHeight, float contentHeight) {
    // Has to come before the modulo below, which would divide by zero for a tier without lines.
    if (lines <= 0) return viewHeight - contentHeight;
    // This is the offset that shows the top of the list; larger values show lower rows, down to 0
    // at the end. With 8 lines the content is 416 high, so the top is 220 - 416 = -196. Noted
    // index 5 gives row 5, two more than three, and the result is -196 + 104 = -92. Index 7 would
    // give 12 and is held at 0.
    float offset = viewHeight - contentHeight;
    if (const int row = notedIndex % lines; row > 3)
        offset = std::min(offset + static_cast<float>(row - 3) * kLineHeight, 0.0f);
    return offset;
}

// The order counts: initLayer() makes the parents the later steps attach to, and the tab buttons
// and badges must exist before refreshBottomTap() and refreshItemList() touch them. The dialogue
// comes last, over a finished screen.
void SceneForge::initScene() {
    PushManager::getInstance()->adbrixRetention("openForge");
    SceneBase::initScene();
    SpriteFrameCache::get().addSheet("ui/ui_forge.plist");
    initLayer();
    initBG();
    initBackButton();
    initTitle();
    initTopResource();
    initTopMenu();
    initItemPartsIcon();
    initBottomTap();
    initBadge();
    refreshBottomTap(0);
    refreshItemList();
    showUnlockNPCDialogue();
}

void SceneForge::initLayer() {
    const Vec2 middle{m_winSize.width / 2, 0};
    m_pTabLayer = kit::group(this, middle, 2);
    m_pListLayer = kit::group(this, middle, 1);
    m_pItemInfoLayer = kit::group(this, middle, 2);
}

void SceneForge::initBG() {
    kit::image(this, "menu_forge_bg.png", {.at = {m_winSize.width / 2, 0}, .anchor = anchor::kBottom, .z = -1});
    kit::image(m_pItemInfoLayer, "forge_panel_bg.png", {.at = {165, 158}, .z = -1})->setTag(kPanelBackgroundTag);
}

void SceneForge::initBackButton() {
    m_backButton = kit::button(this, kit::kBackButton, Vec2{20, 300}, [this] { onBack(); });
    m_backButton->setGuarded(false);
    m_backButton->setSound(SoundId::None);
}

void SceneForge::initTitle() {
    kit::label(this, kTitle, {.at = {44, 300}, .size = 17, .color = palette::kGold, .anchor = anchor::kLeft});
}

void SceneForge::initTopResource() {
    // The base class is named because this class's own initTopMenu(), which takes no arguments,
    // hides the base version.
    SceneBase::initTopMenu(TopSlot::Gold, m_winSize.width / 2 + 52);
    SceneBase::initTopMenu(TopSlot::Diamond, m_winSize.width / 2 + 129);
    refreshResource();
}

void SceneForge::initTopMenu() {
    createSideButton();
    createChatButton();
}

void SceneForge::initItemPartsIcon() {
    for (int part = 1; part <= kColumns; ++part) {
        const Vec2 at{m_winSize.width / 2 - 219 + kColumnStep * static_cast<float>(part - 1), 266};
        const Sprite* icon = kit::image(this, fmt::format("forge_equipment_{:02}.png", part), at);
        // The captions are consecutive texts after the title: part 1 reads 9301 and part 6 reads
        // 9306. Icons and list columns share kColumnStep, so each heading stays over its column.
        kit::label(this, TextId{static_cast<int>(kTitle) + part},
                   {.at = {icon->getBoundingBox().maxX() + kLegendGap, at.y},
                    .size = 8,
                    .color = kLegendColor,
                    .anchor = anchor::kLeft});
    }
}

void SceneForge::initBottomTap() {
    kit::image(m_pTabLayer, "forge_tab_bg_normal.png", {.at = {-77, 18}});
    kit::image(m_pTabLayer, "forge_tab_bg.png", {.at = {-77, 18}});
    // Four tabs need five separators, at -234, -156, -78, 0 and 78; the buttons are centred
    // between them, from -195 to 39.
    for (int gap = 0; gap < kTabs + 1; ++gap) {
        kit::image(m_pTabLayer, "forge_tab_seperator.png",
                   {.at = {-234 + kTabStep * static_cast<float>(gap), 18}, .z = 1});
    }
    for (int tab = 0; tab < kTabs; ++tab) {
        Sprite* normal = kit::sprite("forge_tab_bg_normal.png");
        Sprite* pressed = kit::sprite("forge_tab_bg_normal.png");
        kit::Button* button =
            kit::faceButton(m_pTabLayer, normal, pressed, {-195 + kTabStep * static_cast<float>(tab), 18},
                            [this, tab] { onTapTier(tab); });
        button->setDisabledImage(kit::sprite("forge_tab_bg_selected.png"));
        button->setTag(tab);
        button->setGuarded(false);
        // onTapTier() plays the click itself once its checks pass, so a refused tap stays silent
        // and an accepted one does not sound twice. The other buttons silenced in this way work
        // alike.
        button->setSound(SoundId::None);
        if (Node* stars = TeamUIManager::getTierLayer(tab + kFirstTier)) {
            button->addChild(stars, 2);
            stars->setPosition(button->getContentSize().center());
        }
        m_tabButtons[static_cast<std::size_t>(tab)] = button;
    }
}

void SceneForge::initBadge() {
    for (int tab = 0; tab < kTabs; ++tab) {
        if (NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, 0)) {
            m_pTabLayer->addChild(badge, 3);
            // Sits 27 to the right of the tab's centre: -168 against -195 for tab 0. A badge that
            // could not be made leaves a null in m_tabBadges.
            badge->setPosition(kTabStep * static_cast<float>(tab) - 168, 32);
            m_tabBadges[static_cast<std::size_t>(tab)] = badge;
        }
    }
}

void SceneForge::onTapTier(int tab) {
    if (hasDialogue() || !isEnable()) return;
    kit::playClick();
    m_nTab = tab;
    // Clears the panel here because a tier without recipes never reaches refreshItemInfo(), and
    // the recipe of the previous tab would stay on show.
    releaseItemInfo();
    refreshBottomTap(tab);
    refreshItemList();
}

void SceneForge::refreshBottomTap(int tab) {
    for (kit::Button* button : m_tabButtons) {
        // The chosen tab shows its disabled picture.
        const bool chosen = button == m_tabButtons[static_cast<std::size_t>(tab)];
        button->setEnabled(!chosen);
        button->setBright(!chosen);
    }
    resetPrevItemInfo();
}

// Zero ids together with m_bAutoSelect tell the next setManufactureItemList() to choose a recipe
// anew. The ring is only forgotten, not hidden, as both paths that lead here rebuild the list
// right afterwards. That rebuild saves an offset again, but auto-selection takes precedence over
// it.
void SceneForge::resetPrevItemInfo() {
    m_selectedRing = nullptr;
    m_nSelectedItemId = 0;
    m_nSelectedRecipeId = 0;
    m_bAutoSelect = true;
    m_hasSavedListOffset = false;
    if (m_scrollView) m_scrollView->setContentOffset({0, 0});
}

void SceneForge::refreshItemList() {
    // The counts must be zero before the list is filled, since filling it counts the open tab's
    // makeable recipes; refreshBadge() then adds the other tabs and shows the totals.
    m_tabBadgeCount.fill(0);
    initScrollView();
    setManufactureItemList();
    refreshBadge();
}

void SceneForge::initScrollView() {
    releaseScrollView();
    // The local reference ends with this function; from then on the list layer keeps the view
    // alive and m_scrollView only points at it.
    auto view = makeRef<ScrollView>(kListSize);
    m_scrollView = m_pListLayer->addChild(view.get());
    m_scrollView->setPosition(kListLeft, kListBottom);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    // The same area in screen coordinates, hence the added half width; onItem() compares it with
    // the point where the touch began.
    m_listRect = Rect{m_winSize.width / 2 + kListLeft, kListBottom, kListSize.width, kListSize.height};
}

void SceneForge::releaseScrollView() {
    if (!m_scrollView) return;
    // Saved before the view goes, so that a rebuild after a craft can return to the same place.
    m_savedListOffset = m_scrollView->getContentOffset();
    m_hasSavedListOffset = true;
    m_pListLayer->removeChild(m_scrollView);
    m_scrollView = nullptr;
    // The ring is a descendant of the removed view, so the pointer must not outlive it.
    m_selectedRing = nullptr;
}

void SceneForge::setManufactureItemList() {
    // Tab 0 stands for tier 3 and tab 3 for tier 6.
    const int tier = m_nTab + kFirstTier;
    const int lines = recipes().getScrollViewLineCount(tier);
    const float height = kLineHeight * static_cast<float>(lines);
    m_scrollView->setContainerSize({kListSize.width, height});
    if (lines <= 0) {
        // Nothing is made at this tier yet: an empty list, and no scrolling to work out.
        m_scrollView->setContentOffset({0, calculateEntryOffset(0, lines, kListSize.height, height)});
        m_bAutoSelect = false;
        return;
    }

    // Holds the next free top-left corner for each column. All start 3 below the top of the
    // container and move down on their own, so columns may differ in length. With 8 lines the
    // first row is at 413 and the second at 361.
    std::array<Vec2, kColumns> next{};
    for (int column = 0; column < kColumns; ++column)
        next[static_cast<std::size_t>(column)] = {2 + kColumnStep * static_cast<float>(column), height - 3};

    int index = 0;
    int noted = 0;
    bool choseMakeable = false;
    for (const auto& [id, recipe] : recipes().getManufactureTemplatesByTier(tier)) {
        // Types 1 to 6 map to columns 0 to 5, and a type outside that range lands in the nearest
        // end column instead of indexing past the array. Type 3 goes to column 2, at x 110.
        const int column = std::clamp(recipe->type, 1, kColumns) - 1;
        Vec2& at = next[static_cast<std::size_t>(column)];
        Sprite* normal = TeamUIManager::getEquipItemSpriteInven(recipe->gain_item_id);
        Sprite* pressed = TeamUIManager::getEquipItemSpriteInven(recipe->gain_item_id);
        Sprite* ring = kit::overlay(normal, "ui_nonpack/item_slot_tap.png", 5);
        ring->setName("ring");
        ring->setVisible(false);
        kit::Button* button = kit::faceButton(m_scrollView, normal, pressed, {}, {});
        // Set after creation because the handler needs the pointer to the button it belongs to.
        button->setTapHandler([this, button] { onItem(button); });
        button->setAnchorPoint(anchor::kTopLeft);
        button->setPosition(at);
        // The tag carries the gained item and the name carries the recipe id; onItem() reads both
        // back, so the two must be kept in step with it.
        button->setTag(recipe->gain_item_id);
        button->setName(std::to_string(recipe->id));
        button->setGuarded(false);
        button->setSound(SoundId::None);
        at.y -= kLineHeight;

        const auto select = [&] {
            if (m_selectedRing) m_selectedRing->setVisible(false);
            ring->setVisible(true);
            m_selectedRing = ring;
            m_nSelectedItemId = recipe->gain_item_id;
            m_nSelectedRecipeId = recipe->id;
            refreshItemInfo();
        };
        // With nothing selected the first recipe is taken as a fallback, so the panel has content
        // even if none can be made; a makeable recipe found later replaces it.
        if (m_nSelectedRecipeId == 0 && index == 0) {
            select();
        } else if (recipe->id == m_nSelectedRecipeId) {
            // After a rebuild only the ring and the item id are restored. The panel is not
            // refilled here; refreshItemLayer() does that itself.
            ring->setVisible(true);
            m_selectedRing = ring;
            m_nSelectedItemId = recipe->gain_item_id;
        }

        if (recipes().isEnoughManufactureMaterial(recipe->id)) {
            setActiveClassMark(normal, true);
            setActiveClassMark(pressed, true);
            addBadgeCount(m_nTab);
            createBadgePossibleManufacture(button, {35, 35});
            // Only the first makeable recipe is chosen, and only on entering a tab. Its index is
            // noted for the entry offset; without one, noted stays 0 and the list opens at its
            // top.
            if (m_bAutoSelect && !choseMakeable) {
                select();
                noted = index;
                choseMakeable = true;
            }
        }
        ++index;
    }

    if (m_bAutoSelect) {
        m_bAutoSelect = false;
        m_scrollView->setContentOffset({0, calculateEntryOffset(noted, lines, kListSize.height, height)});
    } else if (m_hasSavedListOffset) {
        // The container may have changed since the offset was saved, so it is clamped to the
        // present one.
        m_scrollView->setContentOffset(m_scrollView->clampOffset(m_savedListOffset));
    }
}

void SceneForge::refreshBadge() {
    for (int tab = 0; tab < kTabs; ++tab) {
        // The open tab was already counted recipe by recipe while its list was built, so it is
        // left out here. Another tab gets 1 if anything in it can be made, however many recipes
        // that is.
        if (tab != m_nTab && recipes().getCountPossibleManufactureByTier(tab + kFirstTier) > 0) addBadgeCount(tab);
        TeamUIManager::updateBadgeSpritebyCount(m_tabBadges[static_cast<std::size_t>(tab)],
                                                m_tabBadgeCount[static_cast<std::size_t>(tab)]);
    }
}

void SceneForge::addBadgeCount(int tab) {
    ++m_tabBadgeCount[static_cast<std::size_t>(tab)];
}

void SceneForge::resetBadge() {
    m_tabBadgeCount.fill(0);
    for (NineSlice* badge : m_tabBadges) TeamUIManager::updateBadgeSpritebyCount(badge, 0);
}

NineSlice* SceneForge::createBadgePossibleManufacture(Node* parent, Vec2 at) {
    NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, 1);
    if (!badge) return nullptr;
    parent->addChild(badge, 6);
    badge->setPosition(at);
    return badge;
}

// Shows one of the two marks and hides the other; an icon that lacks either mark is left alone in
// that respect.
void SceneForge::setActiveClassMark(Node* icon, bool active) {
    if (Node* mark = icon->getChildByTag(TeamUIManager::kActiveClassMarkTag)) mark->setVisible(active);
    if (Node* mark = icon->getChildByTag(TeamUIManager::kInactiveClassMarkTag)) mark->setVisible(!active);
}

void SceneForge::onItem(kit::Button* button) {
    // The touch must have begun inside the visible list, because rows scrolled out of view still
    // have buttons lying beyond its edges.
    if (hasDialogue() || !isEnable() || !m_listRect.contains(m_touchBeganPos)) return;
    if (button->getTag() == m_nSelectedItemId) return;
    kit::playClick();
    refreshItemSelectedRing(button);
    m_nSelectedItemId = button->getTag();
    m_nSelectedRecipeId = std::atoi(button->getName().c_str());
    refreshItemInfo();
}

void SceneForge::refreshItemSelectedRing(kit::Button* button) {
    if (m_selectedRing) m_selectedRing->setVisible(false);
    // The ring was added to the normal picture only, so that is where it is looked up.
    m_selectedRing = button->getNormalImage() ? button->getNormalImage()->getChildByName("ring") : nullptr;
    if (m_selectedRing) m_selectedRing->setVisible(true);
}

void SceneForge::releaseItemInfo() {
    for (Node* child : m_pItemInfoLayer->getChildren()) {
        if (child->getTag() != kPanelBackgroundTag) m_pItemInfoLayer->removeChild(child);
    }
    // The labels recorded here were children of the panel and have just been removed, so their
    // entries must go with them.
    m_costLabels.clear();
}

void SceneForge::refreshItemInfo() {
    releaseItemInfo();
    const ManufactureTemplate* recipe = tables().findManufactureTemplate(m_nSelectedRecipeId);
    const ItemTemplate* gained = recipe ? tables().findItemTemplate(recipe->gain_item_id) : nullptr;
    // An unknown recipe or item, including the id 0 of an empty tier, leaves the panel with its
    // background only.
    if (!recipe || !gained) return;
    Node* panel = m_pItemInfoLayer;

    if (Node* stars = TeamUIManager::getTierLayer(recipe->tier)) {
        panel->addChild(stars);
        stars->setPosition(165, 265);
    }
    kit::label(panel, gained->text1_id,
               {.at = {165, 253}, .size = 12, .color = TeamUIManager::getTierColor(recipe->tier)});
    kit::label(panel, kMaterials, {.at = {165, 162}, .size = 8});

    bool enough = true;
    for (std::size_t slot = 0; slot < recipe->materials.size(); ++slot) {
        const auto& [materialId, needed] = recipe->materials[slot];
        // Slots are 46 apart, at 119, 165 and 211 for the first three, and each plus sign stands
        // 23 before its slot, halfway to the one before.
        const Vec2 at{119 + 46 * static_cast<float>(slot), 137};
        if (slot > 0) kit::image(panel, "ui_nonpack/common_sys_plus_small.png", at - Vec2{23, 0});
        if (materialId <= 0) continue;
        Node* normal = TeamUIManager::getRewardItemSprite(materialId, 0, EItemBackgroundType::Slot, false);
        Node* pressed = TeamUIManager::getRewardItemSprite(materialId, 0, EItemBackgroundType::Slot, false);
        if (!normal || !pressed) continue;
        kit::Button* icon =
            kit::faceButton(panel, normal, pressed, at, [this, materialId] { onDetailInfo(materialId); });
        icon->setScale(0.8f);
        icon->setSound(SoundId::None);
        const int owned = ownedCount(materialId);
        // One short material is enough to make this false for good. It only steers the looks of
        // the panel; onMakeItem() asks ManufactureManager again before anything is made.
        enough = enough && owned >= needed;
        Label* count = kit::label(panel, formatText(kOwnedOfNeeded, owned, needed),
                                  {.at = at - Vec2{0, 22},
                                   .size = 12,
                                   .color = owned < needed ? palette::kRed : palette::kGold,
                                   .outline = true,
                                   .z = 1});
        count->setScale(0.57f);
    }

    Sprite* normal = TeamUIManager::getEquipItemSpriteInven(recipe->gain_item_id);
    Sprite* pressed = TeamUIManager::getEquipItemSpriteInven(recipe->gain_item_id);
    kit::overlay(normal, "ui_nonpack/item_slot_tap.png", 5);
    setActiveClassMark(normal, enough);
    setActiveClassMark(pressed, enough);
    const int gainedId = recipe->gain_item_id;
    kit::Button* item =
        kit::faceButton(panel, normal, pressed, {165, 206}, [this, gainedId] { onDetailInfo(gainedId); });
    item->setScale(1.15f);
    item->setSound(SoundId::None);

    const int recipeId = recipe->id;
    kit::Button* make =
        kit::button(panel, kit::kWideConfirmButton, {165, 94}, [this, recipeId] { onMakeItem(recipeId); });
    make->setTag(recipeId);
    make->setSound(SoundId::None);
    make->setGuarded(false);
    // The button is dimmed but keeps its handler, so a tap on it can still explain that materials
    // are lacking.
    make->setOpacity(enough ? kUsableOpacity : kUnusableOpacity);
    const bool affordable =
        ResourceManager::getInstance()->GetResource(recipe->resource_type) >= recipe->resource_value;
    const Color3 ink = affordable ? palette::kBlack : palette::kRed;
    kit::image(make, ResourceManager::getSmallResourceIconName(recipe->resource_type), {20, 20});
    Label* cost = kit::label(make, UtilString::getNumberString(recipe->resource_value),
                             {.at = {32, 20}, .size = 12, .color = ink, .anchor = anchor::kLeft});
    Label* caption = kit::label(make, kMake, {.at = {118, 20}, .size = 12, .color = ink, .anchor = anchor::kRight});
    for (Label* label : {cost, caption}) {
        // Black is recorded even when the label starts out red: the entry holds the ink for an
        // affordable price, not the current one.
        m_costLabels.push_back({.type = recipe->resource_type,
                                .amount = recipe->resource_value,
                                .label = label,
                                .color = palette::kBlack});
    }

    kit::button(panel, kit::kWideButton.captioned(12), kMaterialSheet, {165, 57}, [this] { onMaterialInven(); });
}

void SceneForge::refreshItemLayer() {
    refreshItemList();
    refreshItemInfo();
    // The rebuilt buttons were created after the scene was disabled, so while the effect runs it
    // is disabled again to pause them as well.
    if (m_pForgeEffect) disableScene();
}

void SceneForge::onDetailInfo(int itemId) {
    if (hasDialogue() || !isEnable()) return;
    kit::playClick();
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, itemId, 0);
    kit::open(PopupType::ItemInfo);
}

// Plays no click, as the button that leads here keeps its own sound.
void SceneForge::onMaterialInven() {
    kit::open(PopupType::MaterialInfo);
}

// Nothing is sent here. Materials, price and room are checked in turn, and only when all pass is
// the recipe id kept for updateManufactureEffect(), which sends the request once the first
// animation has ended.
void SceneForge::onMakeItem(int recipeId) {
    if (hasDialogue() || !isEnable()) return;
    kit::playClick();
    m_nSelectedRecipeId = recipeId;
    const ManufactureTemplate* recipe = tables().findManufactureTemplate(recipeId);
    if (!recipe) return;
    if (!recipes().isEnoughManufactureMaterial(recipeId)) return kit::showMessage(kLackMaterials);
    if (!ResourceManager::getInstance()->IsEnough(recipe->resource_type, recipe->resource_value, true)) return;
    // The room is checked first: its box may not come (another popup took the frame's one request), and the forge
    // would then wait for a close that never happens. The box, when it comes, covers the forge by itself.
    if (!kit::checkRoomForItems(1)) return;
    disableScene();
    m_effectRecipeId = recipeId;
    createManufactureItemEffect();
}

void SceneForge::createManufactureItemEffect() {
    // Removes an effect still fading from the craft before, so that there is at most one and
    // m_pForgeEffect points at it.
    releaseManufactureItemEffect();
    m_pForgeEffect = kit::skeleton(this, "forge", {.animation = "forge", .at = m_winSize.center(), .z = kEffectZ});
    hideBtnAdviceAlways();
    hideBtnAdviceOnce(false);
}

// Steps through three animations: "forge" plays once, "stop" loops while the answer is awaited,
// and "fade_out" ends with the node's removal. The move from "stop" to "fade_out" is made by
// offManufactureItemEffect(), not here.
void SceneForge::updateManufactureEffect(float dt) {
    if (!m_pForgeEffect) return;
    m_pForgeEffect->update(dt);
    if (!isEndManufactureItemEffect()) return;
    const std::string& played = m_pForgeEffect->getAniName();
    if (played == "forge") {
        // Switched before the request goes out, because offManufactureItemEffect() acts only while
        // "stop" is playing and would ignore an answer that came earlier.
        m_pForgeEffect->playAni("stop", true);
        // Refused without an acquisition to close, the anvil stops and the forge takes taps again.
        onRefusal(this, Command::Manufacture, [this] {
            offManufactureItemEffect();
            // With a popup open the forge stays disabled, so that taps do not reach it underneath.
            if (PopupManager::sharedPopupManager()->isEmpty()) enableScene();
        });
        NetworkManager::sharedNetworkManager()->requestManufactureItem(m_effectRecipeId);
    } else if (played == "fade_out") {
        releaseManufactureItemEffect();
        appearBtnAdviceAlways(true);
    }
}

bool SceneForge::isEndManufactureItemEffect() const {
    return m_pForgeEffect && m_pForgeEffect->isEndAni();
}

void SceneForge::offManufactureItemEffect() {
    // The check on the name makes a second call harmless: it does not start the fade again, nor
    // cut the first animation short.
    if (m_pForgeEffect && m_pForgeEffect->getAniName() == "stop") m_pForgeEffect->playAni("fade_out", false);
}

void SceneForge::releaseManufactureItemEffect() {
    if (!m_pForgeEffect) return;
    removeChild(m_pForgeEffect);
    m_pForgeEffect = nullptr;
}

void SceneForge::showUnlockNPCDialogue() {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    if (cookies->getTutorialType() != kSmithTutorial) return;
    // Reset before the dialogue is shown, so the next visit does not repeat it.
    cookies->resetTutorialType();
    showDialogue(kSmithDialogue, false, kDialogueZ);
}

void SceneForge::onBack() {
    // The back key arrives here as well as the button, so disabling the button alone would not
    // stop it; these checks hold the player in the forge during a craft.
    if (!isEnable() || hasDialogue()) return;
    kit::playClick();
    SceneManager::sharedSceneManager()->changePreScene();
}

void SceneForge::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) return onBack();
    SceneBase::onKeyReleased(key);
}

void SceneForge::onTouchesBegan(const Touches& touches) {
    if (touches.empty()) return;
    SceneBase::onTouchesBegan(touches);
    m_touchBeganPos = touches.front().location;
}

void SceneForge::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
}

void SceneForge::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    updateManufactureEffect(dt);
}

// Gained materials change counts, badges and marks, so list and panel are rebuilt. Closing the
// acquisition lets the looping effect fade. The side layer pauses only the item panel while it is
// open.
void SceneForge::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::MaterialsGained: refreshItemLayer(); break;
        case RefreshCode::AcquireClosed:
            offManufactureItemEffect();
            AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kForgeAdventure);
            break;
        case RefreshCode::SideLayerOpened: m_pItemInfoLayer->pauseListeners(); break;
        case RefreshCode::SideLayerClosed: m_pItemInfoLayer->resumeListeners(); break;
        default: break;
    }
}

void SceneForge::disableScene() {
    SceneBase::disableScene();
    m_pTabLayer->pauseListeners();
    m_pListLayer->pauseListeners();
    m_pItemInfoLayer->pauseListeners();
    m_backButton->setEnabled(false);
}

void SceneForge::enableScene() {
    SceneBase::enableScene();
    m_pTabLayer->resumeListeners();
    m_pListLayer->resumeListeners();
    // An open side layer keeps the item panel paused; SideLayerClosed resumes it later.
    if (!isVisibleSideLayer()) m_pItemInfoLayer->resumeListeners();
    m_backButton->setEnabled(true);
}

// Only forgets pointers and selection; the nodes themselves go with their layers in
// releaseLayer().
void SceneForge::releaseValue() {
    m_nSelectedRecipeId = 0;
    m_nSelectedItemId = 0;
    m_selectedRing = nullptr;
    m_tabBadges.fill(nullptr);
    m_tabButtons.fill(nullptr);
}

void SceneForge::releaseLayer() {
    for (Node* layer : {m_pTabLayer, m_pListLayer, m_pItemInfoLayer}) {
        if (layer) removeChild(layer);
    }
    m_pTabLayer = m_pListLayer = m_pItemInfoLayer = nullptr;
}

void SceneForge::releaseScene() {
    releaseManufactureItemEffect();
    // Must run before releaseLayer(), since it removes the view through m_pListLayer.
    releaseScrollView();
    if (m_backButton) removeChild(m_backButton);
    m_backButton = nullptr;
    releaseValue();
    releaseLayer();
    SpriteFrameCache::get().removeSheet("ui/ui_forge.plist");
    SceneBase::releaseScene();
    removeAllChildren();
}
