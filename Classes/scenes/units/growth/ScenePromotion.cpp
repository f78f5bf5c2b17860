/*
 * Runs the screen on which a hero is promoted at the cost of gold and of other heroes or unit
 * cards of a required tier. The hero's promotion row decides how many slots open and which
 * materials are listed; a tap in the list fills a slot, and a tap on a slot empties it.
 * m_materials and m_toggles share one index, but that index changes when the list is rebuilt, so
 * slots are matched again by unique id. Answers from popups and from the server arrive in
 * refreshScene, which fills a slot with a pending material, sends the promotion or starts its
 * effect.
 */
#include "scenes/units/growth/ScenePromotion.h"

#include <algorithm>
#include <cmath>

#include "battle/units/CharacterBase.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "rig/CharacterResourceManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/growth/GrowthLooks.h"
#include "scenes/units/growth/TakeOffAll.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/PromotionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Toggle.h"

using namespace engine;
using growth::characterOf;

namespace {

const SceneRow<ScenePromotion> kRow{SceneType::Promotion};

constexpr std::string_view kSheet = "ui/ui_team.plist";

constexpr TextId kTitle{6961};
constexpr TextId kNextTier{6962};
constexpr TextId kChoose{6963};
constexpr TextId kHowMany{6964};
constexpr TextId kOfTheTier{6965};
constexpr TextId kPromote{6967};
constexpr TextId kFillEverySlot{6949};
constexpr TextId kAskUnequip{6983};
constexpr TextId kAskParty{720000840};
constexpr TextId kArenaTooltip{720000058};
constexpr TextId kTooFewMaterials{710000400};
constexpr TextId kHowToPromote{710000401};
constexpr TextId kWhereToFind{710000402};

constexpr float kSlotStep = 46;
// Three columns of 54 take 162 of the list's width of 170; the remaining 8 are split into the
// margin of 4 that initScrollViewMenu adds on the left and an equal one on the right.
constexpr Size kCell{54, 64};
constexpr int kColumns = 3;
constexpr Size kListView{170, 210};
constexpr float kCoverThickness = 100;
constexpr float kLongPress = 0.5f;

constexpr kit::ButtonLook kPromoteButton{.image = "ui_nonpack/b_big_256px_positive_normal.png",
                                         .overlay = "ui_nonpack/b_big_256px_tap.png"};

TemplateManager& tables() {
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

}  // namespace

// Each key decides only when the ones before it are equal, and the lower value comes first, so
// that the least developed material leads. Of two heroes of one tier at levels 5 and 12, the one
// at level 5 is listed first, whatever their enchant levels.
bool ScenePromotion::comparePromotionMaterialList(const ItemData* a, const ItemData* b) {
    const CharacterTemplate* first = characterOf(a);
    const CharacterTemplate* second = characterOf(b);
    // initMaterialDataList checks for a character row before it adds a record, so its sort is not
    // expected to end up here.
    if (!first || !second) {
        assertFailed("CharacterTemplate does not exist");
        return false;
    }
    if (first->tier != second->tier) return first->tier < second->tier;
    const bool firstIsCard = isUnitCard(*a);
    const bool secondIsCard = isUnitCard(*b);
    if (firstIsCard != secondIsCard) return firstIsCard;
    const auto* unitA = dynamic_cast<const ItemDataUnit*>(a);
    const auto* unitB = dynamic_cast<const ItemDataUnit*>(b);
    if (unitA && unitB) {
        if (unitA->m_level != unitB->m_level) return unitA->m_level < unitB->m_level;
        if (unitA->m_strengthenLevel != unitB->m_strengthenLevel)
            return unitA->m_strengthenLevel < unitB->m_strengthenLevel;
    }
    if (first->class_ != second->class_) return first->class_ < second->class_;
    return a->m_templateId < b->m_templateId;
}

void ScenePromotion::initScene() {
    PushManager::getInstance()->adbrixRetention("openPromotion");
    SceneBase::initScene();
    SpriteFrameCache::get().addSheet(kSheet);

    // The negative x tells growth::scrollBack that no place has been saved yet, so the first build
    // of the list starts at its top.
    m_listOffset = {-100, -100};
    // The id is kept beside the record because rebuild looks the hero up again by it.
    m_mainUnitId = team().GetMainUniqueId();
    m_mainUnit = owned().find<ItemDataUnit>(m_mainUnitId);
    const CharacterTemplate* character = characterOf(m_mainUnit.get());
    // Without a row the pointer stays null, and the builders below take that as no open slot, no
    // materials and a cost of 0.
    m_promotion = character ? tables().findPromotionTemplateByTier(character->tier) : nullptr;

    initBackground();
    initTopMenu(TopSlot::Gold, m_winSize.width - 190);
    initTopMenu(TopSlot::Diamond, m_winSize.width - 90);
    m_backButton = kit::button(this, kit::kBackButton, {24, m_winSize.height - 22}, [this] { onBack(); });
    initUnitPanel();
    // The slots must be set up before they are drawn, and the materials gathered before the list
    // is built from them. Drawing the slots ahead of the list is fine here, since none is filled
    // yet.
    initSelectedMaterialData();
    initSlotButtons();
    initNextTierPanel();
    initMaterialDataList();
    initScrollViewMenu();
    initPromotionButton();
}

void ScenePromotion::releaseScene() {
    // The long-press timer hangs on a node of the SceneManager, not on this scene, so leaving the
    // scene would not by itself keep it from opening a popup.
    stopInventoryTimers();
    SpriteFrameCache::get().removeSheet(kSheet);
    notifications::removeAll(this);
    CharacterResourceManager::getInstance()->release();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    // Left while the server was answering, or after a refusal: what was paused for the wait comes back, or the next
    // screen would stay silent with the chat preview and the banners held.
    if (!m_effect.isPlaying()) m_lobbyLife.resume();
    SceneBase::releaseScene();
}

void ScenePromotion::enableScene() {
    // Closing popups and the loading bar enable the screen again; through the show it stays disabled.
    if (m_effect.isPlaying()) return;
    SceneBase::enableScene();
    // Gold may have changed while a popup was open, so both the amounts at the top and the colour
    // of the price are worked out again.
    refreshResource();
    initPromotionButton();
}

void ScenePromotion::disableScene() {
    SceneBase::disableScene();
    hideTooltip();
}

void ScenePromotion::update(float dt) {
    PopupManager::sharedPopupManager()->update(dt);
    SceneBase::update(dt);
    refreshResourceTime();
    updateResourceTooltip(dt);
    // Null for a hero without a row, for which heroPanel hands back an empty HeroPanel.
    if (m_unitNode) m_unitNode->update(dt);
    m_effect.update(dt);
}

// Building

void ScenePromotion::initBackground() {
    kit::image(this, "team_menu_unitevovle_bg.png", m_winSize.center());
    growth::title(this, m_winSize, kTitle);
}

void ScenePromotion::initUnitPanel() {
    // The figure is replaced together with the panel, so that update and onTouchesBegan do not go
    // on using one that belonged to the removed panel.
    removeAndClear(m_unitPanel);
    const growth::HeroPanel hero =
        growth::heroPanel(this, {m_winSize.width / 2 - 150, 122}, m_mainUnit, /*showsTranscendence=*/false);
    m_unitPanel = hero.panel;
    m_unitNode = hero.figure;
}

// Opens the first slots up to the required count: with a count of 3, indexes 0 to 2 open and the
// others stay locked. Whatever the slots held is dropped, which is why rebuild does not call this
// and sorts out their contents itself.
void ScenePromotion::initSelectedMaterialData() {
    for (int index = 0; index < kSlotCount; ++index) {
        MaterialSlot& slot = m_slots[index];
        slot = {};
        slot.requiredTier = m_promotion ? m_promotion->promotion_require_chr_tier : 0;
        slot.open = m_promotion && index < m_promotion->promotion_require_chr_count;
    }
}

void ScenePromotion::initSlotButtons() {
    removeAndClear(m_slotLayer);
    // The group's origin is the first slot, two steps (92) to the left of the promotion button's
    // x, so the slot with index 2 stands right above the button.
    m_slotLayer = kit::group(this, {m_winSize.width / 2 - 95 - 2 * kSlotStep, 68}, 3);
    for (int index = 0; index < kSlotCount; ++index) {
        const MaterialSlot& slot = m_slots[index];
        const Vec2 at{index * kSlotStep, 0};
        if (!slot.open) {
            kit::image(m_slotLayer, "team_unit_evolve_material_bg_locked.png", at);
            continue;
        }
        // The place is looked up by unique id and not read from slot.listIndex. A filled slot
        // whose material is not in the list is drawn like an empty one.
        const std::optional<int> listIndex = slot.isFilled() ? listIndexOf(slot.uniqueId) : std::nullopt;
        const ItemDataUnitPtr material = listIndex ? m_materials[*listIndex] : nullptr;
        if (!material) {
            Sprite* empty = kit::image(m_slotLayer, "team_unit_evolve_material_bg_normal.png", at);
            kit::overlay(empty, fmt::format("team_unit_evolve_material_tier{:02}.png", slot.requiredTier));
            continue;
        }
        const CharacterTemplate* character = characterOf(material.get());
        // Called once for each state of the button, because the normal and the pressed face are
        // two separate nodes with their own icon and level plate.
        const auto makeFace = [&](bool pressed) -> Node* {
            Sprite* icon = TeamUIManager::getUnitIconSprite(material.get());
            // Without an icon a bare node serves as the face, so the button is still made with its
            // handler.
            if (!icon) return make<Node>();
            icon->setScale(0.9f);
            if (character) kit::levelPlate(icon, character->tier, material->m_level, {.at = {26, 7}, .z = 5});
            if (pressed) kit::overlay(icon, "ui_nonpack/b_unit_tap.png", 6);
            return icon;
        };
        kit::Button* button = kit::faceButton(m_slotLayer, makeFace(false), makeFace(true), at,
                                              [this, index] { onSelectedMaterialButton(index); });
        button->setTag(index);
    }
}

void ScenePromotion::initNextTierPanel() {
    removeAndClear(m_nextTierPanel);
    m_nextTierPanel = kit::group(this, {m_winSize.width / 2 - 40, 178}, 2);
    kit::image(m_nextTierPanel, "team_unit_evolve_desc_bg.png");
    kit::label(m_nextTierPanel, kNextTier, {.at = {0, 24}, .size = 10, .color = palette::kGold});
    kit::image(m_nextTierPanel, "ui_nonpack/common_upgrade_arrow.png", Vec2{0, 6})->setRotation(90);
    const CharacterTemplate* character = characterOf(m_mainUnit.get());
    // The hero's own row names the character it turns into; when there is none, the panel falls
    // back to a single star.
    const CharacterTemplate* next = character ? tables().findCharacterTemplate(character->promotion_chr_id) : nullptr;
    kit::tierStars(m_nextTierPanel, next ? next->tier : 1, {.at = {0, -14}});
}

// Collects the heroes of the required tier from the unlocked classes, then the unit cards of that
// tier, and sorts them together. The list is made from nothing each time, so any index taken
// before the call may point to another material afterwards.
void ScenePromotion::initMaterialDataList() {
    m_materials.clear();
    if (!m_promotion) return;
    const int tier = m_promotion->promotion_require_chr_tier;
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        if (!owned().isUnitUnlock(unitClass)) continue;
        const ItemDataUnitPtr selected = owned().getSelectedUnitItemData(unitClass);
        for (const ItemDataUnitPtr& unit : owned().getUnitItemDataList(unitClass)) {
            const CharacterTemplate* character = characterOf(unit.get());
            // The hero being promoted can't be its own material.
            if (!character || character->tier != tier || unit->m_uniqueId == m_mainUnitId) continue;
            // The hero selected for its class is kept out of the list altogether, unlike one in
            // the arena deck, which is listed but locked.
            if (selected && selected->m_uniqueId == unit->m_uniqueId) continue;
            m_materials.push_back(unit);
        }
    }
    for (const ItemDataItemPtr& item : owned().getEtcItemDataList()) {
        const ItemTemplate* card = tables().findItemTemplate(item->m_templateId);
        if (!card || !card->isUnitCard() || card->tier != tier) continue;
        const CharacterTemplate* character = tables().findCharacterTemplate(card->character_id);
        if (!character) continue;
        // A card is an item, but the list, the slots and the sort work with units, so a unit
        // record is made up for it. It takes the template id and class of the card's character and
        // the unique id of the item; unitCardOf later finds the real card by that id.
        auto record = std::make_shared<ItemDataUnit>();
        record->m_templateId = card->character_id;
        record->m_uniqueId = item->m_uniqueId;
        record->m_class = character->class_;
        record->m_category = ItemCategory::Unit;
        m_materials.push_back(std::move(record));
    }
    // A stable sort keeps materials that compare equal in the order they were gathered, so they
    // don't trade places with each other because of the sort.
    std::ranges::stable_sort(m_materials, [](const ItemDataUnitPtr& a, const ItemDataUnitPtr& b) {
        return comparePromotionMaterialList(a.get(), b.get());
    });
}

