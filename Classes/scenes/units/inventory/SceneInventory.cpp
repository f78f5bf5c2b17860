/*
 * Runs the inventory screen as a pair of panels: one of several left layers beside one of several
 * right layers, switched by __RefreshLeftLayers and __RefreshRightLayers. Touches and buttons
 * change the selection or send requests, and the replies come back through refreshScene, which
 * reloads lists and shows the fitting pair. The selection is held as pointers to owned records,
 * which a reply may replace; refreshScene then marks them stale, and __FindRecordsAgain looks them
 * up by unique id before they are used again. Entry points that touch records therefore call it
 * first.
 */
#include "scenes/units/inventory/SceneInventory.h"

#include <algorithm>

#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/input/Events.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "rig/CharacterResourceManager.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneInventory> kRow{SceneType::Inventory};

constexpr std::string_view kSheet = "ui/ui_team.plist";
constexpr TextId kItemsMenuCaption{6};
constexpr TextId kUnitsMenuCaption{58017};
constexpr int kLevelUpGuideEntry = 610101201;
constexpr float kLongPress = 0.5f;
constexpr float kGoldCounterX = 52;
constexpr float kDiamondCounterX = 129;
constexpr float kModeCounterShift = 66;

// Which alarm the adventure guide shows after what.
constexpr int kAdventureInventory = 4;
constexpr int kAdventureModeClosed = 2;
constexpr int kAdventureUnitEnchanted = 3;

constexpr kit::ButtonLook kMenuTab{.image = "ui_nonpack/inventory_menu_tab_normal.png",
                                   .overlay = "ui_nonpack/inventory_menu_tab_tap.png",
                                   .captionSize = 13};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

/// The record of that id now, or null.
ItemDataItemPtr findItem(const ItemDataItemPtr& item) {
    return item ? owned().find<ItemDataItem>(item->m_uniqueId) : nullptr;
}

}  // namespace

SceneInventory::SceneInventory() {
    setType(SceneType::Inventory);
    team().initNetworkUse();
}

SceneInventory::~SceneInventory() = default;

// Wraps a handler so that stale records are found again before it runs. The lookup may clear a
// selection or change the layers, so the handler has to check its selection as it stands then.
std::function<void()> SceneInventory::on(void (SceneInventory::*handler)()) {
    return [this, handler] {
        __FindRecordsAgain();
        (this->*handler)();
    };
}

SceneInventory::SlotHandler SceneInventory::onSlot(void (SceneInventory::*handler)(kit::Button*)) {
    return [this, handler](kit::Button* slot) {
        __FindRecordsAgain();
        (this->*handler)(slot);
    };
}

void SceneInventory::initScene() {
    PushManager::getInstance()->adbrixRetention("openInventory");
    m_vecUnitList.clear();
    setEnable(true);
    setType(SceneManager::sharedSceneManager()->getCurrentSceneType());
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, 0, ContentsButtonState::Open);
    initWindowSize();
    SceneBase::initScene();

    SoundManager* sound = SoundManager::getInstance();
    // When the intro music is already chosen it is left running and is started only if it has
    // stopped, so entering does not restart the tune. Any other music is stopped and replaced.
    const MusicId last = sound->getBgmType();
    if (last == MusicId::IntroEarly || last == MusicId::Intro) {
        if (!sound->isBgmPlaying()) sound->playBgm(MusicId::Intro);
    } else {
        sound->stopBgm();
        sound->playBgm(MusicId::Intro);
    }
    SpriteFrameCache::get().addSheet(kSheet);

    // The modes' panels lie over the menu tabs, and the displayed unit over the panels.
    for (Layer*& layer : m_pLeftLayer) layer = addChild(make<Layer>(), 5);
    for (Layer*& layer : m_pRightLayer) layer = addChild(make<Layer>(), 5);
    // Starting hidden matters beyond the look: the layer switches take a hidden layer as newly
    // entered and run its entry step, __InitLeftLayers or __InitRightLayers.
    for (Layer* layer : m_pLeftLayer) layer->setVisible(false);
    for (Layer* layer : m_pRightLayer) layer->setVisible(false);
    m_pEquipSlotLayer = addChild(make<Layer>(), 5);

    __InitBackground();
    __initResourceUI();
    createSideButton();
    createChatButton();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    __InitUnitLayer();
    __InitEquipSlotLayer();
    __InitInvenLayer();
    __InitButtonLayer();
    __InitClassTab();
    __initUnitButtonLayer();
    __InitMyPartyLayer();
    __InitLeftUnitLayer();
    __InitLeftEquipItemLayer();
    __InitLeftItemDiffLayer();
    __InitLeftLevelUpUnitLayer();
    __InitLeftEnchantItemLayer();
    __InitRightUnitLayer();
    __initRightStatLayer();
    __InitRightInvenLayer();
    __InitRightItemLayer();
    __InitRightLevelUpUnitLayer();
    __InitRightEnchantItemLayer();
    __InitRightEquipmentLayer();

    NetworkManager* network = NetworkManager::sharedNetworkManager();
    const int siegeStage = TemplateManager::sharedTemplateManager()->globals().m_warfareOpenStage;
    // Past the siege stage the decks are asked for first, and their reply, SiegeDecksInfo, asks
    // for the collection in turn. Otherwise the collection is asked for at once, so either way its
    // reply ends the chain.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() > siegeStage) {
        network->requestWarfareGetDecksInfo();
    } else {
        network->requestCollectionInfo(CollectionKind::Units);
    }

    __RefreshUnitCount();
    // These set the numbers without showing a layer. While the left one is kLeftUnit and no item
    // is selected, __SelectMenu leaves the left side alone and switches just the right side.
    m_nLeftLayer = kLeftUnit;
    m_nRightLayer = kRightUnit;
    __SelectClass(__TabToOpen(team().getSelectedTeamSettingUnitCategory()));
    __SelectMenu(team().getInventorySelectedMenu());

    // Runs after __SelectMenu, which would otherwise put the right side back to a list. The id is
    // reset afterwards so that the next visit opens in the ordinary way.
    if (team().getProgressGuideDataID() == kLevelUpGuideEntry) {
        __RefreshLeftLayers(kLeftLevelUp);
        __RefreshRightLayers(kRightLevelUp);
        team().initProgressGuideDataID();
    }
    AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kAdventureInventory);
}

