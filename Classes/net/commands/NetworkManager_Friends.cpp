// The commands of the mailbox, of friends and of visits. Most of these replies go to the waiting popup as text.
#include <fmt/format.h>

#include "data/player/GameDataManager.h"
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

bool isNamedText(const Json::Value& value) {
    return value.isString() && !value.asString().empty();
}

/// What a row of a player in the friend popup shows, and whom it names: without them the row would name nobody that
/// a gift or an answer could go to, or show a level 1 and a first stage that the server never said. Empty when the
/// row is sound.
std::string_view lackingPlayerRow(const Json::Value& row) {
    if (!row.isObject() || !isNamedText(member(row, "uuid"))) return "uuid";
    if (!member(row, "name").isString()) return "name";
    if (!isOfKind(member(row, "level"), Kind::Number) || asInt(row, "level") < 1) return "level";
    for (const char* count : {"stage", "lastLoginTime"}) {
        if (!isOfKind(member(row, count), Kind::Number) || asDouble(row, count) < 0) return count;
    }
    return {};
}

/// Refuses the reply when a row of one of its lists of players is not sound; true when it did.
bool refuseSpoiltRows(const Json::Value& reply, std::initializer_list<const char*> lists,
                      std::source_location handler = std::source_location::current()) {
    for (const char* list : lists) {
        for (const Json::Value& row : asArray(dataOf(reply), list)) {
            if (const std::string_view what = lackingPlayerRow(row); !what.empty()) {
                refuseUnreadable(reply, fmt::format("a row of \"{}\" with its \"{}\"", list, what), handler);
                return true;
            }
        }
    }
    return false;
}

/// The friends that have had their gift today, each named by its id; a row without one would show a gift as not
/// yet given.
bool refuseSpoiltGifts(const Json::Value& reply, std::source_location handler = std::source_location::current()) {
    for (const Json::Value& row : asArray(dataOf(reply), "present_friends")) {
        if (!row.isObject() || !isNamedText(member(row, "friend_uuid"))) {
            refuseUnreadable(reply, "a row of \"present_friends\" with its \"friend_uuid\"", handler);
            return true;
        }
    }
    return false;
}

/// The kinds of mail, and whether they carry goods.
bool carriesGoods(const std::string& type) {
    return type == "P" || type == "R";
}

bool isKindOfMail(const Json::Value& type) {
    return type.isString() && (carriesGoods(type.asString()) || type.asString() == "N" || type.asString() == "F");
}

/// What a row of the mailbox shows and claims by: its id, kind, texts and end, and the goods of a mail that carries
/// some. Without them the row would claim mail 0, offer goods that are none, or say that it never ends. Empty when
/// the mail is sound.
std::string_view lackingMail(const Json::Value& mail) {
    if (!mail.isObject()) return "mail";
    if (const std::string_view what =
            lacking(mail, {{"mail_id", Kind::Number}, {"title", Kind::Text}, {"message", Kind::Text}});
        !what.empty()) {
        return what;
    }
    if (!isKindOfMail(member(mail, "mail_type"))) return "mail_type";
    if (!isOfKind(member(mail, "end_date"), Kind::Number) || asDouble(mail, "end_date") < 0) return "end_date";
    if (!carriesGoods(asString(mail, "mail_type"))) return {};
    if (!isOfKind(member(mail, "item_id"), Kind::Number)) return "item_id";
    if (!isOfKind(member(mail, "item_count"), Kind::Number) || asInt(mail, "item_count") < 0) return "item_count";
    return {};
}

void handToPopups(const Json::Value& reply, RefreshCode code) {
    refreshPopups(code, RefreshData(dataText(reply)));
}

void handOverWithAlarms(const Json::Value& reply, RefreshCode code, std::initializer_list<Need> needs = {},
                        std::source_location handler = std::source_location::current()) {
    const Json::Value* data = takeData(reply, needs, handler);
    if (!data) return;
    applyAlarms(*data);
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
    // A list that cannot be read, or a refusal, is no empty mailbox: the mails wait on the server, and the player is
    // told so.
    const Json::Value* data = takeData(reply, {{"list", Kind::Array}});
    if (!data) return;
    for (const Json::Value& mail : asArray(*data, "list")) {
        if (const std::string_view what = lackingMail(mail); !what.empty()) {
            return refuseUnreadable(reply, fmt::format("a mail with its \"{}\"", what));
        }
    }
    applyAlarms(*data);
    handToPopups(reply, RefreshCode::MailList);
}

void responseMailReward(const Json::Value& reply) {
    logNetworkCall();
    const bool refused = showPlainError(reply) && errorOf(reply) != kPartlyDelivered;
    if (refused) {
        notifications::post(kResponseMailReward);
        return giveUp(reply);
    }
    // What was delivered is unknown without these: the mailbox reads its list again rather than guess.
    if (!hasData(reply)) {
        refuseUnreadable(reply, "its data");
        return notifications::post(kResponseMailReward);
    }
    if (refuseLacking(reply, dataOf(reply), {{"resources", Kind::Array}, {"rewards", Kind::Array}})) {
        return notifications::post(kResponseMailReward);
    }
    applyAlarms(dataOf(reply));
    notifications::post(kResponseMailReward, dataText(reply));
}

