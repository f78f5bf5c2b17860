/*
 * Runs the lobby in which the player picks a temple class by tab and a floor from a scrolling
 * list, and sees that floor's line-ups, plays and rewards. TempleManager holds the chosen class
 * and floor; a tap writes the choice there first, and the panels are then rebuilt from
 * floorStage(). A new class rebuilds nearly everything through setSelectedTemple, while a new
 * floor goes through onSelectedTempleFloor and leaves the list standing. Most widgets are plain
 * pointers into layers that get removed, so they are nulled together with their layer.
 */
#include "modes/temple/SceneTempleLobbyNew.h"

#include <fmt/format.h>

#include "battle/session/Background.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/TempleTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "templates/shop/GachaTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneTempleLobbyNew> kRow{SceneType::TempleLobbyNew};

constexpr std::string_view kSheet = "ui/ui_temple.plist";

constexpr TextId kTempleCaption{13};
constexpr TextId kMapCaption{720000011};
constexpr TextId kFloorSuffix{71002};
constexpr TextId kPlaysOfDay{51007};
constexpr TextId kLockedTemple{85007};
constexpr TextId kRewardsCaption{720000391};
constexpr TextId kPlaysCaption{720000076};
constexpr TextId kPlaysReturn{720000077};
constexpr TextId kRechargesToday{7642};

constexpr Size kFloorItem{98, 54};
constexpr Size kPanel{366, 180};
constexpr float kFloorStep = 54;
constexpr int kTopZ = 10;
constexpr float kTooltipSeconds = 5;
constexpr int kTempleContent = 8;
constexpr int kGuideSlot = 1;
constexpr int kGuideShortcut = 1;
constexpr int kGuideShortcutFlag = 4;
constexpr int kExtraSlot = 8;
// Only items with both this type and this class are shown among the floor's rewards.
constexpr int kPieceType = 8;
constexpr int kPieceClass = 6;
constexpr float kFaintOpacity = 76;
constexpr float kTitleWidth = 124;  // Up to the resource bar.

/// By unit class, and 8 for the floor's extra unit; the enemy's side mirrors them.
constexpr std::array<std::pair<Vec2, float>, 9> kSlots{{
    {{0, 0}, 0},
    {{146, 20}, 0.7f},
    {{116, 20}, 0.7f},
    {{84, 20}, 0.7f},
    {{45, 20}, 0.7f},
    {{136, 35}, 0.7f},
    {{48, 35}, 0.55f},
    {{92, 35}, 0.7f},
    {{122, 45}, 0.6f},
}};

TempleManager& temple() {
    return *TempleManager::sharedInstance();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

int classCount() {
    return tables().globals().m_templeClassCount;
}

float mirrored(float x) {
    // The panel is 366 wide, so the player's slot at x 122 becomes 244 on the enemy's side.
    return kPanel.width - x;
}

}  // namespace

RefPtr<SceneTempleLobbyNew> SceneTempleLobbyNew::create() {
    return makeRef<SceneTempleLobbyNew>();
}

SceneTempleLobbyNew::SceneTempleLobbyNew() {
    setType(SceneType::TempleLobbyNew);
    m_windowSize = Director::get().getWinSize();
    // Slot 0 is skipped, since the line-up loops count unit classes from 1.
    for (std::size_t slot = 1; slot < kSlots.size(); ++slot)
        m_previewSlots[slot] = {kSlots[slot].first, kSlots[slot].second};
    m_tabs.assign(static_cast<std::size_t>(std::max(classCount(), 0)), nullptr);
    // The flag is cleared as soon as the popup is queued, so the next lobby does not queue the
    // same level-up again.
    if (CookieManager::sharedCookieManager()->isLevelUp()) {
        PopupManager::sharedPopupManager()->addPrePopupType(PopupType::LevelUp);
        CookieManager::sharedCookieManager()->resetLevelUp();
    }
}

SceneTempleLobbyNew::~SceneTempleLobbyNew() = default;

// The result can be null, and callers test it before reading the row.
const StageTemplate* SceneTempleLobbyNew::floorStage() const {
    return temple().getStageTemplateOnStage();
}

int SceneTempleLobbyNew::playsLeft() const {
    return temple().getPlaysLeftCurFloor();
}

// With the player's own floor at 5, floor 6 is locked and floor 4 is cleared; floor 5 itself is
// neither.
bool SceneTempleLobbyNew::isFloorLocked() const {
    return temple().getCurFloor() > temple().getMyFloorOnStage();
}

bool SceneTempleLobbyNew::isFloorCleared() const {
    return temple().getCurFloor() < temple().getMyFloorOnStage();
}