void ScenePromotion::initScrollViewMenu() {
    // The place has to be read before the panel is removed, as the scroll view goes with it. On
    // the first build there is no view, and the negative offset from initScene stays.
    if (m_scrollView) m_listOffset = m_scrollView->getContentOffset();
    removeAndClear(m_listPanel);
    m_scrollView = nullptr;
    m_toggles.clear();
    m_usableCount = 0;

    m_listPanel = kit::group(this, {m_winSize.width / 2 + 140, 150}, 2);
    kit::image(m_listPanel, "team_unit_evolve_material_list_bg.png");
    const int count = m_promotion ? m_promotion->promotion_require_chr_count : 0;
    Node* choose = kit::label(m_listPanel, kChoose, {.size = 10});
    Node* howMany = kit::label(m_listPanel, formatText(kHowMany, count), {.size = 10, .color = palette::kGold});
    Node* ofTheTier = kit::label(m_listPanel, kOfTheTier, {.size = 10});
    kit::lineUp({choose, howMany, ofTheTier}, {0, 116}, anchor::kCenter, 3);

    // From here on m_scrollView is null and m_toggles is empty, which materialIndexAt and toggleAt
    // both allow for.
    if (m_materials.empty()) {
        InitInformationContainerLayer(m_listPanel);
        return;
    }

    // Rounds up, so that a last row that is only partly filled counts too: 7 materials give (7 +
    // 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(m_materials.size()) + kColumns - 1) / kColumns;
    m_scrollView = m_listPanel->addChild(make<ScrollView>(kListView));
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(-kListView.width / 2, -kListView.height / 2 - 4);
    // The content is at least as tall as the view, so that a short list hangs from the top: 2 rows
    // need 128 and get 210, while 4 rows get their full 256.
    const Size content{kListView.width, std::max(kCell.height * rows, kListView.height)};
    m_scrollView->setContainerSize(content);
    for (int index = 0; index < static_cast<int>(m_materials.size()); ++index) {
        const ItemDataUnitPtr& material = m_materials[index];
        const int row = index / kColumns;
        const int column = index % kColumns;
        // The y axis points up, so rows are counted down from the top of the content. At a height
        // of 210, the first cell has its centre at x = 54 * 0.5 + 4 = 31 and y = 210 - 32 = 178.
        const Vec2 at{kCell.width * (column + 0.5f) + 4, content.height - kCell.height * (row + 0.5f)};
        const bool locked = isInArena(*material);
        kit::Toggle* toggle = growth::materialToggle(m_scrollView->getContainer(), index, at, *material, locked,
                                                     [this](kit::Toggle* sender) { onSelectedMaterialToggle(sender); });
        // A null toggle, for a material without a picture, is added as well; skipping it would
        // shift the later toggles away from their materials.
        m_toggles.push_back(toggle);
        if (toggle && !locked) ++m_usableCount;
    }

    // This needs the container's size, set above, since the new length limits how far the old
    // place can be restored.
    growth::scrollBack(*m_scrollView, m_listOffset);
    // The rows scrolled out of sight take no touch.
    for (const CoverSide side : {CoverSide::Above, CoverSide::Below})
        m_listPanel->addChild(TeamUIManager::getCoverLayer(m_scrollView, side, kCoverThickness, false), 1);
    const CharacterTemplate* character = characterOf(m_mainUnit.get());
    if (character && m_usableCount < character->tier) addShortageHint(m_listPanel);
}

