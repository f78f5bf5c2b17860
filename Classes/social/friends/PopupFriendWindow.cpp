// The popup's frame and its game friends tab.
#include "social/friends/PopupFriendWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/FriendManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

const PopupRow<PopupFriendWindow> kRow{PopupType::Friend};

constexpr std::array kSheets{"ui/ui_friend.plist", "ui/ui_guild.plist"};
// The width the friend point text is fitted into, in refreshFriendPoint.
constexpr float kFriendPointWidth = 30;

constexpr TextId kGameFriendsTab{51002};
constexpr TextId kFollowTab{51003};
constexpr TextId kFriendsCaption{51019};
constexpr TextId kFriendCount{51020};
constexpr TextId kGiftsCaption{51006};
constexpr TextId kGiftsLeft{51007};
constexpr TextId kLastLogin{51008};
constexpr TextId kAgo{51009};
constexpr TextId kDays{8029};
constexpr TextId kHours{51042};
constexpr TextId kMinutes{8027};
constexpr TextId kNoGiftsLeft{51022};
constexpr TextId kAskDelete{51052};
constexpr TextId kByName{58504};
constexpr TextId kByLogin{58506};
constexpr TextId kMatch{5066};

constexpr int kPresentItem = 430100101;  // Only logged.
// Noted as the running request's list type before the friends are asked for, and set back to 0
// once their reply is in.
constexpr int kGameFriendsKind = 1;
constexpr int kFindFriendsShortcut = 13;
// Also the y of a row's background, which hangs by its top left corner from the top of its cell.
constexpr float kRowHeight = 45;
constexpr Size kFriendView{434, 212};
constexpr int kDimmed = 70;

constexpr kit::TabLook kTabLook{.image = kit::kWindowTab.image,
                                .overlay = kit::kWindowTab.overlay,
                                .selected = kit::kWindowTab.selected,
                                .captionColor = palette::kGold,
                                .selectedColor = palette::kDarkBrown};

PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

int giftLimit() {
    return globals().m_maxFriendPresent;
}

}  // namespace

PopupFriendWindow::~PopupFriendWindow() {
    // Gives back the sheets that initWindow added, one removal for each addition.
    for (const char* sheet : kSheets) SpriteFrameCache::get().removeSheet(sheet);
}

// Opening

void PopupFriendWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    // Loaded before the widgets are built, since those take their pictures by name.
    for (const char* sheet : kSheets) SpriteFrameCache::get().addSheet(sheet);
    initLayer();
    initBG();
    initFriendPoint();
    initTapMenu();
    initCloseButton();
    initBadge();
    // The remembered tab is forced into the two that exist, so a stored 5 opens tab 1 and a
    // negative value tab 0.
    m_currentTab = Tab{std::clamp(popups().getFriendWindowTap(), 0, 1)};
    selectTap(m_currentTab, true);
    // No sort button exists yet, so this only sets m_currentSort; initGameFriendContents calls it
    // again once the buttons are there to show it.
    selectSortTap(Sort::ByName);
    if (isTabCurrent(Tab::GameFriends)) {
        initGameFriendContents();
    } else {
        initFollowFriendContents();
    }
    popups().setFriendWindowTap(static_cast<int>(m_currentTab));
    updateFingerRig();
}

void PopupFriendWindow::initLayer() {
    // Holds what belongs to the current tab, apart from the background with its tabs, badge and
    // close button, so that a change of tab can drop it in one go.
    m_layer = kit::group(this, {-209, -160}, 1);
}

// Removing the layer takes its children along, so the pointers to them are cleared here too. Other
// methods test these pointers to learn whether a widget exists: one left set would be used after
// its node is gone. A new widget kept in a member and placed in the layer needs its line here.
void PopupFriendWindow::removeLayer() {
    if (m_layer) m_layer->removeFromParent();
    m_layer = nullptr;
    m_sortButtons.clear();
    m_friendList = nullptr;
    m_friendCount = nullptr;
    m_presentLeft = nullptr;
    m_inviteList = nullptr;
    m_recommendList = nullptr;
    m_inviteHighlight = nullptr;
    m_inviteCount = nullptr;
    m_searchBox = nullptr;
    m_searchButton = nullptr;
    m_spinner = nullptr;
    m_spinnerCover = nullptr;
}