void SceneTempleLobbyNew::initScene() {
    PushManager::getInstance()->adbrixRetention("openTemple");
    SceneBase::initScene();
    initCheatBox({m_windowSize.width - 20, m_windowSize.height - 20});
    // Added before the calls below build their images, and taken out again in releaseScene.
    SpriteFrameCache::get().addSheet(kSheet);
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, kTempleContent, ContentsButtonState::Open);

    // Has to come before the tabs and the floor list: the tabs mark m_selectedTemple, and the list
    // counts the plays of the manager's current class.
    initSelectedTemple();
    initBG();
    initLayer();
    initTitle();
    initTopUI();
    initCloseButton();
    initStartButton();
    initSweepButtons();
    initRechargeButton();
    initPartySelectButton();
    InitBaseBottomMenu();
    // Fills m_floorItems, which InitSelectedFloorImage searches below for the chosen floor; in the
    // other order no floor would be highlighted.
    refreshInfo();
    initTempleSelectUI();
    InitSelectedFloorImage();
    refreshStartSweepButton();
    // Needs the layer made by initLayer, since it returns without one.
    refreshGetReward();

    watchResetThroughRefusals();
    NetworkManager::sharedNetworkManager()->requestRechargeShopInfo();
    SoundManager::getInstance()->playBgm(MusicId::Intro, false);
    // onSelectedTempleFloor ignores taps while the lock is set, so it is lowered once the widgets
    // stand.
    m_inputLock = false;

    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    const AdventureTemplate* row = step ? step->m_template : nullptr;
    // The guiding finger appears only if the current adventure step carries both of these values;
    // without a step or its template there is none.
    if (row && row->shortcut == kGuideShortcut && row->shortcut_flag == kGuideShortcutFlag) {
        showFingerAtAdventurePoint(kGuideSlot);
    }
}

void SceneTempleLobbyNew::releaseScene() {
    SceneBase::releaseScene();
    // The background was handed two of this scene's layers, so it lets go of them before
    // removeAllChildren takes them away.
    if (m_battlefield) m_battlefield->releaseBackground();
    m_battlefield.reset();
    SpriteFrameCache::get().removeSheet(kSheet);
    m_previewUnits.clear();
    removeAllChildren();
}

void SceneTempleLobbyNew::initSelectedTemple() {
    const StageTemplate* stage = tables().findStageTemplate(temple().getCurrentStageID());
    // A current stage id that has no row falls back to class 1.
    m_selectedTemple = stage ? stage->class_ : 1;
    temple().setCurClass(m_selectedTemple);
}

void SceneTempleLobbyNew::setSelectedTemple(int templeClass) {
    // The stage id is switched first because getMyFloorOnStage takes no class. The choice then
    // starts at the player's own floor of the new class, and all three values are set before any
    // panel is redrawn.
    temple().setCurrentStageIDByClass(templeClass);
    temple().setCurFloor(temple().getMyFloorOnStage());
    temple().setCurClass(templeClass);
    m_selectedTemple = templeClass;
    initBG();
    refreshAllUI();
    // Comes after refreshAllUI, which rebuilds the floor list and drops the old highlight with it.
    InitSelectedFloorImage();
    refreshStartSweepButton();
    refreshGetReward();
}

void SceneTempleLobbyNew::initBG() {
    if (m_background) m_background->removeFromParent();
    m_background = nullptr;
    // Released before the loop below removes the layers it was drawing into.
    if (m_battlefield) m_battlefield->releaseBackground();
    m_battlefield.reset();
    // The layers are replaced and not just emptied, so nothing of the previous temple's scenery
    // stays behind.
    for (Layer*& layer : m_sceneryLayers) {
        if (layer) layer->removeFromParent();
        layer = addChild(make<Layer>(), -3);
    }

    m_background = kit::image(this, "menu_sanc_bg.png", {.at = m_windowSize.center(), .scale = 2, .z = -1});
    const StageTemplate* stage = floorStage();
    const MapTemplate* map = stage ? tables().findMapTemplate(stage->map) : nullptr;
    // Without a map the plain backdrop stays and m_battlefield remains null, which
    // onSelectedTempleFloor tests.
    if (!map) return;
    StageManager::getInstance()->setMapTemplate(map);
    StageManager::getInstance()->setScrollWidth(stage->scroll_width);
    for (int index = 0; index < 2; ++index) m_sceneryLayers[index]->setPositionX(-130);
    m_battlefield = std::make_unique<Background>();
    m_battlefield->initBackground(m_sceneryLayers[0], m_sceneryLayers[1], nullptr, nullptr, map);
}

void SceneTempleLobbyNew::initLayer() {
    m_rewardLayer = kit::group(this, {m_windowSize.width / 2, 0}, 1);
}

void SceneTempleLobbyNew::initTitle() {
    m_title = kit::label(this, kTempleCaption,
                         {.at = {m_windowSize.width / 2 - 190, 302},
                          .size = 17,
                          .color = palette::kGold,
                          .anchor = anchor::kLeft,
                          .z = kTopZ});
    refreshTitle();
}

