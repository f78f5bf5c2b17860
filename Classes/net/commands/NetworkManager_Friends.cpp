// The commands of the mailbox, of friends and of visits. Most of these replies go to the waiting popup as text.
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "social/OtherUserCommunityManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kInvitationSent{51024};

/// The inventory filled up before all the mails were claimed; what did fit has been delivered.
constexpr int kPartlyDelivered = 52;

// The lists that the friend popup asks for.
constexpr int kGameFriends = 1;
constexpr int kFollowedFriends = 2;

// Where the adventure's finger points in the friend popup.
constexpr Vec2 kFindFriendsPoint{70, 17};
constexpr Vec2 kFirstFriendPoint{70, 49};

void handToPopups(const Json::Value& reply, RefreshCode code) {
    refreshPopups(code, RefreshData(dataText(reply)));
}

void handOverWithAlarms(const Json::Value& reply, RefreshCode code) {
    if (!network().isResponseResult(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
    handToPopups(reply, code);
}

RefreshCode friendListCode() {
    switch (popups().getRequestFriendListType()) {
        case kGameFriends: return RefreshCode::GameFriendList;
        case kFollowedFriends: return RefreshCode::FollowFriendList;
        default: return RefreshCode::None;
    }
}

void guideToFriends(const Json::Value& data) {
    const bool alone = asArray(data, "friends").empty();
    cookies().setAdventurePoint(alone ? kFindFriendsPoint : kFirstFriendPoint, 0);
    popups().setFriendWindowTap(alone);
    kit::open(PopupType::Friend);
}

void responseMailList(const Json::Value& reply) {
    logNetworkCall();
    applyAlarms(dataOf(reply));
    handToPopups(reply, RefreshCode::MailList);
}

void responseMailReward(const Json::Value& reply) {
    logNetworkCall();
    const bool refused = showPlainError(reply) && errorOf(reply) != kPartlyDelivered;
    if (refused || !hasData(reply)) return notifications::post(kResponseMailReward);
    applyAlarms(dataOf(reply));
    notifications::post(kResponseMailReward, dataText(reply));
}

void responseFriendList(const Json::Value& reply) {
    if (!accept(reply)) {
        notifications::post(kResponseFriendList);
        return giveUp(reply);
    }
    applyAlarms(dataOf(reply));
    if (cookies().getAdventurePoint(0) == Vec2{}) {
        notifications::post(kResponseFriendList, dataText(reply));
        handToPopups(reply, friendListCode());
    } else if (!popups().isOpenPopup(PopupType::Friend)) {
        guideToFriends(dataOf(reply));
    }
}

void responseFriendInvite(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
    if (asString(dataOf(reply), "friend_request") == "success") scenes().showSystemMessage(formatText(kInvitationSent));
    refreshPopups(RefreshCode::FriendInvited, RefreshData(std::string(hasData(reply) ? "OK" : "")));
}

void responseFriendReply(const Json::Value& reply) {
    logNetworkCall();
    handOverWithAlarms(reply, RefreshCode::FriendReply);
}

void responseFriendListSearch(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    handToPopups(reply, RefreshCode::FriendSearchList);
}

void responseFriendListRecommend(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    handToPopups(reply, RefreshCode::FriendRecommendList);
}

void responseFriendPresent(const Json::Value& reply) {
    logNetworkCall();
    handOverWithAlarms(reply, RefreshCode::FriendPresent);
}

void responseFriendDelete(const Json::Value& reply) {
    logNetworkCall();
    handOverWithAlarms(reply, RefreshCode::FriendDeleted);
}

void responseFriendInfo(const Json::Value& reply) {
    if (accept(reply)) kit::showMessage("responseFriendInfo");
}

void responseKakaoFriendInvite(const Json::Value& reply) {
    accept(reply);
}

void responseKakaoInviteReward(const Json::Value& reply) {
    if (!accept(reply)) return;
    applyAlarms(dataOf(reply));
    acquire(member(dataOf(reply), "reward"));
    cookies().resetInviteRewardCount();
}

void responseUserVisitInfo(const Json::Value& reply) {
    if (!acceptData(reply)) return refreshPopups(RefreshCode::ArenaChallengeFailed);
    community().onVisitGo(dataOf(reply));
}

const ReplyRows kRows{
    {Command::MailList, responseMailList},
    {Command::MailReward, responseMailReward},
    {Command::FriendList, responseFriendList},
    {Command::FriendRequest, responseFriendInvite},
    {Command::FriendResponse, responseFriendReply},
    {Command::FriendSearch, responseFriendListSearch},
    {Command::FriendRecommend, responseFriendListRecommend},
    {Command::FriendPresentSend, responseFriendPresent},
    {Command::FriendDelete, responseFriendDelete},
    {Command::FriendInfo, responseFriendInfo},
    {Command::FriendSocialInvite, responseKakaoFriendInvite},
    {Command::FriendSocialInviteReward, responseKakaoInviteReward},
    {Command::UserVisitInfo, responseUserVisitInfo},
};

}  // namespace

void NetworkManager::requestMailList(int lastMail) {
    sendRequest(Command::MailList, {{"last_mail", lastMail}});
}

void NetworkManager::requestMailReward(const Json::Value& data) {
    sendRequest(Command::MailReward, data);
}

void NetworkManager::requestFriendList() {
    sendRequest(Command::FriendList);
}

void NetworkManager::requestFriendInvite(const std::string& uuid) {
    sendRequest(Command::FriendRequest, {{"friend_uuid", uuid}});
}

void NetworkManager::requestFriendReply(const std::string& uuid, const std::string& answer) {
    sendRequest(Command::FriendResponse, {{"friend_uuid", uuid}, {"response", answer}});
}

void NetworkManager::requestFriendListSearch(const std::string& name) {
    sendRequest(Command::FriendSearch, {{"friend_name", name}});
}

void NetworkManager::requestFriendListRecommend() {
    sendRequest(Command::FriendRecommend);
}

void NetworkManager::requestFriendPresent(const std::string& uuid, int itemId) {
    log("[NetworkManager::requestFriendPresent] item : {}", itemId);
    sendRequest(Command::FriendPresentSend, {{"friend_uuid", uuid}});
}

void NetworkManager::requestFriendDelete(const std::string& uuid) {
    sendRequest(Command::FriendDelete, {{"friend_uuid", uuid}});
}

void NetworkManager::requestFriendInfo(const std::string& uuid) {
    sendRequest(Command::FriendInfo, {{"friend_uuid", uuid}});
}

void NetworkManager::requestKakaoFriendInvite() {
    sendRequest(Command::FriendSocialInvite);
}

void NetworkManager::requestKakaoInviteReward(int inviteCount) {
    sendRequest(Command::FriendSocialInviteReward, {{"invite_count", inviteCount}});
}

void NetworkManager::requestUserVisitInfo(const std::string& userUuid) {
    sendRequest(Command::UserVisitInfo, {{"user_uuid", userUuid}});
}
