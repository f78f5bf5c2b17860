// The follow tab: the friend requests received, the players recommended, and the search by name.
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/FriendManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "foundation/VHLoadingBar.h"
#include "foundation/vocabulary/Command.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "social/OtherUserCommunityManager.h"
#include "social/friends/PopupFriendWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

constexpr TextId kRecommended{81104};
constexpr TextId kRequestsCaption{51021};
// Formatted with one number, the count of requests held.
constexpr TextId kRequestCount{51005};
constexpr TextId kSearchPlaceholder{51026};
constexpr TextId kSearch{51038};
constexpr TextId kRefuse{8842};
constexpr TextId kAccept{8843};
constexpr TextId kAsk{51015};
constexpr TextId kAccepted{51070};
constexpr TextId kRefused{51071};
constexpr TextId kOwnName{51027};
constexpr TextId kNoSpaces{51045};
constexpr TextId kNobodyFound{51028};

// Tells PopupManager which kind of friend list is being asked for. It is a separate numbering from
// Tab, where Follow is 1.
constexpr int kFollowKind = 2;
// Limits what can be typed into the search box. Names drawn in the rows have limits of their own,
// 12 for requests and 10 for recommendations.
constexpr int kLongestName = 10;
constexpr float kInviteRowHeight = 45;
constexpr float kRecommendRowHeight = 42;
// The request list is built at {-10, 20, 255, 210} in m_layer; this is the same area 75 points
// further right, in window coordinates. kRecommendRect stands in the same relation to {260, 20,
// 165, 180}. If a list is moved or resized, its rectangle here has to follow, or taps are accepted
// and ignored in the wrong places.
constexpr Rect kInviteRect{65, 20, 255, 210};
constexpr Rect kRecommendRect{335, 20, 165, 180};
// The cover lies at this depth, above the search box at 2, and the spinner one step higher so that
// it stays visible.
constexpr int kSpinnerZ = 50;

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

/// The lists' rectangles are given for a window 568 points wide, and move with the popup's centre.
Rect onScreen(const Rect& rect) {
    // Half of the extra width goes to each side: in a window 668 wide the shift is 50, and the
    // request list's left edge moves from 65 to 115. At 568 nothing moves.
    const float shift = (Director::get().getWinSize().width - 568) / 2;
    return {rect.x + shift, rect.y, rect.width, rect.height};
}

}  // namespace

// Builds both lists empty and then asks for their contents. The request count, its caption and the
// search controls are added only when the first answer arrives.
void PopupFriendWindow::initFollowFriendContents() {
    kit::nineSlice(m_layer, "ui_nonpack/common_area_bg_sp9_bg.png", {263, 220},
                   {.at = {-14, 235}, .anchor = anchor::kTopLeft});
    auto* plate = kit::image(m_layer, "friends_recommendfriend_bg.png", {342, 123});
    // Centred on the plate: at the left, where the list begins, a long caption would stand over the edge.
    kit::label(plate, kRecommended,
               {.at = {plate->getContentWidth() / 2, 204}, .size = 14, .color = palette::kDarkBrown, .fit = 150});
    initInviteFriendScrollView();
    initRecommendFriendScrollview();
    requestFollowFriendList();
    // An answer to a request that is refused or comes unread may or may not have made the friend: the list is asked
    // for again, so that it shows what the server holds.
    onRefusal(this, Command::FriendResponse, [this] { requestFollowFriendList(); });
}

// Starts two requests in a row under one spinner. The friend list's answer goes to
// responseInviteFriendList, which asks for the recommendations; their answer goes to
// responseRecommendFriendList, which takes the spinner away.
void PopupFriendWindow::requestFollowFriendList() {
    addLoadingbarFollowFriendTap();
    PopupManager::sharedPopupManager()->setRequestFriendListType(kFollowKind);
    network().requestFriendList();
}

// Replaces the list with an empty one; setInviteFriendList fills it.
void PopupFriendWindow::initInviteFriendScrollView() {
    if (m_inviteList) m_inviteList->removeFromParent();
    m_inviteList = kit::list(m_layer, {-10, 20, 255, 210}, {.cell = {255, kInviteRowHeight}});
    // The old highlight was inside the list just removed, so the pointer must not outlive it. The
    // first row of the next fill makes a new one.
    m_inviteHighlight = nullptr;
    // A press left over from the old rows would otherwise swallow the first tap on a new row.
    m_acceptPressed = false;
    m_refusePressed = false;
}