void responseFriendList(const Json::Value& reply) {
    // The friend popup reads these from the reply's text; without them it would show an empty list that the server
    // never sent, or gifts as not yet given.
    const Json::Value* data =
        takeData(reply, {{"friends", Kind::Array}, {"invite_friends", Kind::Array}, {"present_friends", Kind::Array}});
    if (!data) return notifications::post(kResponseFriendList);
    if (refuseSpoiltRows(reply, {"friends", "invite_friends"}) || refuseSpoiltGifts(reply)) {
        return notifications::post(kResponseFriendList);
    }
    applyAlarms(*data);
    if (cookies().getAdventurePoint(0) == Vec2{}) {
        notifications::post(kResponseFriendList, dataText(reply));
        handToPopups(reply, friendListCode());
    } else if (!popups().isOpenPopup(PopupType::Friend)) {
        guideToFriends(*data);
    }
}

void responseFriendInvite(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    applyAlarms(*data);
    if (asString(*data, "friend_request") == "success") scenes().showSystemMessage(formatText(kInvitationSent));
    refreshPopups(RefreshCode::FriendInvited, RefreshData(std::string("OK")));
}

void responseFriendReply(const Json::Value& reply) {
    // The server answers "Y" or "N" and nothing else. Without one of them the popup would tell of a refusal that
    // nobody made, or leave out a friend that the server has made.
    const Json::Value* data = takeData(reply);
    if (!data) return;
    if (const Json::Value& answer = member(*data, "response");
        !answer.isString() || (answer.asString() != "Y" && answer.asString() != "N")) {
        return refuseUnreadable(reply, "\"response\" as \"Y\" or \"N\"");
    }
    applyAlarms(*data);
    handToPopups(reply, RefreshCode::FriendReply);
}

void responseFriendListSearch(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    // Null says that nobody has the name; a member missing or of another kind says nothing of the kind.
    const Json::Value& data = dataOf(reply);
    if (const Json::Value& found = member(data, "search"); !data.isObject() || !data.isMember("search") ||
                                                           !(found.isNull() || found.isObject()) ||
                                                           (found.isObject() && !lackingPlayerRow(found).empty())) {
        // The search runs in the background, whose refusals show no box; but the player asked, and hears that it
        // failed.
        showBox(errorMessage(reply));
        return refuseUnreadable(reply, "\"search\"");
    }
    handToPopups(reply, RefreshCode::FriendSearchList);
}

void responseFriendListRecommend(const Json::Value& reply) {
    if (!takeData(reply, {{"recommend", Kind::Array}}) || refuseSpoiltRows(reply, {"recommend"})) return;
    handToPopups(reply, RefreshCode::FriendRecommendList);
}

void responseFriendPresent(const Json::Value& reply) {
    handOverWithAlarms(reply, RefreshCode::FriendPresent, {{"resources", Kind::Array}});
}

void responseFriendDelete(const Json::Value& reply) {
    handOverWithAlarms(reply, RefreshCode::FriendDeleted);
}

void responseFriendInfo(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    kit::showMessage("responseFriendInfo");
}

void responseKakaoFriendInvite(const Json::Value& reply) {
    if (!accept(reply)) giveUp(reply);
}

void responseKakaoInviteReward(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"reward", Kind::Object}});
    if (!data) return;
    applyAlarms(*data);
    acquire(member(*data, "reward"));
    cookies().resetInviteRewardCount();
}

/// What of the village's party, the entries of "inven" that "bucket" names, could not be shown; empty when all can.
std::string_view unreadablePartyMember(const Json::Value& data) {
    for (const Json::Value& id : asArray(data, "bucket")) {
        for (const Json::Value& entry : asArray(data, "inven")) {
            if (!id.isString() || asString(entry, "unique_id") != id.asString()) continue;
            if (const std::string_view wrong = GameDataManager::unreadableFigureOf(entry); !wrong.empty()) return wrong;
        }
    }
    return {};
}

void responseUserVisitInfo(const Json::Value& reply) {
    // Every visit shows whose it is; a nameless host at level 0 is nobody the server named.
    const Json::Value* data = takeData(reply, {{"name", Kind::Text}, {"level", Kind::Number}});
    if (!data) return refreshPopups(RefreshCode::ArenaChallengeFailed);
    if (asInt(*data, "level") < 1) {
        refuseUnreadable(reply, "the visited player's \"level\"");
        return refreshPopups(RefreshCode::ArenaChallengeFailed);
    }
    // A village is shown from its party and things, and is the village or the cave as it is open or not; without them
    // the visit would not begin, or would go to the cave of a player whose village is open, and nothing would say so.
    if (const bool village = !member(*data, "bucket").isNull() || data->isMember("inven");
        village &&
        !lacking(*data, {{"bucket", Kind::Array}, {"inven", Kind::Array}, {"open_village", Kind::Flag}}).empty()) {
        refuseUnreadable(reply, "the visited village");
        return refreshPopups(RefreshCode::ArenaChallengeFailed);
    }
    // A hero or war machine of the party with a level or another figure of another kind would stand in the village at
    // 0.
    if (const std::string_view wrong = unreadablePartyMember(*data); !wrong.empty()) {
        refuseUnreadable(reply, fmt::format("a village hero's \"{}\"", wrong));
        return refreshPopups(RefreshCode::ArenaChallengeFailed);
    }
    community().onVisitGo(*data);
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