// Reads m_promotion without a check. The one caller gets here only with a list that is not empty,
// and initMaterialDataList adds nothing unless there is a promotion row.
void ScenePromotion::addShortageHint(Node* panel) {
    const int tier = m_promotion->promotion_require_chr_tier;
    const int count = m_promotion->promotion_require_chr_count;
    Node* hint = kit::group(panel, {0, -60}, 5);
    // The marks are centred on the middle of the group: a tier of 3 puts them at x = -10, 0 and
    // 10. The slots below follow the same rule with a step of 28, so 2 of them stand at -14 and
    // 14.
    for (int n = 0; n < tier; ++n)
        kit::image(hint, "ui_nonpack/unit_evolve_tier_paper.png", Vec2{(n - (tier - 1) / 2.0f) * 10, 30});
    for (int n = 0; n < count; ++n)
        kit::image(hint, "ui_nonpack/unit_evolve_slot_paper.png", Vec2{(n - (count - 1) / 2.0f) * 28, 10});
    kit::label(hint, formatText(kTooFewMaterials, tier, count),
               {.at = {0, -14}, .size = 12, .color = palette::kBrown, .box = {160, 0}});
}

// Fills the list's place with an explanation when there is no material at all. It also runs
// without a promotion row; the count is then 0, so no slot pictures are drawn.
void ScenePromotion::InitInformationContainerLayer(Node* panel) {
    const int tier = m_promotion ? m_promotion->promotion_require_chr_tier : 1;
    const int count = m_promotion ? m_promotion->promotion_require_chr_count : 0;
    Node* layer = kit::group(panel, {0, 0}, 1);
    for (int n = 0; n < count; ++n) {
        kit::image(layer, fmt::format("ui_nonpack/unit_evolve_slot_paper_{:02}.png", tier),
                   Vec2{(n - (count - 1) / 2.0f) * 28, 72});
    }
    kit::label(layer, formatText(kTooFewMaterials, tier, count),
               {.at = {0, 38}, .size = 12, .color = palette::kBrown, .box = {160, 0}});
    Sprite* tag = kit::image(layer, "ui_nonpack/unit_nametag_paper.png", Vec2{0, 6});
    kit::label(tag, kTitle, {.at = tag->getContentCenter(), .size = 11, .color = {229, 207, 159}});
    const std::array<std::string, 2> lines{formatText(kHowToPromote, tier, count), formatText(kWhereToFind)};
    for (int n = 0; n < 2; ++n) {
        // The first line starts from y = -24 and the second from -60; bullet and text both sit 6
        // above that.
        const float y = -24 - 36 * n;
        kit::image(layer, "ui_nonpack/common_bullet_paper.png", Vec2{-72, y + 6});
        kit::label(
            layer, lines[n],
            {.at = {-64, y + 6}, .size = 9, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {140, 0}});
    }
}