void SceneInventory::__InitBackground() {
    kit::image(this, "ui_nonpack/inventory_main_bg.png", {.at = m_winSize.center(), .z = -1});

    const float top = m_winSize.height - 17;
    const std::array<TextId, 2> captions{kItemsMenuCaption, kUnitsMenuCaption};
    const std::array<BadgeSlot, 2> badges{BadgeSlot::NewItem, BadgeSlot::NewUnit};
    // The loop number is also the menu number: 0 opens the items and 1 the units, so captions and
    // badges must keep that order. On a screen 480 wide the tabs stand at x 90 and 174.
    for (int menu = 0; menu < 2; ++menu) {
        auto* button = kit::button(this, kMenuTab, captions[menu], {m_winSize.width / 2 - 150 + 84.0f * menu, top},
                                   [this, menu] { _onSelectMenu(menu); });
        button->setTag(menu);
        button->setSound(SoundId::None);
        button->setDisabledImage(kit::sprite("ui_nonpack/inventory_menu_tab_selected.png"));
        m_pMenuButton[menu] = button;
        m_pMenuBadge[menu] = TeamUIManager::makeBadgeSprite(BadgeKind::New, 0);
        button->addChild(m_pMenuBadge[menu], 2);
        m_pMenuBadge[menu]->setPosition({button->getContentWidth() - 6, button->getContentHeight() - 4});
        TeamUIManager::updateBadgeSpritebyType(m_pMenuBadge[menu], badges[menu]);
    }
    kit::button(this, kit::kBackButton, {22, top}, on(&SceneInventory::_onBack))->setSound(SoundId::None);

    m_pGoldIcon = kit::image(this, "ui_nonpack/common_icon_rsc_gold.png", {.z = 110});
    m_pGoldIcon->setTag(kGoldIconTag);
    m_pGoldLabel = kit::label(this, "", {.size = 12, .color = palette::kGold, .anchor = anchor::kLeft, .z = 110});
    m_pGoldLabel->setTag(kGoldLabelTag);
    __HideGoldCost();
}

void SceneInventory::__initResourceUI() {
    initTopMenu(TopSlot::Gold, m_winSize.width / 2 + kGoldCounterX);
    initTopMenu(TopSlot::Diamond, m_winSize.width / 2 + kDiamondCounterX);
    refreshResource();
}

// Positions are worked out from the screen's centre and not from where the counters stand, so
// repeated calls do not add up and a shift of 0 restores them. On a screen 480 wide gold moves
// from 292 to 358 and diamonds from 369 to 435 with the modes' shift of 66.
void SceneInventory::__PlaceResourceCounters(float shift) {
    if (auto* gold = m_topButtons[static_cast<int>(TopSlot::Gold)])
        gold->setPositionX(m_winSize.width / 2 + kGoldCounterX + shift);
    if (auto* diamond = m_topButtons[static_cast<int>(TopSlot::Diamond)])
        diamond->setPositionX(m_winSize.width / 2 + kDiamondCounterX + shift);
}

void SceneInventory::__HideGoldCost() {
    m_pGoldIcon->setVisible(false);
    m_pGoldLabel->setVisible(false);
}

void SceneInventory::releaseScene() {
    // The scheduler belongs to SceneManager, and a waiting long press holds a pointer to this
    // scene. It is cancelled before anything is released, or it could fire into a scene that is
    // gone.
    SceneManager::sharedSceneManager()->GetInventoryScheduler()->unscheduleAll();
    SceneBase::releaseScene();
    NewObjectManager::sharedInstance()->ReleaseNewUnit();
    NewObjectManager::sharedInstance()->ReleaseNewItem();
    CharacterResourceManager::getInstance()->release();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
}

// Takes null nodes, so it also works while some layers do not exist. The scroll views have a touch
// switch of their own and are set separately; the party panel is left to the callers because
// enchanting keeps it off.
void SceneInventory::__SetLayersListening(bool listening) {
    const auto apply = [listening](Node* node) {
        if (!node) return;
        listening ? node->resumeListeners() : node->pauseListeners();
    };
    for (Layer* layer : m_pLeftLayer) apply(layer);
    for (Layer* layer : m_pRightLayer) apply(layer);
    apply(m_pButtonLayer);
    apply(m_pEquipSlotLayer);
    apply(m_pUnitLayer);
    if (m_pUnitButtonScroll) m_pUnitButtonScroll->setTouchEnabled(listening);
    if (m_pInvenScroll) m_pInvenScroll->setTouchEnabled(listening);
}