void SceneTempleLobbyNew::refreshTitle() {
    if (!m_title) return;
    const StageTemplate* stage = floorStage();
    // The stage's first text id names the temple; without a stage the general caption stands in.
    kit::setFittedText(*m_title, stage ? stage->text_ids[0] : kTempleCaption, 17, kTitleWidth);
}

void SceneTempleLobbyNew::initTopUI() {
    const float half = m_windowSize.width / 2;
    initTopMenu(TopSlot::BattlePoint, half - 27);
    initTopMenu(TopSlot::Gold, half + 52);
    initTopMenu(TopSlot::Diamond, half + 131);
    SceneBase::refreshResource();
    createSideButton();
    createChatButton();
}

void SceneTempleLobbyNew::initCloseButton() {
    m_closeButton = kit::button(
        this, {.image = "ui_nonpack/b_header_worldmap_normal.png", .overlay = "ui_nonpack/b_menu_s_tap.png"},
        Vec2{m_windowSize.width / 2 - 216, m_windowSize.height - 17}, [this] { onClose(); });
    m_closeButton->setZOrder(kTopZ);
    kit::label(m_closeButton, kMapCaption, {.at = {19, -1}, .size = 8, .outline = true});
}

void SceneTempleLobbyNew::onClose() {
    kit::goTo(SceneType::WorldMap);
}

void SceneTempleLobbyNew::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    // The key does not come through a button, so the check for taps and the click sound are done
    // here by hand.
    if (!acceptsTaps()) return;
    kit::playClick();
    onClose();
}

void SceneTempleLobbyNew::refreshInfo() {
    // The list comes first because refreshStageInfo leads to refreshTodayPlayCount, which looks
    // for the chosen floor's item. Without that item the panel's play count would stay empty.
    initScrollView();
    refreshStageInfo();
}

void SceneTempleLobbyNew::refreshAllUI() {
    refreshResource();
    // Made before refreshInfo, which goes on to call refreshStartButton; initScene keeps the same
    // order.
    initStartButton();
    refreshInfo();
    refreshTitle();
}

void SceneTempleLobbyNew::refreshStageInfo() {
    // Only what depends on the floor is redone from here on. The scroll view is left alone, so a
    // tap on a floor does not move the list.
    initStageInfo(false);
    refreshStartButton();
    refreshPartySelectButton();
    refreshUnit();
}

void SceneTempleLobbyNew::updateBadge() {
    SceneBase::updateBadge();
}

// Class tabs

void SceneTempleLobbyNew::initTempleSelectUI() {
    if (m_tabStrip) m_tabStrip->removeFromParent();
    // The old tabs went with the strip, so their pointers are dropped before the new ones are
    // filled in.
    m_tabs.assign(static_cast<std::size_t>(std::max(classCount(), 0)), nullptr);
    const int count = classCount();
    m_tabStrip = kit::image(this, fmt::format("tp_sanc_navi_bg_{}.png", count),
                            {.at = {m_windowSize.width / 2 - 50, 258}, .z = 2});
    // More classes stand closer together: 5 are 82 points apart, 6 are 66 and 7 are 50. With 6 the
    // tabs start at 13, 79 and 145.
    const float step = 82.0f - static_cast<float>(count - 5) * 16;
    for (int templeClass = 1; templeClass <= count; ++templeClass) {
        const bool open = temple().isOpenTempleStageByIndex(templeClass);
        const std::string prefix = fmt::format("tp_sanc_navi_{:02}_", templeClass);
        // A locked tab uses its locked picture for the selected state as well, so a tap on it does
        // not make it look chosen.
        const std::string back = prefix + (open ? "normal.png" : "locked.png");
        auto* tab = m_tabStrip->addChild(make<CheckBox>(kit::sprite(back), kit::sprite(back),
                                                        kit::sprite(prefix + (open ? "selected.png" : "locked.png"))));
        tab->setTag(templeClass);
        tab->setPosition(13 + static_cast<float>(templeClass - 1) * step, 13);
        tab->setChangeHandler([this](CheckBox* sender, CheckBox::EventType event) {
            onSelectTemple(sender, event == CheckBox::EventType::Selected);
        });
        m_tabs[templeClass - 1] = tab;
        if (!open) continue;

        const int floors = temple().getMaxFloorOnStageByStageID(temple().getStageIDByClass(templeClass));
        // Until the last floor has been cleared once, the tab shows progress such as 7/30 with the
        // floor suffix; afterwards it carries the master mark.
        if (temple().getTempleClearInfo(templeClass, floors) < 1) {
            kit::image(tab, "tp_sanc_navi_desc_bg.png", {.at = {22, 8}, .z = 2});
            kit::label(
                tab, fmt::format("{}/{}{}", temple().getMyFloorByClass(templeClass), floors, formatText(kFloorSuffix)),
                {.at = {22, 8}, .size = 7, .color = palette::kGold, .z = 2});
        } else {
            kit::image(tab, "ui_nonpack/chapter_master.png", {.at = {22, 12}, .z = 2});
        }
    }
    // With 6 tabs a selected class of 8 marks the sixth. Testing for an empty list first also
    // keeps std::clamp from getting an upper bound of 0 under its lower bound of 1, which is
    // undefined.
    if (CheckBox* selected = m_tabs.empty() ? nullptr : m_tabs[std::clamp(m_selectedTemple, 1, count) - 1])
        selected->setSelected(true);
}