int ScenePromotion::promotionCost() const {
    return m_promotion ? m_promotion->promotion_require_resource_count : 0;
}

void ScenePromotion::initPromotionButton() {
    removeAndClear(m_promotionButton);
    m_promotionButton =
        kit::button(this, kPromoteButton, {m_winSize.width / 2 - 95, 22}, [this] { onPromotionButton(); });
    m_promotionButton->setZOrder(3);
    const int cost = promotionCost();
    const bool filled = allOpenSlotsFilled();
    const bool affordable = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, cost, false);
    // Red shows that gold is all that is lacking. While a slot is still empty the text stays brown
    // and the whole button is greyed instead, even if the gold is short too.
    const Color3 textColor = filled && !affordable ? palette::kRed : palette::kBrown;

    // On the button itself, so that the price stays while the button is held, and the whole of it takes the tint.
    kit::Button* button = m_promotionButton;
    Sprite* gold = kit::image(button, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {.scale = 0.8f});
    Label* price = kit::label(button, UtilString::getNumberString(cost), {.size = 11, .color = textColor});
    Label* caption = kit::label(button, kPromote, {.size = 12, .color = textColor});
    kit::lineUp({gold, price, caption}, button->getContentCenter(), anchor::kCenter, 4);
    if (!filled) button->setColor(palette::kGreyedOut);
}