void SceneInventory::disableScene() {
    SceneBase::disableScene();
    setEnable(false);
    __SetLayersListening(false);
    __SetPartyPanelListening(false);
}

void SceneInventory::enableScene() {
    SceneBase::enableScene();
    setEnable(true);
    __SetLayersListening(true);
    // During enchanting the party panel stays off even when the scene is enabled again;
    // __LeaveMode and __OnBackKey turn it on when the mode ends.
    if (m_nLeftLayer != kLeftEnchant) __SetPartyPanelListening(true);
    if (m_nSelectedClass == kAllUnitsTab) __RestoreAddSlotLook();
}

void SceneInventory::update(float dt) {
    // Comes before the other updates, so a record replaced since the last frame is exchanged
    // before the figure, the effect or the gauge moves on.
    __FindRecordsAgain();
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    if (m_pUnitCharacter) m_pUnitCharacter->update(dt);
    if (m_nLeftLayer == kLeftLevelUp && m_pLevelUpEffect) m_pLevelUpEffect->update(dt);
    if (m_bExpAnimation) __UpdateExpAnimation(dt);
}

// Menus and layers

void SceneInventory::__SelectMenu(int menu) {
    // The menu indexes m_pMenuButton, so a remembered number outside 0 and 1 is pulled to the
    // nearer one: -1 becomes 0 and 5 becomes 1.
    m_nSelectedMenu = std::clamp(menu, 0, 1);
    for (kit::Button* button : m_pMenuButton) __SetButtonSelected(button, false);
    __SetButtonSelected(m_pMenuButton[m_nSelectedMenu], true);
    // A detail view on the left belongs to the item chosen under the old menu, so the item is
    // dropped and the unit view comes back. With the unit view already up and nothing chosen, the
    // left side is not redrawn.
    if (m_nLeftLayer != kLeftUnit || m_pSelectedItem) {
        m_pSelectedItem = nullptr;
        __RefreshLeftLayers(kLeftUnit);
    }
    __HideGoldCost();
    __RefreshRightLayers(m_nSelectedMenu == 0 ? kRightInven : kRightUnit);
}

void SceneInventory::_onSelectMenu(int menu) {
    __FindRecordsAgain();
    // The level-up and enchant modes are left through their own exits; switching the menu here
    // would drop what the mode has chosen.
    if (m_nLeftLayer == kLeftLevelUp || m_nLeftLayer == kLeftEnchant) return;
    kit::playClick();
    __SelectMenu(menu);
}

void SceneInventory::__RefreshLeftLayers(int kind) {
    // This test must come before the loop that hides the layers. It tells entering a layer from
    // refreshing the one already up, so a refresh in place skips the entry step and does not stop
    // the gauge or reset the slots.
    if (!m_pLeftLayer[kind]->isVisible()) __InitLeftLayers(kind);
    for (Layer* layer : m_pLeftLayer) layer->setVisible(false);
    m_pUnitLayer->setVisible(false);
    m_nLeftLayer = kind;
    m_pLeftLayer[kind]->setVisible(true);

    __RefreshActionButtonState();
    // Each refresher works only while its own layer shows.
    switch (kind) {
        case kLeftUnit: __RefreshLeftUnitLayer(); break;
        case kLeftEquipItem: __RefreshLeftEquipItemLayer(); break;
        case kLeftItemDiff: __RefreshLeftItemDiffLayer(); break;
        case kLeftLevelUp: __RefreshLeftLevelUpUnitLayer(); break;
        case kLeftEnchant: __RefreshLeftEnchantItemLayer(); break;
        default: break;
    }
}

void SceneInventory::__InitLeftLayers(int kind) {
    // Entering another left layer stops the experience gauge, which update() would otherwise go on
    // moving behind it. The equipment slots show beside the unit view alone.
    m_bExpAnimation = false;
    m_pEquipSlotLayer->setVisible(kind == kLeftUnit);
}

void SceneInventory::__RefreshRightLayers(int kind) {
    // Has to run before m_nRightLayer is changed: __InitRightLayers still reads the old value
    // there to learn which layer is being left.
    if (!m_pRightLayer[kind]->isVisible()) __InitRightLayers(kind);
    for (Layer* layer : m_pRightLayer) layer->setVisible(false);
    m_nRightLayer = kind;
    m_pRightLayer[kind]->setVisible(true);
    m_pInvenLayer->setVisible(false);

    __RefreshActionButtonState();
    switch (kind) {
        case kRightUnit: __RefreshRightUnitLayer(); break;
        case kRightInven: __RefreshRightInvenLayer(); break;
        case kRightStat: __RefreshRightStatLayer(); break;
        case kRightItem: __RefreshRightItemLayer(); break;
        case kRightLevelUp: __RefreshRightLevelUpUnitLayer(); break;
        case kRightEnchant: __RefreshRightEnchantItemLayer(); break;
        case kRightEquipment: __RefreshRightEquipmentLayer(); break;
        default: break;
    }
}