void PopupFriendWindow::initRecommendFriendScrollview() {
    if (m_recommendList) m_recommendList->removeFromParent();
    m_recommendList = kit::list(m_layer, {260, 20, 165, 180}, {.cell = {165, kRecommendRowHeight}});
    // As with the requests, a press on an old row's button must not cancel a tap on a new row.
    m_requestPressed = false;
}

void PopupFriendWindow::addLoadingbarFollowFriendTap() {
    // The list can be asked for again while a wait is still showing, as after a refused reply; the
    // spinner already there then serves both.
    if (m_spinner) return;
    m_spinner = kit::image(m_layer, "title/common_loading_symbol.png", {.at = {344, 130}, .z = kSpinnerZ + 1});
    // Half a turn each second, until the node is removed.
    m_spinner->runAction(act::repeatForever(act::rotateBy(1, 180)));
    m_spinnerCover = m_layer->addChild(VHLoadingBar::getCoverLayer(false), kSpinnerZ);
    // Puts the cover's origin at the window's origin wherever m_layer stands, so the popup's own
    // offset does not shift it.
    m_spinnerCover->setPosition(m_layer->convertToNodeSpace({0, 0}));
    // A refused or lost friend list or recommendation brings no refresh code: the tab must not stay covered.
    onRefusal(this, {Command::FriendList, Command::FriendRecommend}, [this] { removeLoadingbarFollowFriendTap(); });
}

// May be called when no wait is showing. Clearing both pointers is what lets the next wait build
// its spinner again.
void PopupFriendWindow::removeLoadingbarFollowFriendTap() {
    if (m_spinner) m_spinner->removeFromParent();
    if (m_spinnerCover) m_spinnerCover->removeFromParent();
    m_spinner = nullptr;
    m_spinnerCover = nullptr;
}

// Requests received

void PopupFriendWindow::responseInviteFriendList(const Json::Value& data) {
    // Without the requests the second request is never sent, so the wait has to end here. The
    // entries already held stay as they are.
    if (data.isNull() || !UtilJson::has(data, "invite_friends")) return removeLoadingbarFollowFriendTap();
    // The kind set by requestFollowFriendList has served its purpose once its answer is here.
    PopupManager::sharedPopupManager()->setRequestFriendListType(0);
    // setInviteFriendData appends, so without this a second reading would list everyone twice.
    m_inviteFriends.clear();
    setInviteFriendData(data);
    initFollowFriendText();
    // Afresh: a list read again may hold fewer rows, or none.
    refreshInviteFriendList();
    // The spinner stays up until this second answer arrives.
    network().requestFriendListRecommend();
}

void PopupFriendWindow::setInviteFriendData(const Json::Value& data) {
    // Null entries are skipped, so a row's index may differ from the entry's place in the answer.
    for (const Json::Value& entry : UtilJson::asArray(data, "invite_friends")) {
        if (!entry.isNull()) m_inviteFriends.push_back(FriendData::fromJson(entry));
    }
}

void PopupFriendWindow::initFollowFriendText() {
    // Later answers come through here too: without this return each would add another caption,
    // search box and button on top of the first.
    if (m_inviteCount) return refreshFollowFriendText();
    kit::label(m_layer, kRequestsCaption, {.at = {27, 254}, .size = 12});
    m_inviteCount = kit::label(m_layer, "", {.at = {105, 254}, .size = 12, .color = palette::kGold});
    refreshFollowFriendText();

    m_searchBox = m_layer->addChild(VHEditBox::create(), 2);
    m_searchBox->initEditBox("ui_nonpack/friends_search_textfield_bg.png",
                             {.size = {115, 26},
                              .fontSize = 9,
                              .placeholder = formatText(kSearchPlaceholder),
                              .maxLength = kLongestName,
                              .position = {308, 254}});
    m_searchButton =
        kit::button(m_layer, kit::kSmallButton.captioned(14), kSearch, {400, 254}, [this] { onSearchFriend(); });
}

void PopupFriendWindow::refreshFollowFriendText() {
    // An answered reply refreshes the count as well as a newly read list, so the label always
    // shows the size of the vector at that moment.
    if (m_inviteCount) m_inviteCount->setText(formatText(kRequestCount, static_cast<int>(m_inviteFriends.size())));
}