void PopupFriendWindow::refreshLayer() {
    removeLayer();
    initLayer();
}

void PopupFriendWindow::initBG() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(m_background, "friends_title_icon.png", {29, 298});
    auto* plate = kit::image(this, "friends_fp_bg.png", {.at = {-187, -133}, .z = 2});
    // initFriendPoint finds the plate by this name, so initBG has to run before it.
    plate->setName("friendPointPlate");
}

void PopupFriendWindow::initFriendPoint() {
    auto* plate = getChildByName("friendPointPlate");
    auto* bar = kit::image(plate, "ui_nonpack/common_header_rsc_bg_120px.png", {38, 14});
    kit::image(bar, ResourceManager::getSmallResourceIconName(ResourceType::FriendPoint), {9, 11});
    m_friendPoint = kit::label(bar, "", {.at = {36, 11}, .size = 9, .anchor = anchor::kLeft});
    refreshFriendPoint();
}

void PopupFriendWindow::refreshFriendPoint() {
    if (!m_friendPoint) return;
    const ResourceManager& resources = *ResourceManager::getInstance();
    // An amount of four figures and its cap would otherwise run past the plate's end.
    kit::setFittedText(*m_friendPoint, resources.GetResourceToString(ResourceType::FriendPoint, false),
                       resources.IsNeedMaxUI(ResourceType::FriendPoint) ? 8 : 9, kFriendPointWidth);
}

void PopupFriendWindow::refreshResource() {
    refreshFriendPoint();
}

void PopupFriendWindow::initTapMenu() {
    m_tabs = m_background->addChild(
        make<kit::TabRow>([this](int tab) { tab == 0 ? onTapGameFriend() : onTapFollowFriend(); }));
    // The order of these two calls gives the tabs their indexes: the first becomes 0, which the
    // handler above takes for the game friends, and the second 1.
    initTapGameFriend();
    initTapFollowFriend();
    // The captions stand two points below their tabs' middle.
    for (int tab = 0; tab < m_tabs->getTabCount(); ++tab) {
        Label* caption = m_tabs->getTab(tab)->getCaption();
        caption->setPositionY(caption->getPositionY() - 2);
    }
}

void PopupFriendWindow::initTapGameFriend() {
    m_tabs->addTab(kTabLook, kGameFriendsTab, {197, 290});
}

void PopupFriendWindow::initTapFollowFriend() {
    m_tabs->addTab(kTabLook, kFollowTab, {277, 290});
}

void PopupFriendWindow::initCloseButton() {
    m_close = kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { onClose(); });
    m_close->setZOrder(1);
}

void PopupFriendWindow::initBadge() {
    const int waiting = NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Friend);
    m_badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, waiting);
    m_background->addChild(m_badge, 2);
    m_badge->setPosition(307, 304);
    // The badge is made even when nothing waits, so that update() has a sprite to bring up to date
    // later.
    m_badge->setVisible(waiting > 0);
}

void PopupFriendWindow::updateBadgeRequestFriend() {
    if (m_badge) TeamUIManager::updateBadgeSpritebyType(m_badge, BadgeSlot::Friend);
}

void PopupFriendWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Runs every frame, so the badge follows a request that comes in or is answered while the
    // popup is open.
    updateBadgeRequestFriend();
}

// Tabs

void PopupFriendWindow::selectTap(Tab tab, bool firstOpening) {
    // Changes the state only: the lists are emptied and the tab is marked and remembered. The
    // caller then replaces the layer and builds the tab's contents, in that order.
    log("[PopupFriendWindow::selectTap] {} {}", static_cast<int>(tab), firstOpening ? "true" : "false");
    removeFingerRig();
    clearGameFriendData();
    m_currentTab = tab;
    refreshTapMenu();
    popups().setFriendWindowTap(static_cast<int>(tab));
    m_searchResultShown = false;
    // Skipped on the first opening, when there is no earlier tab whose player popup could still be
    // open.
    if (!firstOpening) community().disablePopup();
}