// The entry step of a right layer. It first puts counters, side buttons, menu tabs and the gold
// cost into their ordinary state and then lets the level-up and enchant modes change them, so
// leaving a mode needs no undoing of its own. The switch drops the selections that make no sense
// in the new layer.
void SceneInventory::__InitRightLayers(int kind) {
    __PlaceResourceCounters(0);
    if (m_sideButton) m_sideButton->setVisible(true);
    if (m_chatButton) m_chatButton->setVisible(true);
    for (kit::Button* menu : m_pMenuButton) menu->setVisible(kind != kRightLevelUp && kind != kRightEnchant);
    __HideGoldCost();

    // A saved x of -1 stands for no saved position. Forgetting it keeps a list that is opened
    // afresh from jumping to an old place.
    const auto forgetOffset = [this] { m_ptSavedInvenOffset = {-1, 0}; };
    const auto enterMode = [this] {
        __PlaceResourceCounters(kModeCounterShift);
        if (m_sideButton) m_sideButton->setVisible(false);
        if (m_chatButton) m_chatButton->setVisible(false);
    };
    switch (kind) {
        case kRightUnit:
        case kRightStat:
            m_pEnchantItem = nullptr;
            m_pSelectedItem = nullptr;
            break;
        case kRightInven:
            m_pEnchantItem = nullptr;
            m_pSelectedItem = nullptr;
            m_vecSelectedIndex.clear();
            // Coming back from an item's detail, the list returns to where it was.
            if (m_nRightLayer != kRightItem) forgetOffset();
            break;
        case kRightItem:
            // The offset is read on entry, while the list still stands where the player left it.
            // Going from the list to an item and back keeps it; going to the unit view and then to
            // the list forgets it.
            m_ptSavedInvenOffset = m_pInvenScroll->getContentOffset();
            m_pEnchantItem = nullptr;
            break;
        case kRightLevelUp:
            m_pEnchantItem = nullptr;
            forgetOffset();
            enterMode();
            break;
        // Unlike the other cases, this one keeps m_pEnchantItem, because it is the item the mode
        // works on. The chosen positions are cleared, since they point into the list shown before.
        case kRightEnchant:
            m_vecSelectedIndex.clear();
            forgetOffset();
            enterMode();
            break;
        case kRightEquipment:
            m_pEnchantItem = nullptr;
            m_pSelectedItem = nullptr;
            forgetOffset();
            break;
        default: break;
    }
}

// The back key and the header

void SceneInventory::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !isEnable()) return;
    // While a request is in flight the modes' close buttons take no tap, and nor does the key: the reply reads what
    // the mode has chosen. The level-up's gauge keeps the flag after its reply has come, and the key ends it early.
    if (team().isNetworkUse() && !m_bExpAnimation) return;
    __FindRecordsAgain();
    __OnBackKey();
}

// Goes back one step at a time: item detail and modes return to the current menu's pair, the stat
// layer to the units, a worn item's view to the unit, the equipment layer to the item list. When
// none of these is open, the scene itself is left.
void SceneInventory::__OnBackKey() {
    if (m_bExpAnimation) __FinishExpAnimation(true);
    // Read now because __RefreshLeftLayers overwrites m_nLeftLayer before the answer is needed
    // further down.
    const bool leavingEnchant = m_nLeftLayer == kLeftEnchant;
    m_pSelectedItem = nullptr;
    m_pSelectedEquipSlot = nullptr;
    m_pEnchantItem = nullptr;

    if (m_nRightLayer == kRightItem || m_nRightLayer == kRightLevelUp || m_nRightLayer == kRightEnchant) {
        __RefreshLeftLayers(kLeftUnit);
        __RefreshRightLayers(m_nSelectedMenu == 0 ? kRightInven : kRightUnit);
        // Slot highlights are tagged from 1, so the tags run from kSlotHighlightTag + 1 up to and
        // including kSlotHighlightTag + kEquipSlotCount. Slots without a highlight are passed
        // over.
        for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
            if (Node* glow = m_pEquipSlotLayer->getChildByTag(kSlotHighlightTag + slot)) glow->setVisible(false);
        }
        if (leavingEnchant) __SetPartyPanelListening(true);
        AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kAdventureModeClosed);
    } else if (m_nRightLayer == kRightStat) {
        __RefreshRightLayers(kRightUnit);
    } else if (m_nLeftLayer == kLeftEquipItem) {
        __RefreshLeftLayers(kLeftUnit);
    } else if (m_nRightLayer == kRightEquipment) {
        __RefreshRightLayers(kRightInven);
    } else {
        SceneManager::sharedSceneManager()->changePreScene();
    }
}

// The button in the header leaves the scene straight away, without the steps the back key takes,
// and does nothing during level-up and enchanting.
void SceneInventory::_onBack() {
    if (m_nLeftLayer == kLeftLevelUp || m_nLeftLayer == kLeftEnchant) return;
    kit::playClick();
    SceneManager::sharedSceneManager()->changePreScene();
}

void SceneInventory::_onDebate() {
    if (m_nLeftLayer != kLeftUnit || !m_pDisplayedUnit) return;
    // The popup is opened without arguments, so the unit is handed over through CookieManager
    // first. It is the template id, which names the kind of hero and not the player's own copy.
    CookieManager::sharedCookieManager()->setDebateUnitId(m_pDisplayedUnit->m_templateId);
    kit::open(PopupType::Debate);
}

