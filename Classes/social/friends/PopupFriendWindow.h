// The friends popup. Its first tab lists the player's friends, by name or by last login, each with a gift of friend
// points, a visit, a friendly match and deletion; its second tab answers the requests received, recommends players and
// finds one by name. Tapping a player opens the community box on them.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "social/friends/FriendData.h"
#include "ui/PopupBaseWindow.h"

class VHEditBox;

namespace engine {
class Label;
class NineSlice;
}  // namespace engine
namespace kit {
class Button;
class ScrollList;
class TabRow;
}  // namespace kit

// Each list row's callbacks hold an index into the vector behind that list, not a copy of the
// player. After a vector changes, its list has to be filled again before the next tap, or a row
// would act on a different player than the one it shows.
class PopupFriendWindow : public PopupBaseWindow {
public:
    enum class Tab { GameFriends = 0, Follow = 1 };
    enum class Sort { ByName = 0, ByConnectTime = 1 };

    PopupFriendWindow() = default;
    ~PopupFriendWindow() override;

    void initWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void disableWindow() override;
    void enableWindow() override;
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    /// The back key closes the popup as its close button does.
    void onKeyReleased(engine::KeyCode key) override;

    /// Whether `a` goes before `b` in the list by name: bytes compared as signed, ASCII capitals folded, a prefix
    /// first.
    static bool compareByName(const FriendData* a, const FriendData* b);
    /// The latest login first.
    static bool compareByConnectTime(const FriendData* a, const FriendData* b);
    /// "Last login 3h ago", or empty for a time that is not past.
    static std::string getTimeString(double time, bool withPrefix);

private:
    // The frame
    void initLayer();
    void removeLayer();
    void refreshLayer();
    void initBG();
    void initFriendPoint();
    void refreshFriendPoint();
    void initTapMenu();
    void initTapGameFriend();
    void initTapFollowFriend();
    void initCloseButton();
    void initBadge();
    void updateBadgeRequestFriend();
    void selectTap(Tab tab, bool firstOpening);
    void refreshTapMenu();
    void onTapGameFriend();
    void onTapFollowFriend();
    void onClose();
    void updateFingerRig();
    void clearGameFriendData();
    void setEnableMenuTap(bool enabled);
    void setEnableMenuClose(bool enabled);

    // The game friends tab
    void initGameFriendContents();
    void initTapSort();
    void selectSortTap(Sort sort);
    void refreshSort(Sort sort);
    void sortingListByName();
    void sortingListByConnectTime();
    void onSortByName();
    void onSortByConnectTime();
    void initGameFriendScrollView();
    void responseFriendList(const Json::Value& data);
    void setFriendPresentData(const Json::Value& data);
    void setFriendData(const Json::Value& data);
    bool isFriendPresentData(const std::string& uuid) const;
    int getFriendPresentCount() const { return static_cast<int>(m_presentFriends.size()); }
    void initGameFriendText();
    void refreshGameFriendText();
    void setGameFriendList();
    void refreshGameFriendList();
    void addFriendRow(engine::Node* cell, int index);
    bool checkTouchRectGameFriendList() const;
    void onGameFriendVisit(int index);
    void onGameFriendMatch(int index);
    void onGameFriendDelete(int index);
    void onOKDeleteGameFriend();
    void onGameFriendPresent(kit::Button* button, int index);
    void responseDeleteGameFriend(const Json::Value& data);
    void responseSendPresentFriend(const Json::Value& data);
    // The follow tab calls it for requests and recommendations alike, with m_touchedRow as the
    // index, and rebuilds the matching list straight afterwards.
    void deleteFriendDataAtIndex(std::vector<FriendData>& list, int index);
    void setEnableMenuSortTap(bool enabled);
    void setEnableMenuGameFriendContents(bool enabled);