void PopupFriendWindow::refreshTapMenu() {
    m_tabs->select(static_cast<int>(m_currentTab));
}

void PopupFriendWindow::clearGameFriendData() {
    m_friends.clear();
    m_inviteFriends.clear();
    m_recommendFriends.clear();
}

void PopupFriendWindow::onTapGameFriend() {
    // A tap on the open tab is ignored; it would otherwise empty the list and request it again.
    if (isTabCurrent(Tab::GameFriends)) return;
    selectTap(Tab::GameFriends, false);
    refreshLayer();
    initGameFriendContents();
}

void PopupFriendWindow::onTapFollowFriend() {
    if (isTabCurrent(Tab::Follow)) return;
    selectTap(Tab::Follow, false);
    refreshLayer();
    initFollowFriendContents();
}

void PopupFriendWindow::onClose() {
    setDeleted(true);
    // The next opening starts on the first tab again.
    popups().setFriendWindowTap(0);
    community().initValue();
}

void PopupFriendWindow::onKeyReleased(KeyCode key) {
    // The base class may close the popup on this key without going through onClose. Comparing the
    // state before and after runs the same clean-up exactly when this key did the closing, and not
    // again for a popup already closed.
    const bool open = !isDeleted();
    PopupBaseWindow::onKeyReleased(key);
    if (!open || !isDeleted()) return;
    popups().setFriendWindowTap(0);
    community().initValue();
}

void PopupFriendWindow::updateFingerRig() {
    CookieManager& cookies = *CookieManager::sharedCookieManager();
    const Vec2 point = cookies.getAdventurePoint(0);
    // A zero point means that none is stored, so there is nothing to point at.
    if (point == Vec2{}) return;
    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    if (!step || !step->m_template || step->m_template->shortcut != kFindFriendsShortcut) return;
    createFingerRig(this, point);
    // Kept hidden until the friends have arrived; responseFriendList shows it.
    setVisibleFingerRig(false);
    // The point is used once, so opening the popup again does not bring the finger back.
    cookies.resetAdventurePoint(0);
}

// Refresh codes

void PopupFriendWindow::refreshPopup(RefreshCode code, RefreshData* data) {
    // Parses only when a case calls it. Without refresh data it gives a null value, which handlers
    // such as responseFriendList and responseDeleteGameFriend take as a sign to change nothing.
    const auto parsed = [data] { return data ? UtilJson::str2json(data->m_stringValue) : Json::Value(); };
    switch (code) {
        case RefreshCode::GameFriendList: return responseFriendList(parsed());
        case RefreshCode::FollowFriendList: return responseInviteFriendList(parsed());
        case RefreshCode::FriendRecommendList: return responseRecommendFriendList(parsed());
        // Comes after onGameFriendDelete has asked the player; only now is the deletion sent.
        case RefreshCode::FriendDeleteConfirmed: return onOKDeleteGameFriend();
        case RefreshCode::FriendDeleted: return responseDeleteGameFriend(parsed());
        case RefreshCode::FriendReply: return responseInviteFriendResult(parsed());
        case RefreshCode::FriendInvited: return responseFriendInvite();
        // A reply without data still comes with its refresh data, which reads as null.
        case RefreshCode::FriendSearchList:
            if (data) responseSearchFriendList(parsed());
            return;
        case RefreshCode::FriendPresent:
            if (data) responseSendPresentFriend(parsed());
            return;
        // A visit or a match that failed without a message, whose closing would give the popup its touches back:
        // the popup gave them up for the scene that would have come.
        case RefreshCode::ArenaChallengeFailed:
            // With another popup on top this one stays disabled, so that it does not take touches
            // from beneath it.
            if (!isEnable() && popups().GetLastestPopup() == this) enableWindow();
            return;
        default: return;
    }
}

// Enabling

// The kit's tabs and buttons take no taps while the popup is disabled; these keep the order of the steps.
void PopupFriendWindow::setEnableMenuTap(bool) {}

void PopupFriendWindow::setEnableMenuClose(bool) {}

void PopupFriendWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    setEnableMenuTap(false);
    setEnableMenuClose(false);
    if (!isTabCurrent(Tab::Follow)) setEnableMenuSortTap(false);
    if (isTabCurrent(Tab::GameFriends)) setEnableMenuGameFriendContents(false);
    if (isTabCurrent(Tab::Follow)) setEnableMenuFollowFriendContents(false);
    community().disablePopup();
    // Null whenever the current tab has built no search box, as removeLayer clears it.
    if (m_searchBox) m_searchBox->setVisible(false);
}

// The counterpart of disableWindow; a step added to one needs its opposite in the other.
void PopupFriendWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    setEnableMenuTap(true);
    setEnableMenuClose(true);
    if (!isTabCurrent(Tab::Follow)) setEnableMenuSortTap(true);
    if (isTabCurrent(Tab::GameFriends)) setEnableMenuGameFriendContents(true);
    if (isTabCurrent(Tab::Follow)) setEnableMenuFollowFriendContents(true);
    community().initCommunityPopupByPopup(PopupType::Friend, 0);
    if (m_searchBox) m_searchBox->setVisible(true);
}

// Touches

void PopupFriendWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    // Kept for checkTouchRectGameFriendList, which judges a tap by where the touch began and not
    // by where it ended.
    m_touchBegan = touches.front().location;
}

void PopupFriendWindow::onTouchesMoved(const Touches&) {
    removeFingerRig();
}

void PopupFriendWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    community().disablePopup();
    SceneManager::sharedSceneManager()->hideToolTip();
}

// The game friends tab

void PopupFriendWindow::initGameFriendContents() {
    initTapSort();
    // The buttons have to exist by now, as this gives them the look of the current sort.
    selectSortTap(m_currentSort);
    kit::nineSlice(m_layer, "ui_nonpack/common_area_bg_sp9_bg.png", {442, 220},
                   {.at = {-12, 235}, .anchor = anchor::kTopLeft});
    initGameFriendScrollView();
    popups().setRequestFriendListType(kGameFriendsKind);
    // The list stays empty until the reply comes back through refreshPopup as GameFriendList.
    network().requestFriendList();
}

void PopupFriendWindow::initTapSort() {
    m_sortButtons.clear();
    const kit::ButtonLook look{.image = "ui_nonpack/friends_friend_list_sort_normal.png",
                               .overlay = "ui_nonpack/friends_friend_list_sort_tap.png"};
    const auto sortButton = [&](Vec2 at, bool mirrored, TextId caption, Vec2 captionAt, auto action) {
        // The action is captured by value, since the handler outlives this helper's parameters.
        auto* button = kit::button(m_layer, look, at, [this, action] { (this->*action)(); });
        button->setName("menuImage");
        // The disabled picture is the chosen look, as selectSortTap disables the button of the
        // current sort.
        button->setDisabledImage(kit::sprite("ui_nonpack/friends_friend_list_sort_selected.png"));
        if (mirrored) button->setScaleX(-1);
        // The caption is a child of the layer and not of the button, or the mirrored button would
        // flip its text as well.
        kit::label(m_layer, caption, {.at = captionAt, .size = 10, .color = palette::kGold, .z = 1});
        m_sortButtons.push_back(button);
    };
    // The order has to match the values of Sort, because selectSortTap compares a button's index
    // with them.
    sortButton({350, 254}, true, kByName, {353, 254}, &PopupFriendWindow::onSortByName);
    sortButton({402, 254}, false, kByLogin, {400, 254}, &PopupFriendWindow::onSortByConnectTime);
}

void PopupFriendWindow::selectSortTap(Sort sort) {
    m_currentSort = sort;
    for (std::size_t index = 0; index < m_sortButtons.size(); ++index) {
        const bool chosen = static_cast<int>(index) == static_cast<int>(sort);
        m_sortButtons[index]->setEnabled(!chosen);
        m_sortButtons[index]->setBright(!chosen);
        m_sortButtons[index]->setVisible(true);
    }
}

void PopupFriendWindow::setEnableMenuSortTap(bool) {
    // A disabled sort button shows the chosen look, so the two keep theirs; the kit takes no taps meanwhile.
}