void SceneInventory::_onShowItemInfo(float) {
    kit::playClick();
    // Cancels whatever is still waiting on the shared scheduler, so that one press cannot open the
    // popup twice. The item to show was stored in CookieManager when the press began.
    SceneManager::sharedSceneManager()->GetInventoryScheduler()->unscheduleAll();
    kit::open(PopupType::ItemInfo);
}

// Touches

void SceneInventory::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (isVisibleSideLayer() || !isEnable() || touches.empty()) return;
    __FindRecordsAgain();
    m_bTouchHandled = false;
    const Vec2 point = touches.front().location;

    // The figure is tested first and takes the touch for itself, so a tap on it never reaches the
    // skill icons or the list. During the gauge it does not react.
    if (m_pUnitCharacter && !m_bExpAnimation && m_pUnitLayer->isShown() &&
        m_pUnitCharacter->getRect().contains(m_pUnitLayer->convertToNodeSpace(point))) {
        m_pUnitCharacter->playAction(ActionType::Preview, 0, false);
        return;
    }
    if (m_nRightLayer == kRightUnit) __TouchSkillIcons(point);
    if (m_nRightLayer == kRightLevelUp || m_nRightLayer == kRightEnchant) __TouchItemList(point, true);
    if (m_nRightLayer == kRightInven || m_nRightLayer == kRightEquipment) __TouchItemList(point, false);
}

// Icons are found by the names Skill00 to Skill04, and an icon's tag holds its skill id; a tag of
// 0 or less means there is no skill to explain. The first icon hit ends the search.
void SceneInventory::__TouchSkillIcons(Vec2 worldPoint) {
    Layer* layer = m_pRightLayer[kRightUnit];
    for (int position = 0; position < 5; ++position) {
        Node* icon = layer->getChildByName(fmt::format("Skill{:02}", position));
        if (!icon || icon->getTag() <= 0 || !icon->getBoundingBox().contains(layer->convertToNodeSpace(worldPoint)))
            continue;
        if (Node* highlight = icon->getChildByTag(kSkillHighlightTag)) highlight->setVisible(true);
        const int skillId = icon->getTag();
        const CharacterTemplate* row =
            m_pDisplayedUnit
                ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(m_pDisplayedUnit->m_templateId)
                : nullptr;
        // For this series the tooltip joins the hero's skill with the one its partner of the same
        // class and tier has at the same position. A missing partner, an id of 0 or the same id
        // twice leaves the single skill.
        if (row && row->isEinherjarSeries()) {
            std::vector<int> skills{skillId};
            if (const CharacterTemplate* partner =
                    TemplateManager::sharedTemplateManager()->findCharacterTemplatebyinfo(13, row->class_, row->tier)) {
                const int other = partner->skill_display_ids[position];
                if (other > 0 && std::ranges::find(skills, other) == skills.end()) skills.push_back(other);
            }
            SceneManager::sharedSceneManager()->ShowDynamicToolTip(worldPoint, skills);
        } else {
            SceneManager::sharedSceneManager()->ShowToolTip(skillId, worldPoint);
        }
        return;
    }
}

void SceneInventory::__TouchItemList(Vec2 worldPoint, bool materialList) {
    m_bTouchOutsideList = false;
    const Vec2 inList = m_pInvenScroll->convertToNodeSpace(worldPoint);
    // Just the height is checked here. The flag is cleared at the start of each touch in this
    // method, so it tells where the latest touch began.
    if (inList.y > kListHeight || inList.y < 0) {
        m_bTouchOutsideList = true;
        return;
    }
    if (!materialList) return;
    const Vec2 offset = m_pInvenScroll->getContentOffset();
    // The number of laid-out slots and the number of items can differ. Taking the smaller one
    // keeps both __ItemSlot and m_vecItemList inside their bounds.
    const int slots = std::min(__LaidOutSlotCount(), static_cast<int>(m_vecItemList.size()));
    for (int index = 0; index < slots; ++index) {
        Node* slot = __ItemSlot(index);
        Rect box = slot->getBoundingBox();
        // Slot boxes are in the scrolled content's space while the touch is in the view's, so the
        // offset is added. A slot at y 300 under an offset of -250 is seen at y 50.
        box.x += offset.x;
        box.y += offset.y;
        if (!box.contains(inList)) continue;
        const ItemDataItem& item = *m_vecItemList[index];
        // The item's data is stored at once as plain values, so the popup that may open half a
        // second later does not depend on a record that could have been replaced by then.
        CookieManager::sharedCookieManager()->setItemInfo(item.m_uniqueId, static_cast<int>(item.m_category),
                                                          item.m_class, item.m_templateId, item.m_strengthenLevel);
        Node* timer = SceneManager::sharedSceneManager()->GetInventoryScheduler();
        // Clearing the timer first means a new touch restarts the wait. Lifting the finger before
        // kLongPress has passed cancels it in onTouchesEnded, and no popup opens.
        timer->unscheduleAll();
        timer->scheduleOnce(kLongPress, [this] { _onShowItemInfo(kLongPress); });
        return;
    }
}