void PopupFriendWindow::setInviteFriendList() {
    const int count = static_cast<int>(m_inviteFriends.size());
    // The badge is updated before the return below, so that it also drops to 0 when the last
    // request is gone.
    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Friend, count);
    SceneManager::sharedSceneManager()->UpdateBadge();
    // With no requests the list is not touched, so any old rows would stay;
    // refreshInviteFriendList therefore builds a new list first.
    if (count == 0 || !m_inviteList) return;
    m_inviteList->fill(count, [this](Node* cell, int index) { addInviteRow(cell, index); });
    m_inviteList->scrollToCell(0);
}

// Used whenever m_inviteFriends has changed. The order matters: the new, empty list is what shows
// when there is nothing left to fill in.
void PopupFriendWindow::refreshInviteFriendList() {
    initInviteFriendScrollView();
    setInviteFriendList();
}

// The whole row is a button, with the refuse and accept buttons as its children. All three capture
// only the index and look the player up when pressed.
void PopupFriendWindow::addInviteRow(Node* cell, int index) {
    const FriendData& player = m_inviteFriends.at(index);
    auto* row = kit::faceButton(cell, kit::sprite("friends_requestfriend_list_bg.png"),
                                kit::sprite("friends_requestfriend_list_bg.png"), {},
                                [this, index] { onInviteFriendList(index); });
    row->setAnchorPoint(anchor::kTopLeft);
    // The anchor is the top left corner, so a y of one row height puts the row's top at the top of
    // its cell.
    row->setPosition(-2, kInviteRowHeight);
    row->setSound(SoundId::None);
    row->setTag(index);
    if (index == 0) {
        // One highlight for the list, moved to the row tapped.
        m_inviteHighlight = kit::image(m_inviteList->getContainer(), "friends_requestfriend_list_tap.png",
                                       {.anchor = anchor::kTopLeft, .z = 5});
        m_inviteHighlight->setVisible(false);
    }
    kit::playerPortrait(row, player.level, {20, 21});
    kit::label(row, UtilString::getStringLimit(player.name, 12),
               {.at = {42, 27}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 76});
    kit::label(row, getTimeString(player.lastLoginTime, true),
               {.at = {42, 13}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kLeft});
    kit::image(row, "ui_nonpack/common_pc_moremenu.png", {122, 27});
    kit::image(row, "ui_nonpack/guild_list_line.png", {138, 21});
    kit::button(row, kit::kSmallRefuseButton, kRefuse, {169, 21}, [this, index] {
        onRefuseFriend(index);
    })->setTag(index);
    kit::button(row, kit::kSmallConfirmButton, kAccept, {226, 21}, [this, index] {
        onAcceptFriend(index);
    })->setTag(index);
}

bool PopupFriendWindow::checkTouchRectInviteFriendList() const {
    // Tests m_touchBegan, not the row's own position, so a press on the part of a row outside the
    // list's window is ignored.
    return onScreen(kInviteRect).contains(m_touchBegan);
}

void PopupFriendWindow::onRefuseFriend(int index) {
    // Set before the checks, so that the row's own handler stands down for this press even when no
    // reply is sent.
    m_refusePressed = true;
    if (!checkTouchRectInviteFriendList() || index >= static_cast<int>(m_inviteFriends.size())) return;
    // The entry stays in the list until responseInviteFriendResult removes the one at this index.
    m_touchedRow = index;
    network().requestFriendReply(m_inviteFriends[index].uuid, "N");
}

void PopupFriendWindow::onAcceptFriend(int index) {
    m_acceptPressed = true;
    if (!checkTouchRectInviteFriendList() || index >= static_cast<int>(m_inviteFriends.size())) return;
    m_touchedRow = index;
    // Needed when the answer comes: by then the entry is deleted before its id is used.
    m_acceptFriendId = m_inviteFriends[index].uuid;
    network().requestFriendReply(m_acceptFriendId, "Y");
}