// Works out the tint of the whole list from the slots, so it has to run after each change to them.
// It only colours the pictures; whether a toggle is on is set by the callers.
void ScenePromotion::refreshScrollView() {
    // With every open slot filled nothing more can be chosen, and the list is dimmed to show it.
    const Color3 tint = allOpenSlotsFilled() ? palette::kDimmed : palette::kWhite;
    for (int index = 0; index < static_cast<int>(m_toggles.size()); ++index) {
        kit::Toggle* toggle = m_toggles[index];
        const ItemDataUnitPtr& material = m_materials[index];
        const CharacterTemplate* character = characterOf(material.get());
        if (!toggle || !character) continue;
        Node* picture = toggle->getPicture(false);
        growth::tintTree(picture, tint);
        // The white tint has just gone over the level plate and its labels as well, so their tier
        // colour is put back. Under the dimmed tint they stay as they are.
        if (tint == palette::kWhite) {
            if (Node* plate = picture->getChildByTag(TeamUIManager::kLevelPlateTag)) {
                const Color3 tierColor = TeamUIManager::getTierColor(character->tier);
                plate->setColor(tierColor);
                for (Node* label : plate->getChildren()) label->setColor(tierColor);
            }
        }
        // Done last, so that a material in the arena deck stays dimmed when the rest of the list
        // turns white again.
        if (isInArena(*material)) growth::tintTree(picture, palette::kDimmed);
    }
}

// Brings the screen in line with the owned heroes after equipment was taken off or a party member
// was accepted. The hero, its row and the list are read anew first, then the slots are matched to
// the new list, and only then are buttons and tints drawn from them.
void ScenePromotion::rebuild() {
    m_mainUnit = owned().find<ItemDataUnit>(m_mainUnitId);
    enableScene();
    const CharacterTemplate* character = characterOf(m_mainUnit.get());
    m_promotion = character ? tables().findPromotionTemplateByTier(character->tier) : nullptr;
    initUnitPanel();
    initMaterialDataList();
    initScrollViewMenu();
    // The list is new: a slot's material is found again by its unique id, never by its old place.
    for (MaterialSlot& slot : m_slots) {
        if (!slot.isFilled()) continue;
        // If a material stood at place 4 and two before it have gone, its slot now gets 2; the old
        // 4 would point to another material or past the end.
        if (const std::optional<int> index = listIndexOf(slot.uniqueId)) {
            slot.listIndex = *index;
        } else {
            // A material no longer in the list gives up its slot; otherwise sendPromotion would
            // still send its id.
            slot.empty();
        }
    }
    initSlotButtons();
    initPromotionButton();
    refreshScrollView();
    // The toggles were just made anew and don't know about the slots, so those of the chosen
    // materials are switched on again.
    for (const MaterialSlot& slot : m_slots) {
        if (kit::Toggle* toggle = slot.isFilled() ? toggleAt(slot.listIndex) : nullptr) toggle->setOn(true);
    }
}