void SceneInventory::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (m_bExpAnimation) {
        // While the gauge runs, the end of a touch anywhere finishes it early.
        __FinishExpAnimation(true);
    } else if (m_nRightLayer == kRightUnit) {
        for (int position = 0; position < 5; ++position) {
            Node* icon = m_pRightLayer[kRightUnit]->getChildByName(fmt::format("Skill{:02}", position));
            if (Node* highlight = icon ? icon->getChildByTag(kSkillHighlightTag) : nullptr)
                highlight->setVisible(false);
        }
    }
    // Done whatever layer is up, since both the long press and the tooltip last only while the
    // finger is down.
    SceneManager::sharedSceneManager()->GetInventoryScheduler()->unscheduleAll();
    SceneManager::sharedSceneManager()->hideToolTip();
}

// Badges and resources

void SceneInventory::updateBadge() {
    SceneBase::updateBadge();
    TeamUIManager::updateBadgeSpritebyType(m_pMenuBadge[1], BadgeSlot::NewUnit);
    TeamUIManager::updateBadgeSpritebyType(m_pMenuBadge[0], BadgeSlot::NewItem);
    NewObjectManager* marks = NewObjectManager::sharedInstance();
    // The party tab is set to 0 because new units are counted by class. Tabs 1 to 7 stand for the
    // unit classes of the same number, and the tab for all units takes the total.
    TeamUIManager::updateBadgeSpritebyCount(m_pClassTabBadge[kPartyTab], 0);
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        TeamUIManager::updateBadgeSpritebyCount(m_pClassTabBadge[unitClass], marks->getNewClassCount(unitClass));
    }
    TeamUIManager::updateBadgeSpritebyCount(m_pClassTabBadge[kAllUnitsTab], marks->GetBadgeInfo(BadgeSlot::NewUnit));
}

void SceneInventory::refreshResource() {
    SceneBase::refreshResource();
    if (!m_pLeftLayer[0]) return;  // Still being built.
    __FindRecordsAgain();
    // A change in the player's resources matters to the cost shown in a mode, so just the mode
    // that is open works out its cost again.
    if (m_nLeftLayer == kLeftLevelUp) __RefreshLevelUpCost(false);
    if (m_nLeftLayer == kLeftEnchant) __RefreshEnchantItemCost();
}

// Finding the records again after a reply has replaced them

void SceneInventory::__FindRecordsAgain() {
    // The flag is cleared before the work starts, so a nested call made by the refreshers below
    // returns at once. With nothing stale the call costs next to nothing, which is why update()
    // can make it in each frame.
    if (!std::exchange(m_bRecordsStale, false)) return;
    std::erase_if(m_vecUnitList, [](ItemDataUnitPtr& unit) {
        unit = owned().find<ItemDataUnit>(unit->m_uniqueId);
        return unit == nullptr;
    });

    // A chosen position follows its item; a position whose item has gone is no longer chosen.
    std::vector<int> newIndex(m_vecItemList.size(), -1);
    std::vector<ItemDataItemPtr> items;
    // Builds the shortened list and a table from old to new positions. If B has gone from A, B, C,
    // the table reads 0, -1, 1, and the chosen positions 2 and 1 become the single position 1.
    for (std::size_t i = 0; i < m_vecItemList.size(); ++i) {
        if (ItemDataItemPtr item = findItem(m_vecItemList[i])) {
            newIndex[i] = static_cast<int>(items.size());
            items.push_back(std::move(item));
        }
    }
    m_vecItemList = std::move(items);
    std::vector<int> selected;
    for (const int index : m_vecSelectedIndex) {
        // Positions outside the old list are dropped as well, so the table is never read out of
        // bounds.
        if (index >= 0 && index < static_cast<int>(newIndex.size()) && newIndex[index] >= 0)
            selected.push_back(newIndex[index]);
    }
    m_vecSelectedIndex = std::move(selected);

    // The old unit is held until the end of the method. The worn items are compared below by their
    // address inside its m_items, so that array has to stay alive.
    const ItemDataUnitPtr oldUnit = m_pDisplayedUnit;
    m_pDisplayedUnit = oldUnit ? owned().find<ItemDataUnit>(oldUnit->m_uniqueId) : nullptr;
    // A worn record is found again by its unit and slot, and only while the same item is worn there.
    const auto findWorn = [&](const ItemDataItemPtr& worn) -> ItemDataItemPtr {
        if (!worn || !oldUnit || !m_pDisplayedUnit) return nullptr;
        for (int slot = 0; slot < ItemDataUnit::kEquipSlots; ++slot) {
            if (worn.get() != &oldUnit->m_items[slot]) continue;
            ItemDataItem& now = m_pDisplayedUnit->m_items[slot];
            // The slot may have been emptied or given another item meanwhile. Answering null then
            // keeps the selection from moving silently to a different item.
            if (now.m_uniqueId != worn->m_uniqueId || now.m_templateId == 0) return nullptr;
            // The new pointer shares ownership of the whole unit but points at the item within it,
            // so the item stays valid as long as the selection is held.
            return ItemDataItemPtr(m_pDisplayedUnit, &now);
        }
        return nullptr;
    };
    // Tells whether an item is one of the old unit's worn records by checking that its address
    // lies within m_items. Such an item is looked up by slot, any other one by its unique id.
    const auto isWorn = [&](const ItemDataItemPtr& item) {
        return item && oldUnit && item.get() >= &oldUnit->m_items.front() && item.get() <= &oldUnit->m_items.back();
    };

    m_pSelectedEquipSlot = findWorn(m_pSelectedEquipSlot);
    m_pSelectedItem = findItem(m_pSelectedItem);
    // Noted before the lookup overwrites the pointer, to tell an item that has just been lost from
    // a mode that has not chosen one yet.
    const bool hadEnchantItem = m_pEnchantItem != nullptr;
    m_pEnchantItem = isWorn(m_pEnchantItem) ? findWorn(m_pEnchantItem) : findItem(m_pEnchantItem);

    // A figure on screen without a record behind it means the unit was sold or used up. The lists
    // are loaded again before selecting, because the old index counts in the old list.
    if (m_pUnitCharacter && !m_pDisplayedUnit) {
        // The displayed unit itself has gone: show another one of the list.
        __ReloadList();
        __SelectUnit(m_nSelectedUnitIndex);
        return;
    }
    // Closes a view whose subject no longer exists, before its refreshers can read the null
    // pointer. Views whose item was found again stay open.
    if (m_nLeftLayer == kLeftEnchant && hadEnchantItem && !m_pEnchantItem) {
        __LeaveMode();
    } else if (m_nRightLayer == kRightItem && !m_pSelectedItem) {
        __RefreshLeftLayers(kLeftUnit);
        __RefreshRightLayers(kRightInven);
    } else if (m_nLeftLayer == kLeftEquipItem && !m_pSelectedEquipSlot) {
        __RefreshLeftLayers(kLeftUnit);
    }
}