    // The follow tab
    void initFollowFriendContents();
    void initInviteFriendScrollView();
    void initRecommendFriendScrollview();
    void requestFollowFriendList();
    void addLoadingbarFollowFriendTap();
    void removeLoadingbarFollowFriendTap();
    void responseInviteFriendList(const Json::Value& data);
    void setInviteFriendData(const Json::Value& data);
    void initFollowFriendText();
    void refreshFollowFriendText();
    void setInviteFriendList();
    void refreshInviteFriendList();
    void addInviteRow(engine::Node* cell, int index);
    bool checkTouchRectInviteFriendList() const;
    void onRefuseFriend(int index);
    void onAcceptFriend(int index);
    void onInviteFriendList(int index);
    void responseInviteFriendResult(const Json::Value& data);
    void responseRecommendFriendList(const Json::Value& data);
    void setRecommendFriendData(const Json::Value& data);
    void setRecommendFriendList();
    void refreshRecommendFriendList();
    void addRecommendRow(engine::Node* cell, int index);
    bool checkTouchRectRecommendFriendList() const;
    void onRequestFriend(int index);
    void onRecommendFriendList(int index);
    // Takes no data: the entry to remove is found through m_touchedRow, noted when the invitation
    // was sent.
    void responseFriendInvite();
    void onSearchFriend();
    void responseSearchFriendList(const Json::Value& data);
    void setEnableMenuFollowFriendContents(bool enabled);
    void openCommunityBox(const FriendData& player);

    // Guards work that belongs to one tab: a search answer, for example, is dropped unless the
    // follow tab is current.
    bool isTabCurrent(Tab tab) const { return m_currentTab == tab; }

    std::vector<FriendData> m_friends;
    // Entry i is row i of m_inviteList. Its size also gives the count label and the friend badge
    // their number.
    std::vector<FriendData> m_inviteFriends;
    // Holds either the server's recommendations, without those who are already friends, or the
    // single player found by a search. Both are shown in m_recommendList.
    std::vector<FriendData> m_recommendFriends;
    std::vector<std::string> m_presentFriends;

    Tab m_currentTab = Tab::GameFriends;
    Sort m_currentSort = Sort::ByName;
    int m_presentCount = 0;
    // Index of the last row acted on, -1 before the first. The follow tab's two lists share it, so
    // it has meaning only together with the list that was tapped. The answer to a reply or an
    // invitation uses it to pick the entry to delete.
    int m_touchedRow = -1;
    std::string m_deleteFriendId;
    // Kept apart from m_inviteFriends because the entry is deleted from there before the id is
    // given to FriendManager.
    std::string m_acceptFriendId;
    // Row handlers test this point, in window coordinates, against their list's rectangle, and the
    // community box is given it as the touch position.
    engine::Vec2 m_touchBegan{};
    // Set by a row's accept button and used up by the handler of the row around it, so that
    // accepting does not also open the community box. m_refusePressed does the same for refusing,
    // and m_requestPressed for the recommendation rows.
    bool m_acceptPressed = false;
    bool m_refusePressed = false;
    bool m_requestPressed = false;
    // Set when a search result replaces the recommendations. The next answered invitation clears
    // it and asks for recommendations again.
    bool m_searchResultShown = false;

    engine::Node* m_background = nullptr;
    // Parent of the follow tab's lists, labels, search controls and spinner, whose positions are
    // in its coordinates.
    engine::Node* m_layer = nullptr;
    engine::Label* m_friendPoint = nullptr;
    kit::TabRow* m_tabs = nullptr;
    engine::NineSlice* m_badge = nullptr;
    kit::Button* m_close = nullptr;

    // Game friends
    std::vector<kit::Button*> m_sortButtons;
    kit::ScrollList* m_friendList = nullptr;
    engine::Label* m_friendCount = nullptr;
    engine::Label* m_presentLeft = nullptr;

    // Follow
    kit::ScrollList* m_inviteList = nullptr;
    kit::ScrollList* m_recommendList = nullptr;
    // A child of the request list's container, so it goes when that list is removed, and the
    // pointer has to be cleared at the same time.
    engine::Node* m_inviteHighlight = nullptr;
    // Also the mark that the captions and search controls exist: while it is set,
    // initFollowFriendText only refreshes the count.
    engine::Label* m_inviteCount = nullptr;
    // Null until the first list of requests has been answered, as is m_searchButton.
    VHEditBox* m_searchBox = nullptr;
    kit::Button* m_searchButton = nullptr;
    // Non-null exactly while the follow tab waits under its cover; it keeps a second spinner from
    // being added.
    engine::Node* m_spinner = nullptr;
    engine::Node* m_spinnerCover = nullptr;
};