// Reorders m_friends but draws nothing. The rows' handlers hold indexes into that list, so the
// rows have to be filled anew after it, as setGameFriendList does.
void PopupFriendWindow::refreshSort(Sort sort) {
    selectSortTap(sort);
    sort == Sort::ByName ? sortingListByName() : sortingListByConnectTime();
}

// Ignores the case of A to Z only, and at an equal start puts the shorter name first: "alice"
// comes before "Bob", and "Ann" before "anna". A null or empty name makes it return false both
// ways, which alone would not be a valid order for sorting; sortingListByName deals with empty
// names before it calls this.
bool PopupFriendWindow::compareByName(const FriendData* a, const FriendData* b) {
    if (!a || !b || a->name.empty() || b->name.empty()) return false;
    const auto folded = [](char letter) {
        // Read as signed, so the bytes of non-ASCII letters are negative and such names come
        // before those in plain ASCII: a first byte of C3 counts as -61.
        const auto byte = static_cast<signed char>(letter);
        return static_cast<int>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    };
    const std::size_t common = std::min(a->name.size(), b->name.size());
    for (std::size_t index = 0; index < common; ++index) {
        const int left = folded(a->name[index]);
        const int right = folded(b->name[index]);
        if (left != right) return left < right;
    }
    return a->name.size() < b->name.size();
}

bool PopupFriendWindow::compareByConnectTime(const FriendData* a, const FriendData* b) {
    // The latest login comes first. Equal times count as equal, and the stable sort then keeps the
    // order the friends had.
    return a && b && a->lastLoginTime > b->lastLoginTime;
}

void PopupFriendWindow::sortingListByName() {
    if (!isTabCurrent(Tab::GameFriends)) return;
    // Nameless friends go last, so that the order stays strict.
    std::ranges::stable_sort(m_friends, [](const FriendData& a, const FriendData& b) {
        // Only a named friend before a nameless one counts as less; two nameless ones are equal.
        if (a.name.empty() || b.name.empty()) return !a.name.empty() && b.name.empty();
        return compareByName(&a, &b);
    });
}

void PopupFriendWindow::sortingListByConnectTime() {
    if (!isTabCurrent(Tab::GameFriends)) return;
    std::ranges::stable_sort(m_friends,
                             [](const FriendData& a, const FriendData& b) { return compareByConnectTime(&a, &b); });
}

void PopupFriendWindow::onSortByName() {
    if (m_currentSort == Sort::ByName) return;
    refreshSort(Sort::ByName);
    if (isTabCurrent(Tab::GameFriends)) refreshGameFriendList();
    removeFingerRig();
}

void PopupFriendWindow::onSortByConnectTime() {
    if (m_currentSort == Sort::ByConnectTime) return;
    refreshSort(Sort::ByConnectTime);
    if (isTabCurrent(Tab::GameFriends)) refreshGameFriendList();
    removeFingerRig();
}

void PopupFriendWindow::initGameFriendScrollView() {
    // The old list goes together with its rows and their handlers, so none is left with an
    // outdated index.
    if (m_friendList) m_friendList->removeFromParent();
    m_friendList = kit::list(m_layer, {-8, 20, kFriendView.width, kFriendView.height}, {.cell = {434, kRowHeight}});
}

void PopupFriendWindow::responseFriendList(const Json::Value& data) {
    if (data.isNull()) return;
    // Has to come before setFriendData, which marks each friend by looking its uuid up in the
    // gifts read here.
    setFriendPresentData(data);
    popups().setRequestFriendListType(0);
    m_friends.clear();
    setFriendData(data);
    // The reply may arrive after a change to the other tab, whose layer must not receive these
    // labels and rows.
    if (isTabCurrent(Tab::GameFriends)) {
        initGameFriendText();
        setGameFriendList();
    }
    setVisibleFingerRig(true);
}

void PopupFriendWindow::setFriendPresentData(const Json::Value& data) {
    // A reply without the key keeps the gifts known so far; one with an empty list clears them.
    if (!UtilJson::has(data, "present_friends")) return;
    m_presentFriends.clear();
    for (const Json::Value& entry : UtilJson::asArray(data, "present_friends")) {
        const std::string uuid = UtilJson::asString(entry, "friend_uuid");
        if (!uuid.empty()) m_presentFriends.push_back(uuid);
    }
}