// Ends a mode by returning to the ordinary pair for the current menu. The selections are cleared
// first, so the refreshers do not draw the item the mode was working on.
void SceneInventory::__LeaveMode() {
    m_pSelectedItem = nullptr;
    m_pEnchantItem = nullptr;
    __RefreshLeftLayers(kLeftUnit);
    __RefreshRightLayers(m_nSelectedMenu == 0 ? kRightInven : kRightUnit);
    __SetPartyPanelListening(true);
}

// Refresh codes

void SceneInventory::__ReloadList() {
    __RefreshUnitCount();
    __LoadUnitList(m_nSelectedClass);
    if (m_nSelectedClass == kPartyTab) {
        __RefreshMyPartyUnit();
    } else {
        // The scroll position is read before the strip is rebuilt, as the rebuild may move it.
        m_ptUnitStripOffset = m_pUnitButtonScroll->getContentOffset();
        __RefreshUnitButtonList();
    }
}

// Clears the selection and sets both layer numbers before __SelectUnit runs, so that it works with
// the unit view and the item list and not with a detail whose item is gone.
void SceneInventory::__ResetSelection() {
    m_pSelectedEquipSlot = nullptr;
    m_pSelectedItem = nullptr;
    m_nLeftLayer = kLeftUnit;
    m_nRightLayer = kRightInven;
    __SelectUnit(m_nSelectedUnitIndex);
}

void SceneInventory::__ClaimTankCollection() {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    if (cookies->HasCompleteTankCollection())
        NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(cookies->GetCompleteTankCollection());
}

void SceneInventory::__ScrollStripTo(int position) {
    // Scrolls far enough to bring the position into view, and never to the right of the start. On
    // a screen 480 wide position 3 gives min(0, 151) and stays at 0, while position 10 gives -262.
    m_pUnitButtonScroll->setContentOffset({std::min(0.0f, m_winSize.width - (59.0f * position + 152)), 0});
}