// Choosing

bool ScenePromotion::allOpenSlotsFilled() const {
    // Locked slots count as done, so the answer is also true when no slot is open.
    return std::ranges::all_of(m_slots, [](const MaterialSlot& slot) { return !slot.open || slot.isFilled(); });
}

// Takes the leftmost gap. If three slots are filled and the middle one is emptied, the next
// material goes into the middle one.
ScenePromotion::MaterialSlot* ScenePromotion::firstOpenEmptySlot() {
    const auto slot = std::ranges::find_if(m_slots, [](const MaterialSlot& s) { return s.open && !s.isFilled(); });
    return slot == m_slots.end() ? nullptr : &*slot;
}

ScenePromotion::MaterialSlot* ScenePromotion::slotHolding(const std::string& uniqueId) {
    const auto slot =
        std::ranges::find_if(m_slots, [&](const MaterialSlot& s) { return s.isFilled() && s.uniqueId == uniqueId; });
    return slot == m_slots.end() ? nullptr : &*slot;
}

// Stores the unique id along with the place, because the place holds only until the list is
// rebuilt. Drawing, tints and the price are left to the caller.
void ScenePromotion::putIntoSlot(MaterialSlot& slot, int listIndex, const ItemDataUnit& material) {
    const CharacterTemplate* character = characterOf(&material);
    slot.listIndex = listIndex;
    slot.unitClass = character ? character->class_ : material.m_class;
    slot.uniqueId = material.m_uniqueId;
}

std::optional<int> ScenePromotion::listIndexOf(const std::string& uniqueId) const {
    const auto found =
        std::ranges::find(m_materials, uniqueId, [](const ItemDataUnitPtr& unit) { return unit->m_uniqueId; });
    if (found == m_materials.end()) return std::nullopt;
    return static_cast<int>(found - m_materials.begin());
}

// Null can mean an index outside the list or a material that has no picture, so callers check
// before they use it.
kit::Toggle* ScenePromotion::toggleAt(int listIndex) const {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_toggles.size())) return nullptr;
    return m_toggles[listIndex];
}

bool ScenePromotion::isInArena(const ItemDataUnit& material) const {
    return decks().IsUseUnit(DeckType::Arena, material.m_uniqueId);
}

// Tells cards from heroes: a card's made-up record carries the item's unique id, so the item is
// found by it, and the caller takes null to mean a hero.
ItemDataItemPtr ScenePromotion::unitCardOf(const ItemData& material) {
    return owned().getItemDataEtcItem(material.m_uniqueId);
}

void ScenePromotion::onBack() {
    growth::backToInventory(m_mainUnit.get(), m_mainUnitId);
}

// The toggle has already changed when this is called, so isOn gives the new state, and each path
// that refuses sets it back. Arena materials are refused outright, party members and heroes with
// equipment lead to a question first, and the others go straight into or out of a slot.
void ScenePromotion::onSelectedMaterialToggle(kit::Toggle* toggle) {
    const int index = toggle->getTag();
    if (index < 0 || index >= static_cast<int>(m_materials.size())) return;
    const ItemDataUnitPtr material = m_materials[index];
    const bool on = toggle->isOn();

    if (isInArena(*material)) {
        toggle->setOn(false);
        return;
    }
    bool asked = false;
    // Only switching on asks; a party member already chosen can be taken out without a question.
    if (growth::isInParty(*material) && on) {
        toggle->setOn(false);
        // With no free slot an answer would be of no use, so the toggle just goes back and no
        // question is asked.
        if (!allOpenSlotsFilled()) {
            // The popup answers later through refreshScene, so the choice is kept until then.
            // usePartyMaterial goes by the unique id, as the place may have changed meanwhile.
            m_pendingParty = {index, material->m_class, material->m_uniqueId};
            kit::ask(PopupType::AskPartyMaterial, kAskParty);
        }
        asked = true;
    } else if (!growth::isInParty(*material) && material->isEquip()) {
        toggle->setOn(false);
        if (!allOpenSlotsFilled()) {
            m_pendingUnequip = {index, material->m_class, material->m_uniqueId};
            kit::ask(PopupType::AskUnequipMaterial, kAskUnequip);
        }
        asked = true;
    }
    if (asked || !characterOf(material.get())) return;

    if (on) {
        MaterialSlot* slot = firstOpenEmptySlot();
        if (!slot) {
            // The toggle goes back to off, or it would show as chosen a material that is in no
            // slot.
            toggle->setOn(false);
            return;
        }
        putIntoSlot(*slot, index, *material);
    } else {
        MaterialSlot* slot = slotHolding(material->m_uniqueId);
        if (!slot) {
            // No slot holds this material, so there is nothing to empty, and the toggle returns to
            // its earlier state.
            toggle->setOn(true);
            return;
        }
        slot->empty();
    }
    initSlotButtons();
    initPromotionButton();
    refreshScrollView();
}