bool PopupFriendWindow::isFriendPresentData(const std::string& uuid) const {
    return std::ranges::count(m_presentFriends, uuid) > 0;
}

void PopupFriendWindow::setFriendData(const Json::Value& data) {
    if (!UtilJson::has(data, "friends")) return;
    FriendManager& friends = *FriendManager::sharedFriendManager();
    // FriendManager's own list is replaced along with the popup's, so both hold the friends of the
    // same reply.
    friends.clearFriendData();
    for (const Json::Value& entry : UtilJson::asArray(data, "friends")) {
        if (entry.isNull()) continue;
        FriendData record = FriendData::fromJson(entry);
        record.presentSent = isFriendPresentData(record.uuid);
        friends.addFriend(record.uuid);
        m_friends.push_back(std::move(record));
    }
    sortingListByName();
}

void PopupFriendWindow::initGameFriendText() {
    // The labels are made once per layer. A later reply only renews their text, while after
    // removeLayer the pointer is null and they are built again.
    if (m_friendCount) return refreshGameFriendText();
    kit::label(m_layer, kFriendsCaption, {.at = {21, 254}, .size = 11});
    m_friendCount = kit::label(m_layer, "", {.at = {75, 254}, .size = 11, .color = palette::kGold});
    kit::label(m_layer, kGiftsCaption, {.at = {245, 254}, .size = 9});
    m_presentLeft = kit::label(m_layer, "", {.at = {300, 254}, .size = 9});
    refreshGameFriendText();
}

void PopupFriendWindow::refreshGameFriendText() {
    m_presentCount = getFriendPresentCount();
    if (m_friendCount) {
        m_friendCount->setText(
            formatText(kFriendCount, static_cast<int>(m_friends.size()), globals().m_maxFriendCount));
    }
    // Shows what is left and the limit: with a limit of 10 and 3 gifts given, 7 and 10.
    if (m_presentLeft) m_presentLeft->setText(formatText(kGiftsLeft, giftLimit() - m_presentCount, giftLimit()));
}

void PopupFriendWindow::setGameFriendList() {
    // Sorted before the rows are filled, so that a cell's index is also its friend's index in
    // m_friends.
    refreshSort(m_currentSort);
    if (!m_friendList) return;
    m_friendList->fill(static_cast<int>(m_friends.size()),
                       [this](Node* cell, int index) { addFriendRow(cell, index); });
    m_friendList->scrollToCell(0);
}

void PopupFriendWindow::refreshGameFriendList() {
    initGameFriendScrollView();
    setGameFriendList();
}

