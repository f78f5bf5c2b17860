/*
 * Runs a popup of five tabs of which one layer is visible at a time. Opening it picks the starting
 * tab, builds the frame, shows that tab's layer and then draws the tab row. Layers are built on
 * first showing and kept, so switching back only changes visibility. Each frame, update drives the
 * shown tab, while refreshPopup redraws layers when replies arrive, whichever tab is in front. The
 * network flag in TeamUIManager is shared state: while it is set, taps are refused.
 */
#include "popups/rewards/PopupIntegratedRewardWindow.h"

#include <fmt/format.h>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/text/Label.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/vocabulary/Command.h"
#include "net/commands/ReplyNotifications.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupIntegratedRewardWindow> kRow{PopupType::IntegratedReward};

constexpr TextId kFirstTabCaption{720000318};  // Plus the tab.
constexpr TextId kJewellerLocked{611040202};
constexpr TextId kRichKingLocked{611040302};

constexpr int kRewardButtonGroup = 2;
constexpr int kRewardButton = 4;

constexpr float kTabStep = 60;
constexpr int kArrowZ = 1;
// The badges sit one step above the tab menu, so rebuilding the tab buttons never covers them.
constexpr int kTabMenuZ = 10;
constexpr int kBadgeZ = 11;
constexpr int kReceivedDimmer = 150;

IntegratedRewardDataManager& rewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

// Tab numbers double as IntegratedRewardType values, and tab - 1 is the index into m_tabLayers and
// m_badges. The enum and the tab order must therefore change together.
bool isOpen(int tab) {
    return rewards().getIntegratedRewardOpenInfo(static_cast<IntegratedRewardType>(tab));
}

}  // namespace

PopupIntegratedRewardWindow::~PopupIntegratedRewardWindow() {
    // The refusal handlers set in initWindow capture this popup, so they must not outlive it.
    notifications::removeAll(this);
}

void PopupIntegratedRewardWindow::initWindow() {
    PopupBaseWindow::initWindow();
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kRewardButtonGroup, kRewardButton,
                                                                ContentsButtonState::Open);
    SceneManager::sharedSceneManager()->UpdateSideButtonState(kRewardButtonGroup, kRewardButton);
    m_enable = true;
    m_winSize = Director::get().getWinSize();
    // The clamp keeps tab - 1 inside the arrays: a stored 0 becomes tab 1, and a 7 becomes tab 5.
    m_tab = std::clamp(PopupManager::sharedPopupManager()->getIntegratedRewardWindowTap(), 1, kTabCount);
    // Done before markTabs, which picks its pictures from the open states.
    rewards().setIntegratedRewardOpenInfo();
    // The order matters: initFrame needs m_winSize and creates m_mainLayer and m_tabMenu, which
    // showTab and markTabs then fill.
    initFrame();
    showTab(m_tab);
    markTabs();
    // Whatever was refused, the tabs go back to what the server last said.
    onRefusal(this, {Command::LevelUpReward, Command::LevelUpRewardList}, [this] {
        // The container is null until the level-up tab has been built; a refusal before that has
        // no cards to restore.
        if (m_levelUpContainer) onLevelUpRefused();
    });
    onRefusal(this, Command::JewellerReward, [this] {
        if (m_diamondLayer) onDiamondRefused();
    });
    onRefusal(this, {Command::RichKingRewardInfo, Command::RichKingReward}, [this] {
        // Without a play in progress there is no wheel to stop, so a refused information request
        // changes nothing here.
        if (m_richKingPlaying) onRichKingRefused();
    });
}

bool PopupIntegratedRewardWindow::IsEnoughSlot(int n) const {
    return kit::checkRoomForItems(n);
}

