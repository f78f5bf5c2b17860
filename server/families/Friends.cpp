// Friends: the friendships of both sides, the requests that wait for an answer, the day's gifts of friend points, the
// search by name and the recommendations. The populace answers a request at once, and greets a newcomer who first
// looks at the friend list with a few requests of its own.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Populace.h"

namespace server {
namespace {

// In invite a missing player is refused with this code, while present and info leave the choice of
// error to found's default.
constexpr Error kNoSuchPlayer{11201};
constexpr Error kTooManyFriends{11202};
constexpr Error kAlreadyFriends{11203};
constexpr Error kAlreadyAsked{11204};
constexpr Error kNoGiftsLeft{11205};
constexpr Error kAlreadyGifted{11206};

constexpr int kGiftLimit = 1035;  // Type codes of the global table.
constexpr int kFriendLimit = 1036;

constexpr int kGiftPoints = 10;
constexpr int kRecommended = 8;
constexpr int kGreeters = 3;

constexpr const char* kFriends = "friends";
constexpr const char* kRequests = "friend_requests";
constexpr const char* kGreeted = "friend_greeted";
constexpr const char* kGifts = "friend_gifts";

// Hands out the stored list itself, so a change made through it changes the account. A section
// that is not an array yet becomes an empty one, even when the caller just reads.
Json::Value& friendsOf(Account& account) {
    Json::Value& friends = account.sections[kFriends];
    if (!friends.isArray()) friends = array();
    return friends;
}

bool contains(const Json::Value& ids, const std::string& uuid) {
    return std::ranges::any_of(ids, [&](const Json::Value& id) { return id.asString() == uuid; });
}

// Rebuilds the list without the id, keeping the order of the rest. Every copy of the id goes, and
// an id that is not there leaves the list as it was, so callers need not look first.
void erase(Json::Value& ids, const std::string& uuid) {
    Json::Value kept = array();
    for (const Json::Value& id : ids) {
        if (id.asString() != uuid) kept.append(id);
    }
    ids = kept;
}

bool areFriends(Account& account, const std::string& uuid) {
    return contains(friendsOf(account), uuid);
}

/// The senders of the requests that wait for this account's answer, oldest first.
Json::Value& requestsOf(Account& account) {
    Json::Value& requests = account.sections[kRequests];
    if (!requests.isArray()) requests = array();
    return requests;
}

int friendLimit(Call& call) {
    return call.tables().globalInt(kFriendLimit);
}

/// The gifts sent today, by the friends' ids.
Json::Value& giftsOf(Call& call) {
    // Holds the ids of the friends who received a gift, one each, so its size is also the number
    // of gifts sent that day.
    Json::Value& sent = call.today(kGifts)["sent"];
    if (!sent.isArray()) sent = array();
    return sent;
}

Json::Value rowOf(const Account& account) {
    return object({{"uuid", account.uuid},
                   {"name", account.name},
                   {"level", account.level},
                   {"lastLoginTime", account.lastLogin},
                   {"stage", account.maxStage},
                   {"photo_url", ""}});
}

// Both limits are checked before either list changes, so a refusal leaves no half-made friendship.
// With a limit of 50, a side with 49 friends passes and ends at 50. Each side is added only where
// it is missing, which avoids duplicates, and requests in both directions are cleared, as the
// friendship settles them.
void befriend(Call& call, Account& one, Account& other) {
    require(static_cast<int>(friendsOf(one).size()) < friendLimit(call), kTooManyFriends);
    require(static_cast<int>(friendsOf(other).size()) < friendLimit(call), kTooManyFriends);
    if (!areFriends(one, other.uuid)) friendsOf(one).append(other.uuid);
    if (!areFriends(other, one.uuid)) friendsOf(other).append(one.uuid);
    erase(requestsOf(one), other.uuid);
    erase(requestsOf(other), one.uuid);
}

/// The first look at the friend list of a newcomer: a few of the populace near the player's level have asked.
void greet(Call& call) {
    Account& player = call.account();
    if (player.sections[kGreeted].asBool() || isSeeded(player)) return;
    // Set before the search, so the greeting happens once even if fewer than three requests come
    // of it.
    player.sections[kGreeted] = true;
    std::vector<Account*> near = seedPopulace(call.world);
    // Sorts by distance in level, up or down: for a player of level 10, levels 12, 9 and 10 come
    // out as 10, 9, 12. Equal distances keep their earlier order.
    std::ranges::stable_sort(near, {}, [&](Account* other) { return std::abs(other->level - player.level); });
    int asked = 0;
    for (Account* other : near) {
        if (asked == kGreeters) break;
        // Those passed over here do not count towards the greeters; the next nearest takes their
        // place.
        if (areFriends(player, other->uuid) || contains(requestsOf(player), other->uuid)) continue;
        requestsOf(player).append(other->uuid);
        ++asked;
    }
}

void list(Call& call) {
    // Must come before the requests are read, so that the new ones show in this same reply.
    greet(call);
    Account& player = call.account();
    Json::Value& friends = call.reply["friends"] = array();
    for (const Json::Value& id : friendsOf(player)) {
        // An id without an account is left out of the reply but stays stored, and still counts
        // towards the friend limit.
        if (Account* other = call.world.findAccount(id.asString())) friends.append(rowOf(*other));
    }
    Json::Value& invites = call.reply["invite_friends"] = array();
    for (const Json::Value& id : requestsOf(player)) {
        if (Account* other = call.world.findAccount(id.asString())) invites.append(rowOf(*other));
    }
    Json::Value& presents = call.reply["present_friends"] = array();
    for (const Json::Value& id : giftsOf(call)) presents.append(object({{"friend_uuid", id}}));
}

void invite(Call& call) {
    Account& player = call.account();
    Account& other = found(call.world.findAccount(call.request["friend_uuid"].asString()), kNoSuchPlayer);
    // Compares addresses, since looking up the player's own id leads to the same account.
    require(&other != &player, Error::NotAllowed);
    require(!areFriends(player, other.uuid), kAlreadyFriends);
    require(!contains(requestsOf(other), player.uuid), kAlreadyAsked);
    // Checked even if the request will just wait. The other side's limit is not looked at until
    // befriend runs.
    require(static_cast<int>(friendsOf(player).size()) < friendLimit(call), kTooManyFriends);
    // Asking someone who has asked already, or whom the server plays for, is answered at once.
    if (contains(requestsOf(player), other.uuid) || isSeeded(other)) {
        befriend(call, player, other);
    } else {
        // The request is kept with the one who is asked, which is where answer looks for it.
        requestsOf(other).append(player.uuid);
    }
    call.reply["friend_request"] = "success";
}

void answer(Call& call) {
    Account& player = call.account();
    const std::string uuid = call.request["friend_uuid"].asString();
    const std::string response = call.request["response"].asString();
    require(response == "Y" || response == "N", Error::Malformed);
    require(contains(requestsOf(player), uuid), Error::NotFound);
    Account* other = call.world.findAccount(uuid);
    // If befriend refuses because a list is full, it has not touched the request yet. If the
    // sender's account is gone, even a "Y" just drops the request, and the reply says "N".
    if (response == "Y" && other) {
        befriend(call, player, *other);
    } else {
        erase(requestsOf(player), uuid);
    }
    call.reply["response"] = other ? response : "N";
}

void search(Call& call) {
    Account* other = call.world.findAccountByName(call.request["friend_name"].asString());
    // No match, or the player's own name, gives a null result and not an error.
    call.reply["search"] = other && other != &call.account() ? rowOf(*other) : Json::Value();
}

/// Players who are neither friends nor asked either way, nearest in level first.
void recommend(Call& call) {
    // Called for its effect on the world: the populace has to exist before the accounts are gone
    // through below.
    seedPopulace(call.world);
    Account& player = call.account();
    std::vector<Account*> others;
    for (Account* other : call.world.accounts()) {
        if (other == &player || other->name.empty() || areFriends(player, other->uuid)) continue;
        if (contains(requestsOf(player), other->uuid) || contains(requestsOf(*other), player.uuid)) continue;
        others.push_back(other);
    }
    std::ranges::stable_sort(others, {}, [&](Account* other) { return std::abs(other->level - player.level); });
    Json::Value& rows = call.reply["recommend"] = array();
    // With three candidates three rows are sent; the smaller of the two numbers keeps the index
    // inside the list.
    for (std::size_t index = 0; index < std::min<std::size_t>(kRecommended, others.size()); ++index) {
        rows.append(rowOf(*others[index]));
    }
}

void present(Call& call) {
    Account& player = call.account();
    Account& other = found(call.world.findAccount(call.request["friend_uuid"].asString()));
    require(areFriends(player, other.uuid), Error::NotAllowed);
    Json::Value& gifts = giftsOf(call);
    require(!contains(gifts, other.uuid), kAlreadyGifted);
    // Counted before this gift is added: with a limit of 5, the fifth finds four and passes, the
    // sixth is refused.
    require(static_cast<int>(gifts.size()) < call.tables().globalInt(kGiftLimit), kNoGiftsLeft);
    gifts.append(other.uuid);
    // Both sides gain the same points. The friend's wallet is built by hand because call.wallet()
    // serves the caller, whose gain alone goes into the reply.
    Wallet(call.world, other).add(Resource::FriendPoint, kGiftPoints);
    call.reply["resources"] = array({call.wallet().add(Resource::FriendPoint, kGiftPoints)});
}

void unfriend(Call& call) {
    Account& player = call.account();
    const std::string uuid = call.request["friend_uuid"].asString();
    require(areFriends(player, uuid), Error::NotFound);
    erase(friendsOf(player), uuid);
    // The friendship is stored on both sides and must end on both; the player's own side is
    // cleared even if the friend's account no longer exists.
    if (Account* other = call.world.findAccount(uuid)) erase(friendsOf(*other), player.uuid);
}

void info(Call& call) {
    // Replaces the whole reply, so anything put there earlier would be lost. The player asked
    // about need not be a friend.
    call.reply = rowOf(found(call.world.findAccount(call.request["friend_uuid"].asString())));
}

void addFriendIds(Call& call) {
    // Sends bare ids, unlike the full rows of list.
    call.reply["friends"] = friendsOf(call.account());
}

void countRequests(Call& call) {
    // Does not greet, so a newcomer's count leaves out the populace's requests until the friend
    // list is first opened.
    call.reply["cnt_friend"] = requestsOf(call.account()).size();
}

/// A player who leaves the world leaves every friendship and request.
void leave(World& world, Account& account) {
    // The leaver's id can stand in anyone's lists, so all other accounts are gone through, not
    // just the leaver's friends.
    for (Account* other : world.accounts()) {
        if (other == &account) continue;
        erase(friendsOf(*other), account.uuid);
        erase(requestsOf(*other), account.uuid);
    }
}

const Enrolment kFriendsFamily({
    .rules = {{Command::FriendList, list},
              {Command::FriendRequest, invite},
              {Command::FriendResponse, answer},
              {Command::FriendSearch, search},
              {Command::FriendRecommend, recommend},
              {Command::FriendPresentSend, present},
              {Command::FriendDelete, unfriend},
              {Command::FriendInfo, info}},
    .gameData = addFriendIds,
    .badges = countRequests,
    .onDeleteAccount = leave,
});

}  // namespace
}  // namespace server