void PopupFriendWindow::addFriendRow(Node* cell, int index) {
    // The reference serves only to draw the row. The handlers below capture the index instead,
    // since a change to m_friends could leave a reference dangling.
    const FriendData& player = m_friends.at(index);
    auto* row = kit::image(cell, "friends_friend_list_bg.png", {.at = {-1, kRowHeight}, .anchor = anchor::kTopLeft});
    kit::faceButton(row, kit::sprite("friends_friend_list_delete_normal.png"),
                    kit::sprite("friends_friend_list_delete_tap.png"), {22, 21},
                    [this, index] { onGameFriendDelete(index); });
    kit::playerPortrait(row, player.level, {55, 21});
    kit::label(row, player.name, {.at = {74, 27}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(row, getTimeString(player.lastLoginTime, true),
               {.at = {74, 13}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kLeft});
    kit::image(row, "ui_nonpack/guild_list_line.png", {252, 21});

    auto* visit = kit::button(row, kit::kSmallButton, {287, 21}, [this, index] { onGameFriendVisit(index); });
    kit::overlay(visit, "ui_nonpack/common_pc_moremenu_icon_visit.png", 1);

    auto* match = kit::button(row, kit::kSmallButton, {346, 21}, [this, index] { onGameFriendMatch(index); });
    const Vec2 middle = match->getContentSize().at(anchor::kCenter);
    kit::image(match, "ui_nonpack/common_pc_moremenu_icon_arena.png", {.at = middle - Vec2{10, 0}, .z = 1});
    kit::label(match, kMatch, {.at = middle + Vec2{10, 0}, .size = 11, .color = palette::kGold, .z = 1});
    const int arenaStage = globals().m_arenaOpenStage;
    // Both players must have gone beyond the opening stage: with it at 30, a highest stage of 30
    // still leaves the match locked and 31 opens it.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() <= arenaStage || player.stage <= arenaStage) {
        // Passes the button's opacity on to the icon and the caption, which would otherwise stay
        // bright.
        match->setCascadeOpacityEnabled(true);
        match->setOpacity(100);
        match->setEnabled(false);
    }

    // A gift already sent is drawn as a plain picture instead of a button, so it has no handler to
    // tap.
    if (player.presentSent) {
        auto* plate = kit::image(row, "ui_nonpack/b_small_positive_normal.png", {403, 21});
        plate->setOpacity(kDimmed);
        kit::overlay(plate, "friends_func_icon_gift.png", 1)->setOpacity(kDimmed);
    } else {
        auto* gift = kit::button(row, kit::kSmallConfirmButton, {403, 21}, {});
        // Set after the button is made, because the handler needs the button itself to dim it.
        gift->setTapHandler([this, gift, index] { onGameFriendPresent(gift, index); });
        kit::overlay(gift, "friends_func_icon_gift.png", 1)->setName("icon");
    }
}

// Tells whether the touch began inside the visible part of the list, so that a row's button
// scrolled out of view does not act. The list is taken as centred: in a window 480 wide it spans x
// from 23 to 457 and y from 20 to 232.
bool PopupFriendWindow::checkTouchRectGameFriendList() const {
    const Size window = Director::get().getWinSize();
    return Rect{(window.width - kFriendView.width) / 2, 20, kFriendView.width, kFriendView.height}.contains(
        m_touchBegan);
}

void PopupFriendWindow::setEnableMenuGameFriendContents(bool) {
    // The rows' buttons and the list follow the popup's enabled state by themselves.
}

void PopupFriendWindow::onGameFriendVisit(int index) {
    log("[PopupFriendWindow::onGameFriendVisit]");
    // The index was fixed when the row was drawn, so it is checked against the list as it is now.
    if (!checkTouchRectGameFriendList() || index >= static_cast<int>(m_friends.size())) return;
    m_touchedRow = index;
    const FriendData& player = m_friends[index];
    disableWindow();
    // The popup is reserved to open again when the visit comes back; a visit that never began must not open it over
    // the next screen.
    onRefusal(this, Command::UserVisitInfo, [this] {
        CookieManager& cookies = *CookieManager::sharedCookieManager();
        // Clears the reservation only while it is still this popup's, so one made since for
        // another popup survives.
        if (cookies.getReservePopupType() == PopupType::Friend) cookies.resetReservePopup();
        if (!isEnable() && popups().GetLastestPopup() == this) enableWindow();
    });
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::Friend);
    community().setTouchUserInfo(player.uuid, player.name, player.stage);
    network().requestUserVisitInfo(player.uuid);
}

void PopupFriendWindow::onGameFriendMatch(int index) {
    if (!checkTouchRectGameFriendList() || index >= static_cast<int>(m_friends.size())) return;
    m_touchedRow = index;
    const FriendData& player = m_friends[index];
    // A match that fails without a message comes back as ArenaChallengeFailed, where refreshPopup
    // enables the window again.
    disableWindow();
    community().setPushMatching(true);
    community().setTouchUserInfo(player.uuid, player.name, player.stage);
    network().requestArenaChallengeMatching(player.uuid);
}

void PopupFriendWindow::onGameFriendDelete(int index) {
    if (!checkTouchRectGameFriendList() || index >= static_cast<int>(m_friends.size())) return;
    m_touchedRow = index;
    // The id is kept until the player has confirmed and the reply has come, as both arrive in
    // separate calls that do not name the friend.
    m_deleteFriendId = m_friends[index].uuid;
    popups().showOkCancelPopup(PopupType::AskFriendDelete, formatText(kAskDelete));
    removeFingerRig();
}