void PopupFriendWindow::onInviteFriendList(int index) {
    // One of the row's buttons was pressed: use up the flags and leave the community box closed.
    // This relies on the button's handler running before the row's.
    if (m_acceptPressed || m_refusePressed) {
        m_acceptPressed = false;
        m_refusePressed = false;
        if (m_inviteHighlight) m_inviteHighlight->setVisible(false);
        return;
    }
    if (!checkTouchRectInviteFriendList() || index >= static_cast<int>(m_inviteFriends.size())) return;
    m_touchedRow = index;
    if (m_inviteHighlight) {
        const float count = static_cast<float>(m_inviteFriends.size());
        // Heights in the container count up from the bottom while indexes count down from the top.
        // With 3 requests, row 0 has its top at 135 and row 1 at 135 - 45 = 90. The -2 matches the
        // rows' own offset.
        m_inviteHighlight->setPosition(-2, kInviteRowHeight * count - kInviteRowHeight * static_cast<float>(index));
        m_inviteHighlight->setVisible(true);
    }
    openCommunityBox(m_inviteFriends[index]);
}

// Shared by both lists. The player and the touch position are handed over before the box is
// enabled, so that it opens on the right one.
void PopupFriendWindow::openCommunityBox(const FriendData& player) {
    community().setTouchUserInfo(player.uuid, player.name, player.stage);
    community().setPopupTouchPos(m_touchBegan, PopupType::Friend);
    community().enablePopup(false);
}

// Runs for both replies. The entry goes first, then the count, the rows and, through
// setInviteFriendList, the badge are brought in line with the shorter vector.
void PopupFriendWindow::responseInviteFriendResult(const Json::Value& data) {
    deleteFriendDataAtIndex(m_inviteFriends, m_touchedRow);
    refreshFollowFriendText();
    refreshInviteFriendList();
    // Only "Y" adds the friend to FriendManager; any other value is reported to the player as a
    // refusal.
    if (UtilJson::asString(data, "response") == "Y") {
        FriendManager::sharedFriendManager()->addFriend(m_acceptFriendId);
        m_acceptFriendId.clear();
        SceneManager::sharedSceneManager()->showSystemMessage(formatText(kAccepted), 0);
    } else {
        SceneManager::sharedSceneManager()->showSystemMessage(formatText(kRefused), 0);
    }
}

// Recommendations

void PopupFriendWindow::responseRecommendFriendList(const Json::Value& data) {
    // Comes before the data is checked, so that an answer without recommendations also ends the
    // wait.
    removeLoadingbarFollowFriendTap();
    if (data.isNull() || !UtilJson::has(data, "recommend")) return;
    m_recommendFriends.clear();
    setRecommendFriendData(data);
    setRecommendFriendList();
    setVisibleFingerRig(true);
}

void PopupFriendWindow::setRecommendFriendData(const Json::Value& data) {
    const FriendManager& friends = *FriendManager::sharedFriendManager();
    for (const Json::Value& entry : UtilJson::asArray(data, "recommend")) {
        if (entry.isNull()) continue;
        FriendData record = FriendData::fromJson(entry);
        // Players who are already friends are left out, so there may be fewer rows than entries
        // received. The id is tested before the record is moved into the vector, since a moved
        // record can no longer be relied on.
        if (!friends.isMyFriend(record.uuid)) m_recommendFriends.push_back(std::move(record));
    }
}

void PopupFriendWindow::setRecommendFriendList() {
    // An empty vector leaves the list as it is; a caller that needs the old rows gone has to go
    // through refreshRecommendFriendList.
    if (m_recommendFriends.empty() || !m_recommendList) return;
    m_recommendList->fill(static_cast<int>(m_recommendFriends.size()),
                          [this](Node* cell, int index) { addRecommendRow(cell, index); });
    m_recommendList->scrollToCell(0);
}

// Rebuilding first matters when the last entry has been removed: setRecommendFriendList then does
// nothing, and the new list stands empty.
void PopupFriendWindow::refreshRecommendFriendList() {
    initRecommendFriendScrollview();
    setRecommendFriendList();
}