void SceneTempleLobbyNew::onSelectTemple(CheckBox* tab, bool selected) {
    if (!acceptsTaps()) {
        // The box has already changed its state when this handler runs, so a refused tap has to
        // turn it back.
        tab->setSelected(!selected);
        return;
    }
    kit::playClick();
    const int templeClass = tab->getTag();
    if (!temple().isOpenTempleStageByIndex(templeClass)) {
        // A locked class never becomes the choice; the player is told which chapter opens it, and
        // the tab chosen before stays selected.
        tab->setSelected(false);
        showNumenGainCondition(templeClass);
        return;
    }
    if (!selected) {
        tab->setSelected(true);  // One tab always stays chosen.
        return;
    }
    if (templeClass == m_selectedTemple) return;
    // Must happen before setSelectedTemple, which overwrites the index of the old tab.
    if (CheckBox* old = m_tabs[m_selectedTemple - 1]) old->setSelected(false);
    setSelectedTemple(templeClass);
}

void SceneTempleLobbyNew::showNumenGainCondition(int templeClass) {
    const int stage = temple().getUnlockStageByClass(templeClass);
    kit::showMessage(formatText(kLockedTemple, GameDataManager::sharedGameDataManager()->getChapter(stage)));
}

// The floor list

void SceneTempleLobbyNew::initScrollView() {
    if (m_floorView) m_floorView->removeFromParent();
    m_floorView = nullptr;
    m_floorItems.clear();
    // The highlight points at a picker inside the removed list, so it is forgotten along with the
    // items.
    m_highlight = nullptr;
    createScrollViewContainer();

    m_floorView = addChild(make<ScrollView>(Size{kFloorItem.width, m_windowSize.height - 32}, m_floorContainer), 1);
    m_floorView->setDirection(ScrollView::Direction::Vertical);
    m_floorView->setTouchEnabled(true);
    m_floorView->setPickerMode(kFloorStep);
    m_floorView->scrollViewDidPicker = [this](int index) { scrollViewDidPicker(m_floorView, index); };
    m_floorView->setPosition(m_windowSize.width / 2 + 135, 0);
    // Floor 1 stands at 133 and each further item 54 higher, so this offset aims to bring the
    // chosen floor to 79 in the view. Floor 3, for example, stands at 241, and 241 - 162 = 79.
    m_floorView->setContentOffset({0, -kFloorStep * static_cast<float>(temple().getCurFloor())});
}

void SceneTempleLobbyNew::createScrollViewContainer() {
    m_floorContainer = make<Node>();
    const Vec2 start{49, 133};
    // Draws blank plates at 133, 79 and 25 and stops before -29. Floor 1 covers the first, and the
    // other two fill the space beneath it.
    for (float y = start.y; y >= -27; y -= kFloorStep)
        kit::image(m_floorContainer, "tp_sanc_floor_null.png", {start.x, y});

    const int floors = temple().getMaxFloorOnStage();
    const int myFloor = temple().getMyFloorOnStage();
    float y = start.y;
    for (int index = 0; index < floors; ++index) {
        // The floors of a class have consecutive stage ids, so index 4 reads the row of floor 5.
        const StageTemplate* stage = tables().findStageTemplate(temple().getCurrentStageID() + index);
        // A skipped floor does not advance y, so the list closes up without a gap, while the tags
        // keep the true floor numbers.
        if (!stage || !tables().findTempleTemplate(stage->sanctuary_id)) continue;
        Node* plate = getListItem(index);
        if (!plate) continue;
        auto* item = kit::faceButton(m_floorContainer, plate, nullptr, {start.x, y},
                                     [this](kit::Button* tapped) { onSelectedTempleFloor(tapped); });
        // The tag is the floor counted from 1; taps, the highlight and the play count all find
        // their floor by it.
        item->setTag(index + 1);
        item->setZOrder(2);
        item->setSound(SoundId::None);
        Sprite* picker =
            kit::image(item, "tp_sanc_floor_picker.png", {.at = item->getContentCenter() - Vec2{0, 5}, .z = 3});
        // The highlight code fetches the picker by this name.
        picker->setName("picker");
        picker->setVisible(false);
        // The blinking runs on hidden pickers too, so setHighlight only has to switch visibility.
        picker->runAction(act::repeatForever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f), act::delay(0.2f))));

        // Only floors the player has reached get a count: with the player's floor at 5 these are
        // floors 1 to 5. With 3 plays a day and 2 used, 1 is left.
        if (index < myFloor) {
            const int left = stage->play_count - temple().getPlayCount(temple().getCurClass(), index + 1);
            Label* plays = kit::label(item, formatText(kPlaysOfDay, left, stage->play_count),
                                      {.at = {16, 13},
                                       .size = 8,
                                       .color = left < 1 ? palette::kRed : palette::kWhite,
                                       .anchor = anchor::kLeft,
                                       .z = 4});
            plays->setName("playcount");
        }
        m_floorItems.push_back(item);
        y += kFloorStep;
    }
    // For 10 items y ends at 673 and the height becomes 752. The last item stands at 619, which
    // leaves 133 points above it, as many as lie below the first.
    m_floorContainer->setContentSize({kFloorItem.width, y - 27 + 160 - kFloorStep});
}