// The slot's own button undoes a choice just as the toggle does. The toggle is switched off here
// because refreshScrollView only deals with colours.
void ScenePromotion::onSelectedMaterialButton(int index) {
    MaterialSlot& slot = m_slots.at(index);
    if (!slot.open || !slot.isFilled()) return;
    if (const std::optional<int> listIndex = listIndexOf(slot.uniqueId)) {
        if (kit::Toggle* toggle = toggleAt(*listIndex)) toggle->setOn(false);
    }
    slot.empty();
    initSlotButtons();
    initPromotionButton();
    refreshScrollView();
}

void ScenePromotion::usePartyMaterial() {
    // Taken and cleared in one step, so that the same confirmation can't be used a second time.
    const std::string uniqueId = std::exchange(m_pendingParty, {}).uniqueId;
    const std::optional<int> index = listIndexOf(uniqueId);
    if (!index) return;
    const ItemDataUnitPtr material = m_materials[*index];
    // A party member may wear equipment as well. Then a second question follows, and the slot is
    // filled only when takeUnequippedMaterial runs.
    if (material->isEquip()) {
        m_pendingUnequip = {*index, material->m_class, uniqueId};
        kit::ask(PopupType::AskUnequipMaterial, kAskUnequip);
        return;
    }
    if (MaterialSlot* slot = firstOpenEmptySlot()) putIntoSlot(*slot, *index, *material);
    rebuild();
}

void ScenePromotion::requestUnequip() {
    if (m_pendingUnequip.uniqueId.empty()) return;
    // If the request isn't made, the pending material is forgotten, so that a later change of
    // equipment doesn't put it into a slot.
    if (!growth::requestTakeOffAll(m_pendingUnequip.uniqueId)) m_pendingUnequip = {};
}

void ScenePromotion::requestOffAllEquipItem() {
    // The shared flag lets one request through at a time; responseOffAllEquipItem clears it when
    // the answer comes.
    if (team().isNetworkUse()) return;
    team().setNetworkUse(true);
    requestUnequip();
}

void ScenePromotion::responseOffAllEquipItem() {
    team().setNetworkUse(false);
    const ItemDataUnitPtr material = owned().find<ItemDataUnit>(m_pendingUnequip.uniqueId);
    // The hero may no longer be found; then kNoRecord and a null record are passed on.
    team().setUnitData(material ? material->m_class : TeamUIManager::kNoRecord, material.get());
    takeUnequippedMaterial();
}

void ScenePromotion::takeUnequippedMaterial() {
    // After a refusal too: the server gives back to the storehouse whatever a spent material still wears.
    const Pending pending = std::exchange(m_pendingUnequip, {});
    // With nothing pending, or with no free slot, the choice is dropped and the screen is only
    // rebuilt.
    if (MaterialSlot* slot = pending.uniqueId.empty() ? nullptr : firstOpenEmptySlot()) {
        // This place is from the list as it was when the question was asked; the rebuild below
        // corrects it by unique id, or empties the slot if the material has gone.
        slot->listIndex = pending.listIndex;
        slot->unitClass = pending.unitClass;
        slot->uniqueId = pending.uniqueId;
    }
    rebuild();
}

// Checks the slots, then the gold, then the hero's row, and stops at the first that fails. Nothing
// is sent here: the popup's confirmation comes back as CostConfirmed, and that calls
// sendPromotion.
void ScenePromotion::onPromotionButton() {
    if (!allOpenSlotsFilled()) {
        kit::showMessage(kFillEverySlot);
        return;
    }
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, promotionCost(), true)) return;
    if (!characterOf(m_mainUnit.get())) return;
    kit::open(PopupType::ConfirmPromotion);
}