void SceneInventory::refreshScene(RefreshCode code, RefreshData* data) {
    if (code == RefreshCode::OwnedThingsReset) {
        // The records are gone; the next look finds the new ones by their unique ids.
        m_bRecordsStale = true;
        return;
    }
    // The other codes read or redraw records, so stale ones are exchanged first. This may itself
    // change the layers, and the cases below work on the result.
    __FindRecordsAgain();
    NetworkManager* network = NetworkManager::sharedNetworkManager();
    switch (code) {
        case RefreshCode::CollectionInfo:
            __RefreshUnitButtonListState();
            if (m_nSelectedClass == kPartyTab) __RefreshMyPartyUnitState();
            break;
        case RefreshCode::SiegeDecksInfo: network->requestCollectionInfo(CollectionKind::Units); break;
        case RefreshCode::SellUnitConfirmed: __RequestSellUnit(); break;
        case RefreshCode::SellSelectedItemsConfirmed: __RequestSelectedSellItem(); break;
        case RefreshCode::SellItemConfirmed: __RequestSellItem(); break;
        case RefreshCode::SellEquippedItemConfirmed: __RequestSellEquiedItem(); break;
        case RefreshCode::Sold:
            __ResponseSell(data ? data->m_intValue : 0);
            SoundManager::getInstance()->playEffect(SoundId::LevelUp);
            __RefreshPartyState();
            break;
        case RefreshCode::ItemInventoryExtended:
            // Cleared by hand because __RefreshRightLayers skips the entry step when the item list
            // is already showing, and the old position would then survive.
            m_ptSavedInvenOffset = {-1, 0};
            __RefreshRightLayers(kRightInven);
            team().setNetworkUse(false);
            break;
        case RefreshCode::UnitInventoryExtended: {
            const auto* player = GameDataManager::sharedGameDataManager();
            const int largest = TemplateManager::sharedTemplateManager()->globals().m_maxUnitInvenSize;
            // Reaching the largest size is what changes the strip itself, so it is rebuilt then; a
            // smaller extension changes just the count. The party tab does not show the strip.
            if (player->getUnitInvenSize() == largest && m_nSelectedClass != kPartyTab) __RefreshUnitButtonList();
            __RefreshUnitCount();
            team().setNetworkUse(false);
            break;
        }
        case RefreshCode::UnitEnchantClosed: {
            __RefreshUnitCount();
            __LoadUnitList(m_nSelectedClass);
            if (m_nSelectedClass == kPartyTab) {
                // The rebuilt list answers with the position to select. The old index is not used
                // again, since the units may stand in another order after the upgrade.
                __SelectUnit(__RefreshMyPartyUnit());
                __RefreshPartyState();
            } else {
                const int position = __RefreshUnitButtonList();
                __SelectUnit(position);
                __ScrollStripTo(position);
            }
            AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kAdventureUnitEnchanted);
            break;
        }
        case RefreshCode::EquipmentChanged:
            m_vecSelectedIndex.clear();
            m_pSelectedEquipSlot = nullptr;
            m_pSelectedItem = nullptr;
            // The item pointers have just been cleared, so a detail layer must not stay the
            // current one. The numbers are put back before __SelectUnit redraws the screen.
            if (m_nLeftLayer == kLeftEquipItem || m_nLeftLayer == kLeftItemDiff) m_nLeftLayer = kLeftUnit;
            if (m_nRightLayer == kRightItem) m_nRightLayer = kRightInven;
            __LoadUnitList(m_nSelectedClass);
            __SelectUnit(m_nSelectedUnitIndex);
            team().setNetworkUse(false);
            break;
        case RefreshCode::ItemUsed:
            // The marks of the used items are erased before updateBadge, which would otherwise
            // count them once more.
            for (const std::string& id : m_vecBadgedIds) NewObjectManager::sharedInstance()->EraseBadgedItem(id);
            m_vecBadgedIds.clear();
            updateBadge();
            m_nRightLayer = kRightInven;
            __ReloadList();
            __SelectUnit(m_nSelectedUnitIndex);
            team().setNetworkUse(false);
            if (m_nSelectedClass != kPartyTab) __ScrollStripTo(m_nSelectedUnitIndex);
            break;
        // The network flag is not released here as in the cases above, because the gauge keeps it
        // while it runs.
        case RefreshCode::ExpItemUsed: __StartExpAnimation(); break;
        case RefreshCode::ItemEnchanted: __ResponseEnchantItem(data); break;
        case RefreshCode::CheatItemEnchantAsked: {
            // A selected worn item goes before one selected in the list. With neither selected,
            // nothing is sent.
            const ItemDataItemPtr& item = m_pSelectedEquipSlot ? m_pSelectedEquipSlot : m_pSelectedItem;
            if (item) network->requestCheatItemStrengthenLevel(item->m_uniqueId, data ? data->m_intValue : 0);
            break;
        }
        case RefreshCode::CheatItemEnchanted:
            // Redraws the view that fits the selection: no worn item gives the unit view, a worn
            // item alone gives its detail, and a worn item with one from the list gives the
            // comparison.
            if (!m_pSelectedEquipSlot) {
                __RefreshLeftLayers(kLeftUnit);
            } else {
                __RefreshLeftLayers(m_pSelectedItem ? kLeftItemDiff : kLeftEquipItem);
            }
            if (m_pSelectedItem) __RefreshRightLayers(kRightItem);
            break;
        case RefreshCode::ConfirmRefused:
            if (m_nSelectedClass == kAllUnitsTab) __RestoreAddSlotLook();
            break;
        case RefreshCode::ItemEnchantMaxed: {
            constexpr TextId kEnchantMaxed{710000318};
            SceneManager::sharedSceneManager()->showSystemMessage(kit::Text(kEnchantMaxed).value);
            break;
        }
        case RefreshCode::AcquireClosed:
            for (kit::Button* button : m_pMenuButton) __SetButtonSelected(button, false);
            // The tabs' look only: the remembered menu stays.
            __SetButtonSelected(m_pMenuButton[0], true);
            // The lists must be fresh before the selection is reset, because __SelectUnit looks up
            // its index in them.
            __ReloadList();
            __ResetSelection();
            __ClaimTankCollection();
            team().setNetworkUse(false);
            break;
        case RefreshCode::CollectionRewardChecked: __ClaimTankCollection(); break;
        case RefreshCode::SelectionItemUsed:
            updateBadge();
            __ReloadList();
            __ResetSelection();
            __ClaimTankCollection();
            break;
        case RefreshCode::BuffItemUsed:
            updateBadge();
            __ReloadList();
            __ResetSelection();
            break;
        case RefreshCode::SellPartyUnitConfirmed: __OpenSellUnit(); break;
        case RefreshCode::PartiesSaved:
            // The other tabs do not show the parties, so a saved party changes nothing there. On
            // the party tab the units are loaded again before one is selected.
            if (m_nSelectedClass != kPartyTab) break;
            __LoadUnitList(kPartyTab);
            __SelectUnit(m_nSelectedUnitIndex);
            __RefreshMyPartyUnit();
            __RefreshPartyState();
            break;
        default: break;
    }
}