Node* SceneTempleLobbyNew::getListItem(int index) {
    const bool reached = index < temple().getMyFloorOnStage();
    Sprite* plate = kit::sprite(reached ? "tp_sanc_floor_normal.png" : "tp_sanc_floor_locked.png");
    // A picture without a width counts as missing, and the caller then skips the floor.
    if (!plate || plate->getContentSize().width <= 0) return nullptr;
    // The player's own floor is reached but not yet completed: with it at 5, indexes 0 to 4 look
    // open and only 0 to 3 get the mark.
    if (index < temple().getMyFloorOnStage() - 1)
        kit::image(plate, "ui_nonpack/common_rewardcomplete_icon.png", {70, 22});
    Label* number = kit::label(
        plate, fmt::format("{}{}", index + 1, formatText(kFloorSuffix)),
        {.at = {16, 28}, .size = 13, .color = reached ? palette::kWhite : palette::kGrey, .anchor = anchor::kLeft});
    if (!reached) number->setOpacity(kFaintOpacity);
    return plate;
}

void SceneTempleLobbyNew::setHighlight(Node* picker) {
    // The old picker is hidden before the new one is shown, so tapping the highlighted floor again
    // leaves it visible. Null is accepted and just clears the highlight.
    if (m_highlight) m_highlight->setVisible(false);
    m_highlight = picker;
    if (m_highlight) m_highlight->setVisible(true);
}

void SceneTempleLobbyNew::InitSelectedFloorImage() {
    // Forgotten without being hidden, because the loop below hides the picker of every item
    // anyway.
    m_highlight = nullptr;
    const int index = temple().getCurFloor() - 1;
    for (kit::Button* item : m_floorItems) {
        if (Node* picker = item->getChildByName("picker")) picker->setVisible(false);
    }
    for (kit::Button* item : m_floorItems) {
        if (item->getTag() == index + 1) setHighlight(item->getChildByName("picker"));
    }
}

void SceneTempleLobbyNew::onSelectedTempleFloor(kit::Button* item) {
    if (m_inputLock) return;
    kit::playClick();
    setHighlight(item->getChildByName("picker"));
    const int floor = item->getTag();
    // Tapping the chosen floor again plays the click and shows its picker, but rebuilds nothing.
    if (floor == temple().getCurFloor()) return;

    // Written before the refreshes, since they read the floor back from the manager.
    temple().setCurFloor(floor);
    refreshStageInfo();
    setStartButtonLook();

    const StageTemplate* stage = floorStage();
    const MapTemplate* map = stage ? tables().findMapTemplate(stage->map) : nullptr;
    if (m_battlefield && map) {
        StageManager::getInstance()->setMapTemplate(map);
        // The scenery is redrawn only when the map type changes, so moving between floors of the
        // same type keeps the battlefield as it stands.
        if (m_battlefield->getMapType() != map->type) m_battlefield->refreshMap(map);
    }
    refreshStartSweepButton();
    refreshGetReward();
}

void SceneTempleLobbyNew::scrollViewDidPicker(ScrollView*, int) {
    // The list only shows the floors; the floor stays the one last tapped.
    if (m_highlight) m_highlight->setVisible(true);
    setStartButtonLook();
    // White is for floors below the player's own; the player's own floor is not cleared yet and
    // greys the sweep buttons like a locked one.
    setStateSweepButtons(isFloorCleared() ? palette::kWhite : palette::kGreyedOut, true);
}

// The chosen floor