void ScenePromotion::sendPromotion() {
    // Paused before the request goes out, so that the whole wait is covered. If the screen is left
    // without the effect playing, releaseScene brings everything back.
    m_lobbyLife.pause();
    hideChat();
    auto promotion = std::make_unique<UnitPromotionSet>();
    promotion->unitId = m_mainUnitId;
    for (const MaterialSlot& slot : m_slots) {
        if (slot.isFilled()) promotion->materialIds.push_back(slot.uniqueId);
    }
    // Copied before the set is moved into the TeamUIManager, because the request below needs the
    // ids after promotion has been given away.
    const std::vector<std::string> materials = promotion->materialIds;
    team().SetUnitPromotionSet(std::move(promotion));
    NetworkManager::sharedNetworkManager()->requestUnitPromotion(m_mainUnitId, materials);
}

// Popups and server answers both report here by code, which is how a question asked in one method
// goes on in another: UnequipConfirmed leads to requestUnequip, and EquipmentChanged then to
// takeUnequippedMaterial.
void ScenePromotion::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::EquipmentChanged: takeUnequippedMaterial(); break;
        case RefreshCode::UnitPromoted: startPromotionEffect(); break;
        case RefreshCode::CostConfirmed: sendPromotion(); break;
        case RefreshCode::EnchantResultClosed: SceneManager::sharedSceneManager()->changePreScene(); break;
        // Both pending materials are dropped, or a later EquipmentChanged would put the one just
        // declined into a slot.
        case RefreshCode::QuestionCancelled:
            m_pendingUnequip = {};
            m_pendingParty = {};
            break;
        case RefreshCode::UnequipConfirmed: requestUnequip(); break;
        case RefreshCode::PartyMaterialConfirmed: usePartyMaterial(); break;
        default: break;
    }
}

// Touches on the list

int ScenePromotion::materialIndexAt(Vec2 point) const {
    if (!m_scrollView) return -1;
    const Vec2 inView = m_scrollView->convertToNodeSpace(point);
    // The container can be taller than the view, so without this check a touch outside the list
    // could hit a row that is scrolled out of sight.
    if (inView.x < 0 || inView.x > kListView.width || inView.y < 0 || inView.y > kListView.height) return -1;
    for (int index = 0; index < static_cast<int>(m_toggles.size()); ++index) {
        // The toggles' boxes are in the container's coordinates, which move as the list scrolls,
        // so the point is converted into those and not into the view's.
        if (m_toggles[index] &&
            m_toggles[index]->getBoundingBox().contains(m_scrollView->getContainer()->convertToNodeSpace(point)))
            return index;
    }
    return -1;
}

void ScenePromotion::stopInventoryTimers() {
    Scheduler::get().unscheduleAll(SceneManager::sharedSceneManager()->GetInventoryScheduler());
}

void ScenePromotion::showArenaTooltip(float y) {
    // At the finger's height, beside the list, so that the row under the finger stays in sight.
    m_tooltip = growth::showMaterialNote(this, m_tooltip, kArenaTooltip, 145, {m_winSize.width / 2 - 44, y});
}

void ScenePromotion::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    // The base class gets the touch in any case, but the pose, the arena note and the long press
    // wait for an enabled screen.
    if (!isEnable()) return;
    const Vec2 point = touches.front().location;
    growth::showOffAt(m_unitNode, point);

    const int index = materialIndexAt(point);
    if (index < 0) return;
    // A timer left from an earlier touch is dropped, so that one long press opens one popup.
    stopInventoryTimers();
    const ItemDataUnitPtr& material = m_materials[index];
    if (isInArena(*material)) showArenaTooltip(point.y);
    const ItemDataItemPtr card = unitCardOf(*material);
    // For a card the item's own template id is passed on; its record in the list carries the
    // character's id instead.
    const int templateId = card ? card->m_templateId : material->m_templateId;
    // Set before the timer starts, so that the details of the touched material are in place when
    // the popup opens half a second later.
    CookieManager::sharedCookieManager()->setItemInfo(material->m_uniqueId, 0, 0, templateId);
    Node* timers = SceneManager::sharedSceneManager()->GetInventoryScheduler();
    // The timer's function holds the node and a flag but not the scene, so it does not reach into
    // the scene when it runs.
    Scheduler::get().scheduleOnce(timers, {}, kLongPress, [timers, isCard = card != nullptr] {
        Scheduler::get().unscheduleAll(timers);
        kit::playClick();
        kit::open(isCard ? PopupType::ItemInfo : PopupType::UnitInfo);
    });
}

void ScenePromotion::onTouchesMoved(const Touches& touches) {
    // The slightest movement ends the long press, since a moving finger is scrolling the list and
    // not holding a material.
    if (touches.front().location.distance(touches.front().startLocation) > 0) stopInventoryTimers();
}

void ScenePromotion::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    stopInventoryTimers();
    // The note is hidden and not removed, so that showArenaTooltip can hand it in again.
    if (m_tooltip) m_tooltip->setVisible(false);
}