// Built like a request row, a button with a smaller one inside it, but with a single action:
// asking the player to be a friend.
void PopupFriendWindow::addRecommendRow(Node* cell, int index) {
    const FriendData& player = m_recommendFriends.at(index);
    auto* row = kit::faceButton(cell, kit::sprite("friends_recommendfriend_list_bg.png"),
                                kit::sprite("friends_recommendfriend_list_bg.png"), {},
                                [this, index] { onRecommendFriendList(index); });
    row->setAnchorPoint(anchor::kTopLeft);
    row->setPosition(-2, kRecommendRowHeight);
    row->setSound(SoundId::None);
    row->setTag(index);
    kit::playerPortrait(row, player.level, {20, 21});
    kit::label(row, UtilString::getStringLimit(player.name, 10),
               {.at = {38, 27}, .size = 11, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 62});
    kit::label(row, getTimeString(player.lastLoginTime, true),
               {.at = {38, 14}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 84});
    kit::image(row, "ui_nonpack/common_pc_moremenu.png", {104, 27});
    kit::button(row, kit::kSmallButton, kAsk, {139, 21}, [this, index] { onRequestFriend(index); })->setTag(index);
}

bool PopupFriendWindow::checkTouchRectRecommendFriendList() const {
    return onScreen(kRecommendRect).contains(m_touchBegan);
}

void PopupFriendWindow::onRequestFriend(int index) {
    log("[PopupFriendWindow::onRequestFriend] {}", index);
    // Set even if the checks below stop the request, so that the row around the button does not
    // open the community box.
    m_requestPressed = true;
    if (!checkTouchRectRecommendFriendList() || index >= static_cast<int>(m_recommendFriends.size())) return;
    // responseFriendInvite removes the entry at this index.
    m_touchedRow = index;
    network().requestFriendInvite(m_recommendFriends[index].uuid);
}

void PopupFriendWindow::onRecommendFriendList(int index) {
    // The invitation button has already handled this press; the flag is used up so that the next
    // tap on the row works normally.
    if (m_requestPressed) {
        m_requestPressed = false;
        return;
    }
    if (!checkTouchRectRecommendFriendList() || index >= static_cast<int>(m_recommendFriends.size())) return;
    m_touchedRow = index;
    openCommunityBox(m_recommendFriends[index]);
}

// After an invitation from 5 recommendations, 4 rows remain and nothing more is asked. After one
// from a search, the only row is gone, so the recommendations are requested to fill the list
// again, this time without a spinner.
void PopupFriendWindow::responseFriendInvite() {
    deleteFriendDataAtIndex(m_recommendFriends, m_touchedRow);
    refreshRecommendFriendList();
    if (!m_searchResultShown) return;
    m_searchResultShown = false;
    network().requestFriendListRecommend();
}

// Search

void PopupFriendWindow::onSearchFriend() {
    log("[PopupFriendWindow::onSearchFriend]");
    if (!m_searchBox) return;
    // Done before the text is checked, so the community box closes even when no search follows.
    community().disablePopup();
    const std::string text = m_searchBox->getText();
    // An empty box is passed over without a message.
    if (text.empty()) return;
    // An exact comparison: the player's own name typed with different capitals is not caught here.
    if (text == GameDataManager::sharedGameDataManager()->getName()) return kit::showMessage(kOwnName);
    // A space anywhere counts, also at the ends: "Ann " is turned down, not trimmed.
    if (text.find(' ') != std::string::npos) return kit::showMessage(kNoSpaces);
    network().requestFriendListSearch(text);
}

void PopupFriendWindow::responseSearchFriendList(const Json::Value& data) {
    // A search has no wait indicator: the player may have gone to the other tab before its answer came.
    if (!isTabCurrent(Tab::Follow)) return;
    const Json::Value& found = UtilJson::member(data, "search");
    // A missing or null "search" member means that nobody has the name. The rows already shown are
    // left in place.
    if (!found.isObject()) return kit::showMessage(kNobodyFound);
    m_recommendFriends.clear();
    m_recommendFriends.push_back(FriendData::fromJson(found));
    // The list is rebuilt, not just filled, so the rows of the earlier recommendations give way to
    // the one player found.
    refreshRecommendFriendList();
    m_searchResultShown = true;
}

void PopupFriendWindow::setEnableMenuFollowFriendContents(bool enabled) {
    // The search controls belong to the follow tab and are left alone while the other one is
    // current.
    if (!isTabCurrent(Tab::Follow)) return;
    // The rows, their buttons and the lists follow the popup's enabled state by themselves.
    if (m_searchBox) m_searchBox->setKeyboardEnable(enabled);
    if (m_searchButton) m_searchButton->setEnabled(enabled);
}
