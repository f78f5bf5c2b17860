/*
 * Lists the player's daily missions or achievements, depending on the popup type it was opened as,
 * and claims their rewards. The window starts with an empty list: the first PopupOpened asks the
 * server for the missions, and MissionList then builds the cells from the achievement manager.
 * Cells carry what later steps need in their names and tags, which the touch code and the claim
 * read back. A tap on a ready reward is checked for state and room before the request goes out,
 * and AcquireClosed asks for the list again.
 */
#include "popups/stages/PopupAchievementWindow.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/MissionTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"

using namespace engine;

namespace {

// One class serves both popup types; initWindow tells them apart by m_type.
const PopupRow<PopupAchievementWindow> kMissionRow{PopupType::Mission};
const PopupRow<PopupAchievementWindow> kAchievementRow{PopupType::Achievement};

constexpr int kFirstTitle = 61005;  // Plus the list type.
constexpr TextId kDailyHint{52213};
constexpr TextId kClaimTag{56015};

constexpr int kHintTag = 101;
constexpr int kMenuTag = 200;
// Above the scroll view, which is added at 1, so the shade lies over the cells.
constexpr int kMaskZ = 3;
// Height taken from the top of the daily list to leave room for the hint.
constexpr int kDailyHeader = 18;

constexpr float kListWidth = 445;
constexpr float kListHeight = 262;
constexpr float kCellHeight = 55;
constexpr int kReceivedOpacity = 76;
constexpr int kClaimTagOpacity = 220;
constexpr Color3 kHintColor{178, 157, 144};

// The reward types of a goal's row
constexpr int kUnitReward = 11;
constexpr int kItemReward = 16;

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Shared by the code that names the cells and the code that looks them up. 7 gives "Menu07"; from
// 100 on the name just grows longer and stays unique.
std::string cellName(int index) {
    return fmt::format("Menu{:02}", index);
}

}  // namespace

void PopupAchievementWindow::initWindow() {
    m_outsideTouch = false;
    PopupBaseWindow::initWindow();
    m_enable = true;
    m_listedOnce = false;
    // The list type and the header offset come before the three steps below, which choose the
    // title, the icon and the height of the view by them. The steps depend on each other too: the
    // scroll view is added to the frame, and the category needs both.
    m_listType = m_type == PopupType::Mission ? EMissionType::Daily : EMissionType::Achievement;
    m_headerOffset = m_listType == EMissionType::Daily ? kDailyHeader : 0;
    __InitMainWindow();
    __InitScrollContainer();
    __SelectCategory(m_listType);
}

void PopupAchievementWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    // The view is made late in initWindow, so it may not be there yet when this is called.
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

void PopupAchievementWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_scrollView) m_scrollView->setTouchEnabled(true);
}