Label* PopupIntegratedRewardWindow::addTitle(Node* layer, const kit::Text& title, TextId note,
                                             Label** noteLabel) const {
    const float left = m_winSize.width / 2 - 230;
    Label* heading =
        kit::label(layer, title, {.at = {left, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    // The note starts 8 past the measured end of the heading, so the heading has to exist first. A
    // heading 100 wide puts the note 108 to the right of the heading's left edge.
    Label* small = kit::label(layer, note,
                              {.at = {left + heading->getContentWidth() + 8, 298}, .size = 9, .anchor = anchor::kLeft});
    if (noteLabel) *noteLabel = small;
    return heading;
}

void PopupIntegratedRewardWindow::blinkForever(Node* node) {
    constexpr float kHalfBlink = 0.5f;
    // Starting at zero makes the first fade-in visible as one; a full blink then takes one second.
    node->setOpacity(0);
    node->runAction(act::repeatForever(act::sequence(act::fadeIn(kHalfBlink), act::fadeOut(kHalfBlink))));
}

bool PopupIntegratedRewardWindow::acceptsTaps() const {
    // The flag also stops the Back key and the tooltips, since both ask this method. A reply that
    // ends a request has to clear it, or the popup stays unresponsive.
    return PopupBaseWindow::acceptsTaps() && !team().isNetworkUse();
}

void PopupIntegratedRewardWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupIntegratedRewardWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

// The frame

void PopupIntegratedRewardWindow::initFrame() {
    m_mainLayer = kit::screenGroup(this);
    const float w = m_winSize.width;
    kit::button(m_mainLayer, kit::kCloseButton, {w / 2 + 215, 298}, [this] { onClose(); });

    kit::button(m_mainLayer, {.image = "ui_nonpack/spin_left_normal.png", .overlay = "ui_nonpack/spin_left_over.png"},
                {w / 2 - 218, 30}, [this] { onArrow(-1); })
        ->setZOrder(kArrowZ);
    kit::button(m_mainLayer, {.image = "ui_nonpack/spin_right_normal.png", .overlay = "ui_nonpack/spin_right_over.png"},
                {w / 2 + 218, 30}, [this] { onArrow(1); })
        ->setZOrder(kArrowZ);

    // The tab buttons get a group of their own so that markTabs can empty it without losing the
    // arrows, the close button or the badges.
    m_tabMenu = kit::group(m_mainLayer, {}, kTabMenuZ);
    for (int tab = 1; tab <= kTabCount; ++tab) {
        // Same spacing as in markTabs, and the two must stay in step. At a width of 480 the tabs
        // stand at 120, 180, 240, 300 and 360, centred on the screen.
        const float x = w / 2 - 120 + kTabStep * (tab - 1);
        NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Receivable, 0);
        if (!badge) continue;
        badge->setPosition({x + 17, 47});
        m_mainLayer->addChild(badge, kBadgeZ, fmt::format("badge{}", tab));
        m_badges[tab - 1] = badge;
    }
    // The badges are made with a count of 0, so their real state is set before the first frame.
    updateBadges();
}

// Rebuilds the whole row, so it has to run after m_tab is set. The row does not follow later
// changes of the open states until it is called again.
void PopupIntegratedRewardWindow::markTabs() {
    m_tabMenu->removeAllChildren();
    for (int tab = 1; tab <= kTabCount; ++tab) {
        const Vec2 at{m_winSize.width / 2 - 120 + kTabStep * (tab - 1), 30};
        const bool open = isOpen(tab);
        Node* item = nullptr;
        // The current tab is a plain image without a handler, so tapping it does nothing. A locked
        // tab stays a button, because onTab has to answer the tap with a message.
        if (tab == m_tab) {
            item = kit::image(m_tabMenu, fmt::format("ui_nonpack/totalreward_menu_{:02}_tap.png", tab), at);
        } else {
            const std::string image =
                fmt::format("ui_nonpack/totalreward_menu_{:02}_{}.png", tab, open ? "normal" : "locked");
            item = kit::button(m_tabMenu, {.image = image}, at, [this, tab] { onTab(tab); });
        }
        item->setTag(tab);
        auto* plate =
            kit::image(item, "ui_nonpack/common_texttag_bg.png", {.at = {item->getContentWidth() / 2, 6}, .z = 3});
        // Tab 1 takes text 720000319 and tab 5 takes 720000323.
        kit::label(plate, TextId{static_cast<int>(kFirstTabCaption) + tab},
                   {.at = plate->getContentCenter(),
                    .size = 9,
                    .color = open ? palette::kWhite : palette::kGrey,
                    .fit = plate->getContentWidth() - 2});
        if (tab == static_cast<int>(IntegratedRewardType::LevelUp)) {
            kit::label(item, std::to_string(GameDataManager::sharedGameDataManager()->getLevel()),
                       {.at = item->getContentCenter(), .size = 18, .color = palette::kGold, .z = 2});
        }
    }
}

void PopupIntegratedRewardWindow::showTab(int tab) {
    m_tab = tab;
    for (Node* layer : m_tabLayers) {
        if (layer) layer->setVisible(false);
    }
    // A reference to the array slot, so that the newly built layer is stored there and found again
    // next time.
    Node*& layer = m_tabLayers[tab - 1];
    if (!layer) layer = buildLayer(tab);
    layer->setVisible(true);
}

Node* PopupIntegratedRewardWindow::buildLayer(int tab) {
    // The layer enters m_tabLayers only after its init method has returned, so that method must
    // work on the node it is given.
    Node* layer = kit::group(m_mainLayer);
    switch (static_cast<IntegratedRewardType>(tab)) {
        case IntegratedRewardType::Attendance: initAttendance(layer); break;
        case IntegratedRewardType::LevelUp: initLevelUp(layer); break;
        case IntegratedRewardType::IdunTree: initLayerTree(layer); break;
        case IntegratedRewardType::Diamond: initLayerDiamond(layer); break;
        case IntegratedRewardType::RichKing: initLayerRichKing(layer); break;
        case IntegratedRewardType::None: break;
    }
    return layer;
}

void PopupIntegratedRewardWindow::onTab(int tab) {
    // Only the jeweller and the rich king are refused while closed; another closed tab falls
    // through and is shown.
    if (!isOpen(tab)) {
        if (tab == static_cast<int>(IntegratedRewardType::Diamond)) return kit::showMessage(kJewellerLocked);
        if (tab == static_cast<int>(IntegratedRewardType::RichKing)) return kit::showMessage(kRichKingLocked);
    }
    showTab(tab);
    markTabs();
}

// Steps to the nearest open tab in the given direction, wrapping at both ends, and stays put if
// the other four are closed.
void PopupIntegratedRewardWindow::onArrow(int step) {
    int tab = m_tab;
    for (int tried = 1; tried < kTabCount; ++tried) {
        // Adding kTabCount keeps the left side of % from going negative. From tab 1 with step -1:
        // (0 - 1 + 5) % 5 + 1 = 5; from tab 5 with step 1: (4 + 1 + 5) % 5 + 1 = 1.
        tab = (tab - 1 + step + kTabCount) % kTabCount + 1;
        if (isOpen(tab)) {
            showTab(tab);
            markTabs();
            return;
        }
    }
}

void PopupIntegratedRewardWindow::onClose() {
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game)
        SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::IntegratedRewardClosed);
    if (rewards().getAttendance() == 1) rewards().setAttendance(0);
    // The tooltip is shown through SceneManager, so it is taken down there as well.
    SceneManager::sharedSceneManager()->hideToolTip();
    setDeleted(true);
}

void PopupIntegratedRewardWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !acceptsTaps()) return;
    // No button is involved in the Back key, so the click is played by hand.
    kit::playClick();
    onClose();
}

void PopupIntegratedRewardWindow::updateBadges() {
    for (int tab = 1; tab <= kTabCount; ++tab) {
        TeamUIManager::updateBadgeSpritebyCount(
            m_badges[tab - 1], rewards().IsIntergatedReward(static_cast<IntegratedRewardType>(tab)) ? 1 : 0);
    }
}

void PopupIntegratedRewardWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Ticked before the badges and the tab are updated, so both see this frame's state.
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() != SceneType::MainLobbyVillage) rewards().update(dt);
    updateBadges();
    // Hidden tabs get no call. The receive effects, for one, advance only while the level-up tab
    // is shown.
    switch (static_cast<IntegratedRewardType>(m_tab)) {
        case IntegratedRewardType::LevelUp: updateReceiveEffects(dt); break;
        case IntegratedRewardType::IdunTree: updateTree(dt); break;
        case IntegratedRewardType::Diamond: updateDiamond(dt); break;
        case IntegratedRewardType::RichKing: updateRichKing(dt); break;
        default: break;
    }
}

void PopupIntegratedRewardWindow::refreshPopup(RefreshCode code, RefreshData*) {
    // A reply may concern a tab that was never opened; it has nothing to redraw, as its first
    // showing builds it.
    const auto built = [this](IntegratedRewardType type) { return m_tabLayers[static_cast<int>(type) - 1] != nullptr; };
    switch (code) {
        case RefreshCode::AcquireClosed:
            // The flag is released here only if the jeweller is the shown tab. The JewellerReward
            // case below starts the box opening and leaves the flag alone.
            if (m_tab != static_cast<int>(IntegratedRewardType::Diamond)) break;
            if (built(IntegratedRewardType::Diamond)) refreshDiamond();
            team().setNetworkUse(false);
            break;
        case RefreshCode::AttendanceInfo:
            if (built(IntegratedRewardType::Attendance)) drawAttendanceDays();
            break;
        case RefreshCode::LevelUpRewardList:
            if (m_levelUpContainer && isEnable()) buildLevelUpList();
            // Cleared even when the list was not rebuilt, so that taps come back in either case.
            // The tree case does the same.
            team().setNetworkUse(false);
            break;
        case RefreshCode::IdunTreeInfo:
            if (m_treeRows) refreshTree();
            team().setNetworkUse(false);
            break;
        case RefreshCode::JewellerReward:
            if (built(IntegratedRewardType::Diamond)) runDiamondBoxOpen();
            break;
        case RefreshCode::JewellerInfo:
            if (built(IntegratedRewardType::Diamond)) refreshDiamond();
            break;
        case RefreshCode::RichKingInfo:
            if (built(IntegratedRewardType::RichKing)) setRichKingRewardItem();
            break;
        case RefreshCode::RichKingReward:
            if (built(IntegratedRewardType::RichKing)) setRichKingSelectedItem();
            break;
        default: break;
    }
}

void PopupIntegratedRewardWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!acceptsTaps() || touches.empty()) return;
    const Vec2 at = touches.front().location;
    int templateId = 0;
    // Returns the tag of the first highlighted button, which createRewardItemMenu set to the
    // item's template id, or 0 if none is held.
    const auto held = [](const std::vector<kit::Button*>& icons) {
        const auto found = std::ranges::find_if(icons, &kit::Button::isHighlighted);
        return found == icons.end() ? 0 : (*found)->getTag();
    };
    // Attendance and the rich king find the item from the touch point, the other two from their
    // lists of buttons. The jeweller has no tooltips, so its id stays 0 and nothing is shown.
    switch (static_cast<IntegratedRewardType>(m_tab)) {
        case IntegratedRewardType::Attendance: templateId = attendanceRewardAt(at); break;
        case IntegratedRewardType::LevelUp: templateId = held(m_levelUpTooltips); break;
        case IntegratedRewardType::IdunTree: templateId = held(m_treeTooltips); break;
        case IntegratedRewardType::RichKing: templateId = richKingSlotAt(at); break;
        default: break;
    }
    if (templateId > 0) SceneManager::sharedSceneManager()->ShowToolTip(templateId, at);
}

void PopupIntegratedRewardWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    if (m_tab != static_cast<int>(IntegratedRewardType::Diamond)) SceneManager::sharedSceneManager()->hideToolTip();
}

kit::Button* PopupIntegratedRewardWindow::createRewardItemMenu(Node* parent, int templateId, int count, float scale,
                                                               Look look, std::vector<kit::Button*>* tooltips) {
    // Made without a position or an action: the caller places it, and a tap only serves the
    // tooltip.
    auto* item = kit::button(
        parent, {.image = "ui_nonpack/item_slot_bg.png", .overlay = "ui_nonpack/item_slot_tap.png"}, {}, {});
    item->setSound(SoundId::None);
    item->setPassesTouchesOn(true);
    item->setScale(scale);
    item->setTag(templateId);
    // Without an icon the slot is still returned, just empty.
    if (Node* icon = TeamUIManager::getRewardItemSprite(templateId, count, EItemBackgroundType::None, false)) {
        icon->setPosition(item->getContentCenter());
        item->addChild(icon, 1);
    }
    if (look == Look::Received) {
        // The item stays in sight under the dimmer.
        kit::image(item, "ui_nonpack/item_slot_disable.png", {.at = item->getContentCenter(), .scale = 0.9f, .z = 2})
            ->setOpacity(kReceivedDimmer);
    } else if (look == Look::Focused) {
        kit::image(item, "ui_nonpack/item_slot_focusing.png", {.at = item->getContentCenter(), .z = 2});
    }
    // The list holds plain pointers that the next touch reads, so it must be emptied whenever its
    // buttons are removed.
    if (tooltips) tooltips->push_back(item);
    return item;
}

void PopupIntegratedRewardWindow::createReceiveEffect(Node* node) {
    RigSkeletonData* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(
        "rig/richking_001.skel", "effect/richking_001.plist");
    RigAniNode* effect = RigAniNode::create(data, "unlock", false);
    if (!effect) return;
    effect->setSkin("001_01");
    effect->setPosition(node->getContentCenter());
    // Below the node's other children, so the effect does not cover them.
    node->addChild(effect, -1);
    // The counted reference keeps the effect valid for updateReceiveEffects even if its card is
    // removed first.
    m_receiveEffects.emplace_back(effect);
}