void PopupFriendWindow::onOKDeleteGameFriend() {
    if (!m_deleteFriendId.empty()) network().requestFriendDelete(m_deleteFriendId);
}

void PopupFriendWindow::onGameFriendPresent(kit::Button* button, int index) {
    if (!checkTouchRectGameFriendList()) return;
    m_touchedRow = index;
    // m_presentCount is renewed by refreshGameFriendText, so the limit is judged by the count
    // shown last.
    if (m_presentCount >= giftLimit()) return kit::showMessage(kNoGiftsLeft);
    if (Node* icon = button->getChildByName("icon")) {
        // The plate and its icon each at the dimmed opacity: passed down from the button, the icon's would be
        // dimmed twice.
        button->getNormalImage()->setOpacity(kDimmed);
        icon->setOpacity(kDimmed);
        // Disabled at once and not when the reply comes, so a second tap cannot send the gift
        // twice.
        button->setEnabled(false);
    }
    if (index < static_cast<int>(m_friends.size()) && !m_friends[index].presentSent) {
        // A gift that was not given takes its button back.
        onRefusal(this, Command::FriendPresentSend, [this] {
            // presentSent is still false after a refusal, so the row drawn anew has a working gift
            // button.
            if (isTabCurrent(Tab::GameFriends)) refreshGameFriendList();
        });
        network().requestFriendPresent(m_friends[index].uuid, kPresentItem);
    }
}

void PopupFriendWindow::deleteFriendDataAtIndex(std::vector<FriendData>& list, int index) {
    // An index outside the list, such as -1, removes nothing.
    if (index >= 0 && index < static_cast<int>(list.size())) list.erase(list.begin() + index);
}

void PopupFriendWindow::responseDeleteGameFriend(const Json::Value& data) {
    if (data.isNull()) return;
    // The id has to be used here before the next line clears it.
    FriendManager::sharedFriendManager()->deleteFriend(m_deleteFriendId);
    m_deleteFriendId.clear();
    deleteFriendDataAtIndex(m_friends, m_touchedRow);
    refreshGameFriendText();
    // The rows are rebuilt because each one after the removed friend moves up: the handlers of row
    // 5 have to say 4 from now on.
    refreshGameFriendList();
}

void PopupFriendWindow::responseSendPresentFriend(const Json::Value& data) {
    // The rewards are taken before the checks below, so they are not lost when the player has
    // changed tabs meanwhile.
    for (const Json::Value& entry : UtilJson::asArray(data, "resources")) {
        GameDataManager::sharedGameDataManager()->ProcessAcquire(entry, true, false, nullptr);
    }
    if (!isTabCurrent(Tab::GameFriends) || m_touchedRow < 0 || m_touchedRow >= static_cast<int>(m_friends.size())) {
        return;
    }
    FriendData& player = m_friends[m_touchedRow];
    if (!isFriendPresentData(player.uuid)) m_presentFriends.push_back(player.uuid);
    // The list is not redrawn, as onGameFriendPresent has already dimmed the button; the flag
    // keeps it so in rows drawn later.
    player.presentSent = true;
    refreshGameFriendText();
    refreshFriendPoint();
}

// The time since the last login

std::string PopupFriendWindow::getTimeString(double time, bool withPrefix) {
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    // An unset time, or one ahead of the server's clock, gives an empty text instead of a wrong
    // age.
    if (now < time || time <= 0) return {};
    // Both times are in milliseconds; the division gives seconds.
    const double elapsed = (now - time) / 1000;
    if (elapsed <= 0) return {};
    const auto seconds = static_cast<long long>(elapsed);
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 86400 % 3600 / 60;
    std::string part;
    if (days >= 1) {
        part = formatText(kDays, static_cast<int>(days));
    } else if (hours >= 1) {
        part = formatText(kHours, static_cast<int>(hours));
    } else {
        // Anything under a minute is shown as one: 40 seconds would otherwise read as 0 minutes.
        part = formatText(kMinutes, static_cast<int>(std::max<long long>(minutes, 1)));
    }
    const std::string first = withPrefix ? formatText(kLastLogin) + part : part;
    return fmt::format("{} {}", first, formatText(kAgo));
}