void SceneTempleLobbyNew::initStageInfo(bool) {
    if (m_infoLayer) m_infoLayer->removeFromParent();
    m_infoLayer = nullptr;
    // These widgets belonged to the removed layer. If the return below is taken they stay null,
    // and the refresh and visibility methods test for that.
    m_playsCaption = m_playsValue = m_tooltipRecharges = nullptr;
    m_helpButton = nullptr;
    m_helpTooltip = nullptr;

    const StageTemplate* stage = floorStage();
    if (!stage || !tables().findTempleTemplate(stage->sanctuary_id)) return;
    m_infoLayer = addChild(make<LayerColor>(Color4{0, 0, 0, 0}, kPanel), 1);
    m_infoLayer->setPosition(m_windowSize.width / 2 - 233, 47);
    // Outlined, since the panel is clear and white letters would vanish into the bright skies of some battlefields.
    kit::label(m_infoLayer, fmt::format("{}", formatText(stage->text_ids[1])),
               {.at = {5, 178}, .size = 13, .anchor = anchor::kLeft, .outline = true});
    kit::label(m_infoLayer, kRewardsCaption, {.at = {363, 152}, .size = 8, .anchor = anchor::kRight, .outline = true});
    m_playsCaption =
        kit::label(m_infoLayer, kPlaysCaption, {.at = {5, 160}, .size = 8, .anchor = anchor::kLeft, .outline = true});
    m_playsValue = kit::label(m_infoLayer, "", {.at = {72, 160}, .size = 8, .anchor = anchor::kLeft, .outline = true});
    // The value needs its text before initHelpButton runs, since the button is placed by the
    // value's right edge.
    refreshTodayPlayCount();
    initHelpButton();
}

void SceneTempleLobbyNew::refreshTodayPlayCount() {
    if (!m_playsCaption || !m_playsValue) return;
    // A locked floor has no plays to show, so the caption, the value and the recharge line are
    // hidden and the texts left alone.
    if (isFloorLocked()) {
        setVisibleTodayPlayCount(false);
        return;
    }
    setVisibleTodayPlayCount(true);
    const int index = temple().getCurFloor() - 1;
    const StageTemplate* stage = floorStage();
    if (!stage) return;
    for (kit::Button* item : m_floorItems) {
        // Only the item of the chosen floor matches, and it has this label only if the list was
        // built with the floor reached.
        auto* plays = item->getTag() == index + 1 ? dynamic_cast<Label*>(item->getChildByName("playcount")) : nullptr;
        if (!plays) continue;
        const int left = playsLeft();
        const std::string text = formatText(kPlaysOfDay, left, stage->play_count);
        const Color3 color = left < 1 ? palette::kRed : palette::kWhite;
        // The panel and the list item show the same number, so both are written together and
        // cannot drift apart.
        for (Label* label : {m_playsValue, plays}) {
            label->setText(text);
            label->setColor(color);
        }
    }
}

void SceneTempleLobbyNew::setVisibleTodayPlayCount(bool visible) {
    if (m_playsCaption) m_playsCaption->setVisible(visible);
    if (m_playsValue) m_playsValue->setVisible(visible);
    setVisibleRechargeCount(visible);
}

void SceneTempleLobbyNew::setVisibleRechargeCount(bool visible) {
    // Still null when initStageInfo comes through here, because the tooltip is built after the
    // play count.
    if (m_tooltipRecharges) m_tooltipRecharges->setVisible(visible);
}