void PopupAchievementWindow::__InitMainWindow() {
    const bool daily = m_listType == EMissionType::Daily;
    m_frame = kit::image(this, "ui_nonpack/common_popupmenu_bg.png", Vec2{});
    kit::image(m_frame, daily ? "ui_nonpack/mission_title_icon.png" : "ui_nonpack/achievement_title_icon.png",
               Vec2{29, 298});
    kit::label(m_frame, TextId{kFirstTitle + static_cast<int>(m_listType)},
               {.at = {53, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::Button* close = kit::button(m_frame, kit::kCloseButton, {452, 298}, [this](kit::Button*) { _onClose(); });
    close->setSound(SoundId::None);  // Played only when it closes.

    Label* hint =
        kit::label(m_frame, kDailyHint, {.at = {22, 262}, .size = 8, .color = kHintColor, .anchor = anchor::kLeft});
    // The hint is made for both lists; __SelectCategory finds it by this tag and hides it for
    // achievements.
    hint->setTag(kHintTag);
    kit::image(m_frame, "ui_nonpack/common_popupmenu_list_maskshade.png", {.at = {237, 14}, .z = kMaskZ});
}

void PopupAchievementWindow::__InitScrollContainer() {
    m_container = make<Node>();
    m_container->setContentSize({kListWidth, kListHeight});
    // The view sits at {15, 10} in the frame, and onTouchesBegan takes this position off again to
    // get from the frame to the list.
    m_scrollView = m_frame->addChild(make<ScrollView>(Size{kListWidth, kListHeight}, m_container), 1);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(15, 10);
}

void PopupAchievementWindow::__SelectCategory(EMissionType type) {
    m_container->removeAllChildren();
    if (Node* hint = m_frame->getChildByTag(kHintTag)) hint->setVisible(type == EMissionType::Daily);
    // The lower edge stays put, so the offset is cut from the top. For daily missions the view
    // ends at 10 + 262 - 18 = 254, below the hint at 262; without the cut it would reach 272 and
    // cover it.
    const Size size{kListWidth, kListHeight - static_cast<float>(m_headerOffset)};
    m_scrollView->setViewSize(size);
    m_scrollView->setContainerSize(size);
    m_scrollView->setContentOffset({0, 0});
}

void PopupAchievementWindow::__RefreshList() {
    m_container->removeAllChildren();
    const std::vector<MissionSet> missions =
        AchievementManager::sharedAchievementManager()->getMissionVector(m_listType);
    // Two counts: n is the number of missions and sets the height, made is the number of cells and
    // sets place and name. Names thus run without gaps past a skipped mission, as the loop in
    // onTouchesBegan requires.
    const int n = static_cast<int>(missions.size());
    int made = 0;
    for (const MissionSet& mission : missions) {
        Node* cell = __CreateItem(mission);
        if (!cell) continue;
        cell->setAnchorPoint({0.5f, 1});
        // Anchored by the middle of its top edge, and y grows upwards: with 10 missions the first
        // cell hangs from 550, the second from 495.
        cell->setPosition(kListWidth / 2, static_cast<float>(n - made) * kCellHeight);
        cell->setName(cellName(made));
        m_container->addChild(cell);
        ++made;
    }
    const float visibleHeight = m_scrollView->getViewSize().height;
    m_scrollView->setContainerSize({kListWidth, static_cast<float>(n) * kCellHeight});
    // Brings the top of the list to the top of the view, so the container must have its new size
    // by now. Ten daily missions give 244 - 550 = -306; two give 244 - 110 = 134, which lifts the
    // short list up.
    m_scrollView->setContentOffset({0, visibleHeight - m_scrollView->getContainerSize().height});
}

Node* PopupAchievementWindow::__CreateItem(const MissionSet& mission) {
    const MissionTemplate* row = tables().findMissionTemplatebyType(m_listType, mission.m_id);
    // A locked mission, or one without a row, gets no cell; __RefreshList skips the null.
    if (mission.m_state == EMissionState::Locked || !row) return nullptr;

    Sprite* cell = kit::sprite("ui_nonpack/common_popupmenu_list_general_b.png");
    // The item's id, which onTouchesBegan hands to the tooltip. The mission's id is on the reward
    // button instead.
    cell->setTag(row->reward1_item);
    kit::image(cell, "ui_nonpack/achievement_mission_iconframe.png", Vec2{30, 29});
    kit::image(cell, kit::uiFile(row->icon_img), Vec2{30, 29});
    kit::label(cell, row->text_id1, {.at = {68, 41}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(cell, row->text_id2, {.at = {68, 13}, .size = 9, .anchor = anchor::kLeft});

    kit::gauge(cell, "ui_nonpack/achievement_gaugebar_bg.png", "ui_nonpack/achievement_gaugebar_bar.png", {220, 27})
        ->setRatio(mission.m_progress);
    const std::string counts =
        fmt::format("{}/{}", UtilString::getLongNumberString(static_cast<unsigned>(std::max(mission.m_current, 0))),
                    UtilString::getLongNumberString(static_cast<unsigned>(std::max(mission.m_goal, 0))));
    kit::label(cell, counts, {.at = {220, 27}, .size = 8, .outline = true});

    Node* menu = kit::group(cell);
    menu->setTag(kMenuTag);
    // With no picture for the reward the cell is still made, just without a button.
    if (kit::Button* reward = makeRewardSprite(row->reward1_item, row->reward1_item_count, mission.m_state)) {
        menu->addChild(reward);
        reward->setPosition(412, 29);
        reward->setName("reward");
        reward->setTag(mission.m_id);
    }
    return cell;
}

kit::Button* PopupAchievementWindow::makeRewardSprite(int item, int count, EMissionState state) {
    // A button needs a picture for each of its two faces, and a node can have only one parent, so
    // the sprite is built twice.
    Node* normal = getRewardSprite(item, count, state);
    Node* selected = getRewardSprite(item, count, state);
    if (!normal || !selected) return nullptr;
    kit::overlay(selected, "ui_nonpack/item_slot_tap.png", 10);
    // Lets the tint below reach the icon's children as well as the icon itself.
    selected->setCascadeColorEnabled(true);
    selected->setColor(palette::kPressed);
    auto* button = make<kit::Button>(normal, selected, [this](kit::Button* tapped) { _onReward(tapped); });
    // Held in progress, it shows its tooltip; the popup's own touch handler needs to hear of it.
    button->setPassesTouchesOn(true);
    // _onReward plays the click itself, once it has accepted the tap.
    button->setSound(SoundId::None);
    return button;
}

// Draws the reward by state: a plain slot in progress, a button with a claim tag when ready, a
// faded slot with a tick once received. Any other state gives null, which leaves the cell without
// a button.
Node* PopupAchievementWindow::getRewardSprite(int item, int count, EMissionState state) {
    switch (state) {
        case EMissionState::InProgress:
            return TeamUIManager::getRewardItemSprite(item, count, EItemBackgroundType::Slot, false);
        case EMissionState::Ready: {
            Node* icon = TeamUIManager::getRewardItemSprite(item, count, EItemBackgroundType::Button, false);
            if (!icon) return nullptr;
            Sprite* tag =
                kit::image(icon, "ui_nonpack/common_texttag_bg.png", {.at = {icon->getContentWidth() / 2, 45}, .z = 5});
            tag->setOpacity(kClaimTagOpacity);
            kit::label(tag, kClaimTag, {.at = tag->getContentCenter(), .size = 8});
            return icon;
        }
        case EMissionState::Rewarded: {
            Node* icon = TeamUIManager::getRewardItemSprite(item, count, EItemBackgroundType::Slot, false);
            if (!icon) return nullptr;
            for (Node* child : icon->getChildren()) {
                // The background keeps its full opacity, and the tick is added after the loop so
                // that it is not faded either.
                if (child->getName() != "bg") child->setOpacity(kReceivedOpacity);
            }
            kit::image(icon, "ui_nonpack/common_rewardcomplete_icon.png",
                       {.at = {icon->getContentWidth() / 2 - 8, icon->getContentHeight() / 2 + 8}, .z = 5});
            return icon;
        }
        default: return nullptr;
    }
}

void PopupAchievementWindow::_onReward(kit::Button* button) {
    // Cells scrolled out above the view can still lie under a finger; a touch that began up there
    // must not claim anything.
    if (!isEnable() || m_outsideTouch) return;
    kit::playClick();
    const int id = button->getTag();
    // Asks the manager again instead of relying on how the cell was drawn, since the state may
    // have changed after that. A reward not ready gives the click and nothing more.
    if (AchievementManager::sharedAchievementManager()->GetMissionState(m_listType, id) != EMissionState::Ready) return;
    if (__IsEnoughSlot(id)) NetworkManager::sharedNetworkManager()->requestMissionReward(id);
}

// Tells whether the reward can be stored. An item without a row is refused, one that takes no slot
// passes without a look at the room, and a type that is neither item nor unit passes as well.
bool PopupAchievementWindow::__IsEnoughSlot(int missionId) const {
    const MissionTemplate* row = tables().findMissionTemplatebyType(m_listType, missionId);
    if (!row) return false;
    const int count = row->reward1_item_count;
    switch (row->reward1_type) {
        case kItemReward:
            if (!tables().findItemTemplate(row->reward1_item)) return false;
            return !kit::takesItemSlot(row->reward1_item) || kit::checkRoomForItems(count);
        case kUnitReward: return kit::checkRoomForUnits(count);
        default: return true;
    }
}

// Tells whether the point, given in the container's coordinates, lies on the reward of a mission
// still in progress. Those are the ones with a tooltip; a ready reward is there to be claimed.
bool PopupAchievementWindow::__GetTouchedItem(int index, Vec2 point) const {
    const Node* cell = m_container->getChildByName(cellName(index));
    if (!cell || !cell->getBoundingBox().contains(point)) return false;
    // The position is the middle of the cell's top edge; taking off half the width and the full
    // height gives its lower left corner, from which the reward's box is measured. For a cell 440
    // by 52 at {222.5, 550} the corner is {2.5, 498}, so {415, 527} becomes {412.5, 29}, right on
    // the reward.
    const Vec2 inCell =
        point - (cell->getPosition() - Vec2{cell->getAnchorPointInPoints().x, cell->getContentHeight()});
    const Node* menu = cell->getChildByTag(kMenuTag);
    const Node* reward = menu ? menu->getChildByName("reward") : nullptr;
    if (!reward) return false;
    const EMissionState state =
        AchievementManager::sharedAchievementManager()->GetMissionState(m_listType, reward->getTag());
    return state == EMissionState::InProgress && reward->getBoundingBox().contains(inCell);
}

void PopupAchievementWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!isEnable() || touches.empty()) return;
    // Cleared at the start of each touch, so that one begun above the list does not block the next
    // tap.
    m_outsideTouch = false;
    const Vec2 location = touches.front().location;
    // From the window to the frame, then to the view; taking off the content offset below leads on
    // to the list. With an offset of -306, a touch 200 above the view's lower edge is at 506 in
    // the list.
    const Vec2 inView = m_frame->convertToNodeSpace(location) - m_scrollView->getPosition();
    if (inView.y > m_scrollView->getViewSize().height) {
        m_outsideTouch = true;
        return;
    }
    const Vec2 inList = inView - m_scrollView->getContentOffset();
    for (int index = 0; index < m_container->getChildrenCount(); ++index) {
        if (!__GetTouchedItem(index, inList)) continue;
        const Node* cell = m_container->getChildByName(cellName(index));
        SceneManager::sharedSceneManager()->ShowToolTip(cell->getTag(), location);
        return;
    }
}

void PopupAchievementWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // Runs without asking whether the window is enabled or a tooltip is up, so none stays behind
    // if the window was disabled during the touch.
    SceneManager::sharedSceneManager()->hideToolTip();
}

// MissionList rebuilds the cells and lowers the busy flag; a refused or cancelled prompt just
// lowers it, so that _onClose works again.
void PopupAchievementWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::MissionList:
            __RefreshList();
            team().setNetworkUse(false);
            break;
        case RefreshCode::ConfirmRefused:
        case RefreshCode::QuestionCancelled: team().setNetworkUse(false); break;
        case RefreshCode::PopupOpened:
            // PopupOpened asks for the list once in the window's life, while the closing of the
            // reward's popup does so every time, to show the claimed state.
            if (m_listedOnce) break;
            m_listedOnce = true;
            [[fallthrough]];
        case RefreshCode::AcquireClosed: NetworkManager::sharedNetworkManager()->requestMissionList(m_listType); break;
        default: break;
    }
}

void PopupAchievementWindow::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) _onClose();
}

void PopupAchievementWindow::_onClose() {
    // The close button and the Back key both end up here, so neither can close the window while it
    // is disabled or a request is under way.
    if (!isEnable() || team().isNetworkUse()) return;
    kit::playClick();
    setDeleted(true);
}