void SceneTempleLobbyNew::initHelpButton() {
    if (!m_infoLayer || !m_playsValue) return;
    auto* help =
        kit::button(m_infoLayer,
                    {.image = "ui_nonpack/common_btn_help_normal.png", .pressed = "ui_nonpack/common_btn_help_tap.png"},
                    Vec2{}, {});
    help->setGuarded(false);
    help->setSound(SoundId::None);
    const float width = help->getContentSize().width;
    // A value ending at x 100 and a button 14 wide put the button at 116.
    help->setPosition(m_playsValue->getBoundingBox().maxX() + width + 2, 160);
    help->setZOrder(kTopZ);
    // The press callback above is empty: touches only stop a running fade, and updateHelpTooltip
    // shows the tooltip by polling whether the button is held.
    help->setTouchHandler([this](Widget*, TouchEventType event) { onHelp(event); });
    m_helpButton = help;

    const Rect box = help->getBoundingBox();
    m_helpTooltip = kit::nineSlice(m_infoLayer, "ui_nonpack/tooltip_bg.png", {132, 54},
                                   {.at = {box.x + 70, box.y - 28}, .z = kTopZ});
    const Vec2 centre = m_helpTooltip->getContentCenter();
    kit::label(m_helpTooltip, kPlaysReturn, {.at = centre + Vec2{-60, 8}, .size = 9, .anchor = anchor::kLeft});
    const int maximum = VipDataManager::sharedVipDataManager()->getBenefitTempleRechargeMaxCount();
    // Recharges are counted per class and floor: with a maximum of 3 and 1 done, the line reads 2
    // left of 3.
    const int done = temple().getRechargeCount(temple().getCurClass(), temple().getCurFloor());
    m_tooltipRecharges =
        kit::label(m_helpTooltip, formatText(kRechargesToday, maximum - done, maximum),
                   {.at = centre + Vec2{-60, -16}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
    // Opacity is passed down so that the labels fade with the plate. The tooltip starts at opacity
    // 0 and stays unseen until the button is held, even though it is set visible below.
    m_helpTooltip->setCascadeOpacityEnabled(true);
    m_helpTooltip->setOpacity(0);
    setVisibleHelpButton(!isFloorLocked());
}

void SceneTempleLobbyNew::setVisibleHelpButton(bool visible) {
    if (m_helpButton) m_helpButton->setVisible(visible);
    if (m_helpTooltip) m_helpTooltip->setVisible(visible);
}

void SceneTempleLobbyNew::onHelp(TouchEventType event) {
    if (event != TouchEventType::Began || !m_helpTooltip) return;
    // A fade still running from the last showing would pull the opacity down again while the
    // button is held.
    m_helpTooltip->stopAllActions();
    for (Node* child : m_helpTooltip->getChildren()) child->stopAllActions();
}

void SceneTempleLobbyNew::updateHelpTooltip(float dt) {
    if (!m_helpButton || !m_helpTooltip) return;
    // Holding the button sets the time back to 5 seconds on each update, so the countdown really
    // starts on release, and the fade of one second follows it.
    if (m_helpButton->isHighlighted()) {
        m_tooltipTime = kTooltipSeconds;
        m_helpTooltip->setOpacity(255);
    }
    // A time of 0 means that nothing is counting, so the fade is started once and not on every
    // update.
    if (Util::isOver(m_tooltipTime, 0.0f)) {
        if (timers::countDown(m_tooltipTime, dt)) {
            m_tooltipTime = 0;
            hideHelpTooltip();
        }
    }
}

void SceneTempleLobbyNew::hideHelpTooltip() {
    if (m_helpTooltip) m_helpTooltip->runAction(act::fadeOut(1));
}

// The two line-ups

void SceneTempleLobbyNew::refreshUnit() {
    if (m_unitLayer) m_unitLayer->removeFromParent();
    m_unitLayer = nullptr;
    // The units were children of the removed layer, so the list is emptied before initUnit fills
    // it again.
    m_previewUnits.clear();
    initUnit();
}

void SceneTempleLobbyNew::addPreviewUnit(int templateId, bool humanTeam, Vec2 at, float scale) {
    CharacterBase* unit = CharacterManager::sharedCharacterManager()->createUnitNode(templateId, 1, 0, humanTeam);
    if (!unit) return;
    m_unitLayer->addChild(unit);
    unit->setPosition(at);
    unit->setScale(scale);
    m_previewUnits.push_back(unit);
}

void SceneTempleLobbyNew::initUnit() {
    // Same origin and size as the info panel, so slot positions and mirrored() count in the
    // panel's coordinates.
    m_unitLayer = kit::group(this, {m_windowSize.width / 2 - 233, 47}, 1);
    m_unitLayer->setContentSize(kPanel);
    const StageTemplate* stage = floorStage();
    const TempleTemplate* lineUp = stage ? tables().findTempleTemplate(stage->sanctuary_id) : nullptr;
    // Leaves an empty layer, which the next refreshUnit removes as usual.
    if (!lineUp) return;
    const PreviewSlot& extra = m_previewSlots[kExtraSlot];

    if (lineUp->player_08_id > 0) {
        addPreviewUnit(lineUp->player_08_id, true, extra.at, 0.6f);
        const CharacterTemplate* row = tables().findCharacterTemplate(lineUp->player_08_id);
        // The boar runs ahead of Freyr, still on the player's half.
        if (row && row->isFreyr()) addPreviewUnit(row->summon_wave_id, true, extra.at + Vec2{40, -10}, 0.6f);
    }
    if (lineUp->enemy_08_id > 0) {
        addPreviewUnit(lineUp->enemy_08_id, false, {mirrored(extra.at.x), extra.at.y}, 0.6f);
        const CharacterTemplate* row = tables().findCharacterTemplate(lineUp->enemy_08_id);
        if (row && row->isFreyr()) addPreviewUnit(row->summon_wave_id, false, {mirrored(extra.at.x) + 45, 45}, 0.45f);
    }

    for (int unitClass = 7; unitClass >= 1; --unitClass) {
        const int count = lineUp->slots[unitClass].player_num;
        // The temple's row only says how many units of a class fight; which one is shown comes
        // from the player's own selection. A class without a selected unit, or with a count of 0,
        // leaves its slot empty.
        const ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        const CharacterTemplate* row = unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
        if (count <= 0 || !row) continue;
        const PreviewSlot& slot = m_previewSlots[unitClass];
        addPreviewUnit(unit->m_templateId, true, slot.at, slot.scale);
        const float height = m_previewUnits.empty() ? 0 : m_previewUnits.back()->getHeight();
        Node* badge = getUnitInfoLayer(unit->m_level, row->tier, count, unit->m_transcendenceLevel);
        m_unitLayer->addChild(badge, 2);
        // The badge is raised by the height as drawn: a unit 50 high in a slot scaled to 0.7 gets
        // it 35 points above the slot.
        badge->setPosition(slot.at + Vec2{-10, height * slot.scale});
    }
    for (int enemySlot = 7; enemySlot >= 1; --enemySlot) {
        const TempleTemplate::Slot& enemy = lineUp->slots[enemySlot];
        const CharacterTemplate* row = tables().findCharacterTemplate(enemy.enemy_id);
        // Unlike the player's side, the enemy's id, level and number all come from the temple's
        // row; an unset id or number leaves the slot empty.
        if (enemy.enemy_id <= 0 || enemy.enemy_num <= 0 || !row) continue;
        const PreviewSlot& slot = m_previewSlots[enemySlot];
        const Vec2 at{mirrored(slot.at.x), slot.at.y};
        addPreviewUnit(enemy.enemy_id, false, at, slot.scale);
        const float height = m_previewUnits.empty() ? 0 : m_previewUnits.back()->getHeight();
        Node* badge = getUnitInfoLayer(enemy.enemy_lv, row->tier, enemy.enemy_num);
        m_unitLayer->addChild(badge, 2);
        badge->setPosition(at + Vec2{-10, height * slot.scale});
    }
}

Node* SceneTempleLobbyNew::getUnitInfoLayer(int level, int tier, int count, int transcendence) {
    Node* badge = make<Node>();
    const Color3 tierColor = UtilGame::getTierColor(tier);
    Sprite* plate = kit::image(badge, "ui_nonpack/unit_lvl_s_bg.png", Vec2{});
    plate->setColor(tierColor);
    kit::label(badge, fmt::format("{}", level), {.size = 7, .color = tierColor});
    kit::label(badge, fmt::format("x{}", count), {.at = {10, 0}, .size = 7, .anchor = anchor::kLeft, .outline = true});
    // A transcended unit shows one star picture for its transcendence in place of the row of tier
    // stars.
    if (transcendence > 0) {
        kit::image(badge, UtilGame::getTranscendenceStarIconSpriteName(transcendence),
                   {.at = {2.4f, 8}, .scale = 0.8f});
        return badge;
    }
    // Centres the stars, 4.8 apart, on the badge. Tier 3 starts at -4.8 and gives -4.8, 0 and 4.8;
    // tier 4 starts at 2.4 - 9.6 = -7.2 and ends at 7.2. The whole-number division of the tier is
    // what makes both cases work.
    const float first = (tier % 2 == 1 ? 0 : 2.4f) - static_cast<float>(tier / 2) * 4.8f;
    for (int star = 0; star < tier; ++star) {
        kit::image(badge, UtilGame::getTierStarSpriteName(tier),
                   {.at = {first + 4.8f * static_cast<float>(star), 8}, .scale = 0.8f});
    }
    return badge;
}

Node* SceneTempleLobbyNew::getUnitInfoLayer(int level, int tier, int count) {
    // Enemies come this way: without transcendence they show the stars of their tier.
    return getUnitInfoLayer(level, tier, count, 0);
}

// The pieces the floor can give

void SceneTempleLobbyNew::removeGetReward() {
    for (kit::Button* item : m_rewardItems) item->removeFromParent();
    m_rewardItems.clear();
    // Has to be emptied with the icons, or the next refresh would take the same items for
    // duplicates and leave them out.
    m_shownRewardIds.clear();
}

void SceneTempleLobbyNew::refreshGetReward() {
    removeGetReward();
    const StageTemplate* stage = floorStage();
    if (!stage || !m_rewardLayer) return;
    for (int entry = 0; entry < stage->display_gacha_count; ++entry) {
        // The entries have consecutive ids starting at the stage's first one; an id without a row,
        // or one whose item is missing, is passed over.
        const GachaTemplate* gacha = tables().findGachaTemplate(stage->display_gacha_id + entry);
        const ItemTemplate* item = gacha ? tables().findItemTemplate(gacha->template_id) : nullptr;
        if (!item || item->type != kPieceType || item->class_ != kPieceClass) continue;
        // Several entries can give the same item, and insert reports false for a repeat, so each
        // item gets one icon.
        if (!m_shownRewardIds.insert(item->id).second) continue;
        // Icons run leftwards from 116 to 90, 64 and so on. Counting the icons made, and not the
        // entries read, leaves no gaps for skipped ones.
        const float x = 116 - 26 * static_cast<float>(m_rewardItems.size());
        auto* icon = kit::button(m_rewardLayer,
                                 {.image = "ui_nonpack/item_slot_bg.png", .overlay = "ui_nonpack/item_slot_tap.png"},
                                 Vec2{x, 218}, {});
        icon->setScale(0.58f);
        // Carries the item's id, so that the icon can be matched to its item later.
        icon->setTag(item->id);
        icon->setSound(SoundId::None);
        icon->setPassesTouchesOn(true);  // The screen shows the tooltip of a held icon.
        kit::overlay(icon, kit::uiFile(item->icon));
        m_rewardItems.push_back(icon);
    }
}
