// The friends popup: the requests received, the recommendations and the search, then the friends with their gifts and
// the visit that comes back to the popup.

#include "data/social/FriendManager.h"
#include "engine/widgets/Button.h"
#include "server/model/Populace.h"
#include "social/OtherUserCommunityManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

using SocialJourney = Journey;

constexpr TextId kFollowTab{51003};
constexpr TextId kFriendsTab{51002};
constexpr TextId kSearchField{51026};
constexpr TextId kSearch{51038};
constexpr TextId kOwnName{51027};
constexpr TextId kNobodyFound{51028};
constexpr TextId kAccept{8843};
constexpr TextId kAsk{51015};
constexpr TextId kAccepted{51070};
constexpr TextId kNoGiftsLeft{51022};
constexpr TextId kRequestsCaption{51021};
constexpr TextId kByLogin{58506};
constexpr TextId kOk{610};

const Picture kGift{"friends_func_icon_gift.png"};
const Picture kVisit{"common_pc_moremenu_icon_visit.png"};
const Picture kSpinner{"common_loading_symbol.png"};

constexpr int kPastTheArena = 30;

// The tab must be chosen before the popup opens, because the popup reads it while opening. Tab 0
// is the list of friends, tab 1 the requests, recommendations and search. Opening already sends
// requests, so a test that wants one of them refused, lost or held has to arrange that before this
// call.
void openOn(const Player& player, int tab) {
    PopupManager::sharedPopupManager()->setFriendWindowTap(tab);
    player.open(PopupType::Friend);
    player.waitFor(PopupType::Friend);
    player.settle();
}

/// Into the search field, in place of what it held.
void search(const Player& player, const Target& field, std::string_view name) {
    // The field is found by the text it shows: its hint while it is empty, afterwards the name
    // searched last. Callers therefore pass the previous name as the target from the second search
    // on.
    player.tap(field);
    // Ten presses empty a field of up to ten letters. The longest name left behind here is
    // "Astrid" with six, and the presses left over change nothing in the tests.
    for (int letter = 0; letter < 10; ++letter) player.press(engine::KeyCode::Backspace);
    player.type(name);
    player.tap(kSearch);
}

// Counts on the server's side, so a friendship that exists in the client alone does not pass.
int friendsOf(Backstage& server) {
    return static_cast<int>(server.account().sections["friends"].size());
}

}  // namespace

// Three searches run in a row on one popup: the player's own name, a name nobody bears and a name
// that exists. Each box has to be closed with the back key before the field can be used again.
TEST_F(SocialJourney, ASearchFindsAChieftainByNameButNotOneself) {
    const Player player = logIn({.level = 12, .stage = kPastTheArena});
    openOn(player, 1);
    player.waitFor(kRequestsCaption);
    EXPECT_FALSE(player.sees(kSpinner));

    search(player, kSearchField, "Astrid");
    player.waitFor(kOwnName);
    // The client recognises the player's own name by itself and answers without asking the server.
    EXPECT_TRUE(server().requests(Command::FriendSearch).empty());
    player.pressBack();

    search(player, Target("Astrid"), "Nobody");
    player.waitFor(kNobodyFound);
    player.pressBack();

    // Typed in lower case although the name found is "Yngvar": the search does not depend on
    // capitals.
    search(player, Target("Nobody"), "yngvar");
    player.waitFor(Target("Yngvar"));
    // One button to ask means one row: the result has taken the place of the recommendations,
    // which bring several such buttons, as the count further down shows.
    EXPECT_EQ(player.count(kAsk), 1);
    saveScreenshot("friends-search");

    // The request to the one found brings the recommendations back.
    const std::size_t recommended = server().requests(Command::FriendRecommend).size();
    player.tap(kAsk);
    // Compared with the number counted before the tap, since opening the tab has already asked for
    // recommendations once and would satisfy a plain check for a request.
    player.waitUntil([&] { return server().requests(Command::FriendRecommend).size() > recommended; },
                     "the recommendations asked for again");
    player.settle();
    EXPECT_FALSE(player.sees(Target("Yngvar")));
    EXPECT_GT(player.count(kAsk), 1);
    EXPECT_EQ(friendsOf(server()), 1);  // The seeded answer at once.

    // The back key closes the popup as its close button does: the next opening is on the first tab.
    player.pressBack();
    player.waitUntil([&] { return !player.sees(PopupType::Friend); }, "the popup closed");
    // The popup was opened on tab 1, so 0 here shows that closing it has reset the remembered tab.
    EXPECT_EQ(PopupManager::sharedPopupManager()->getFriendWindowTap(), 0);
}

// Follows one friendship from the request to the visit. The later steps rest on the earlier ones:
// without the accepted request the friends tab would have no row to send a gift from or to visit.
TEST_F(SocialJourney, AnAcceptedRequestMakesAFriendWhoCanBeGiftedAndVisited) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    openOn(player, 1);
    player.waitFor(kAccept);
    EXPECT_EQ(player.count(kAccept), 3);  // The newcomer's greeting.
    saveScreenshot("friends-follow");

    player.tap(Target(kAccept).nth(0));
    player.waitFor(kAccepted);
    // One request to the server, one button less in the list, one friend on the server and one in
    // the client's own manager: the four checks together show that the answer was sent once and
    // taken over on both sides.
    EXPECT_EQ(server().requests(Command::FriendResponse).size(), 1u);
    EXPECT_EQ(player.count(kAccept), 2);
    EXPECT_EQ(friendsOf(server()), 1);
    EXPECT_EQ(FriendManager::sharedFriendManager()->getFriendCount(), 1);

    player.tap(kFriendsTab);
    player.waitFor(kGift);
    // Read before the tap, because sending a gift earns the sender points and the wait below looks
    // for the rise. Once the amount has risen the server has handled the gift, and its request can
    // be counted without a race.
    const int points = server().amount(server::Resource::FriendPoint);
    player.tap(kGift);
    player.waitUntil([&] { return server().amount(server::Resource::FriendPoint) > points; }, "the gift");
    EXPECT_EQ(server().requests(Command::FriendPresentSend).size(), 1u);
    // The gift's plate and icon are dimmed alike, to 70, and the icon no further.
    const engine::Node* icon = Target(kGift).findAll().at(0);
    EXPECT_EQ(icon->getDisplayedOpacity(), 70);
    // The icon is a child of the button, so the plate is reached through the icon's parent. The
    // assertion that follows must stop the test on null, since the pointer is used right after it.
    const auto* gift = dynamic_cast<const engine::Button*>(icon->getParent());
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getNormalImage()->getDisplayedOpacity(), 70);
    saveScreenshot("friends-list");

    player.tap(kVisit);
    player.waitFor(SceneType::Visit);
    // This state stays set during the visit. A visit that is refused has to clear it, which a
    // later test checks.
    EXPECT_TRUE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGoVisitState());
    player.settle();
    // The back key in the visited scene leads home, and the popup has to open again without a tap.
    player.pressBack();
    player.waitFor(PopupType::Friend);
}

/// Befriends these members of the populace on both sides.
std::function<void(server::World&, server::Account&)> befriending(std::vector<std::string> names) {
    // The names are captured by value, because the function returned runs later, during the login,
    // when the argument of this call no longer exists.
    return [names](server::World& world, server::Account& account) {
        for (server::Account* other : server::seedPopulace(world)) {
            // Members not asked for are skipped. A name that no member bears is passed over
            // silently, so a misspelt one shows only when the test waits for it in the list.
            if (std::ranges::count(names, other->name) == 0) continue;
            account.sections["friends"].append(other->uuid);
            other->sections["friends"].append(account.uuid);
        }
    };
}

TEST_F(SocialJourney, FriendsSortByNameOrLastLoginAndOneIsRemovedAfterTheQuestion) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .more = befriending({"Dagny", "Aslaug"})});
    openOn(player, 0);
    player.waitFor(Target("Dagny"));
    // The vertical axis points upwards, so the greater y is the higher row.
    const auto above = [&](const char* upper, const char* lower) {
        return player.reach(Target(upper)).y > player.reach(Target(lower)).y;
    };
    // The order by name holds before anything is tapped. Both orders are checked with the same
    // pair, which the second one reverses.
    EXPECT_TRUE(above("Aslaug", "Dagny"));
    player.tap(kByLogin);
    EXPECT_TRUE(above("Dagny", "Aslaug"));  // Seen minutes ago, against days.

    const Picture remove{"friends_friend_list_delete_normal.png"};
    const engine::Vec2 first = player.reach(Target(remove).nth(0));
    const engine::Vec2 second = player.reach(Target(remove).nth(1));
    // Both rows carry the same picture, and the order in which the targets are found need not be
    // their order on the screen. The higher one is chosen, which after the sort by login belongs
    // to Dagny.
    player.tap(first.y > second.y ? first : second);
    player.waitFor(PopupType::AskFriendDelete);
    player.tap(kOk);
    // The row goes only after the question has been answered with OK. Of the two friends seeded,
    // the server must then have one left.
    player.waitUntil([&] { return !player.sees(Target("Dagny")); }, "Dagny gone");
    EXPECT_TRUE(player.sees(Target("Aslaug")));
    EXPECT_EQ(friendsOf(server()), 1);
}

TEST_F(SocialJourney, NoGiftGoesBeyondTheDaysLimit) {
    const Player player =
        logIn({.level = 20, .stage = kPastTheArena, .more = [](server::World& world, server::Account& account) {
                   // Saga alone is befriended, so the popup holds a single gift button and the tap
                   // below is unambiguous.
                   for (server::Account* other : server::seedPopulace(world)) {
                       if (other->name != "Saga") continue;
                       account.sections["friends"].append(other->uuid);
                       other->sections["friends"].append(account.uuid);
                   }
                   Json::Value& gifts = account.sections["friend_gifts"];
                   // The gifts are booked on the server's present day, since the limit counts by
                   // day.
                   gifts["day"] = server::startOfDay(world.now());
                   // Thirty gifts, from "someone0" to "someone29". None of them went to Saga, so
                   // it is the limit that stops her gift and not an earlier one to her.
                   for (int gift = 0; gift < 30; ++gift) gifts["sent"].append("someone" + std::to_string(gift));
               }});
    openOn(player, 0);
    player.waitFor(Target("Saga"));
    player.tap(kGift);
    player.waitFor(kNoGiftsLeft);
    // The client knows that the limit is reached and refuses by itself, without a request.
    EXPECT_TRUE(server().requests(Command::FriendPresentSend).empty());
}

TEST_F(SocialJourney, ARefusedRecommendationLeavesTheTabUsable) {
    const Player player = logIn({.level = 12, .stage = kPastTheArena});
    // Arranged after the login and before the popup opens, so that the refusal meets the request
    // that opening tab 1 sends.
    server().arrange(Command::FriendRecommend, {.error = server::Error::Internal});
    openOn(player, 1);
    player.waitFor(PopupType::Message);
    player.pressBack();
    player.waitFor(kRequestsCaption);
    // A spinner left turning would mean that the tab still waits for an answer that has already
    // been refused.
    EXPECT_FALSE(player.sees(kSpinner));
    player.tap(kFriendsTab);
    // The first request for the list went out before this tap. A second one shows that the tabs
    // still react after the error.
    player.waitUntil([&] { return server().requests(Command::FriendList).size() == 2; }, "the friend list");
}

// The popup asks for the friend list even when it opens on the other tab, so the refusal arrives
// there. The tap on the friends tab must then ask for the list again.
TEST_F(SocialJourney, ARefusedFriendListLeavesTheTabUsable) {
    const Player player = logIn({.level = 12, .stage = kPastTheArena});
    server().arrange(Command::FriendList, {.error = server::Error::Internal});
    openOn(player, 1);
    player.waitFor(PopupType::Message);
    player.pressBack();
    EXPECT_FALSE(player.sees(kSpinner));
    player.tap(kFriendsTab);
    player.waitUntil([&] { return server().requests(Command::FriendList).size() == 2; }, "the friend list");
}

TEST_F(SocialJourney, ALostRecommendationLeavesTheTabUsable) {
    const Player player = logIn({.level = 12, .stage = kPastTheArena});
    // The reply is lost here instead of refused. No message comes, and the check below also rules
    // out the box that offers a retry: the tab goes on without its recommendations.
    server().arrange(Command::FriendRecommend, {.loseReply = true});
    openOn(player, 1);
    player.waitFor(kRequestsCaption);
    player.waitUntil([&] { return !player.sees(kSpinner); }, "the spinner gone");
    EXPECT_FALSE(player.sees(PopupType::NetworkRetry));
    player.tap(kFriendsTab);
    player.waitUntil([&] { return server().requests(Command::FriendList).size() == 2; }, "the friend list");
}

// The search has no wait indicator, so the player may leave the tab before its answer comes: the answer is then not
// the game friends tab's to show.
TEST_F(SocialJourney, ASearchAnsweredAfterTheTabWasLeftShowsNothingOnTheFriendsTab) {
    const Player player = logIn({.level = 12, .stage = kPastTheArena});
    openOn(player, 1);
    player.waitFor(kRequestsCaption);
    server().holdReplies(Command::FriendSearch);
    player.whileNetworkHangs([&] {
        search(player, kSearchField, "yngvar");
        // Leaving the tab before the request has reached the server would test nothing, so the tap
        // waits until the search is really out.
        server().awaitRequest(Command::FriendSearch);
        player.tap(kFriendsTab);
        player.wait(1);
    });
    // Only now does the answer come in, with the friends tab already in front.
    server().releaseReplies();
    player.settle();
    // The button for sorting by login stands on the friends tab and proves which tab is shown. The
    // two checks after it look for the name found and for its button to ask.
    EXPECT_TRUE(player.sees(kByLogin));
    EXPECT_FALSE(player.sees(Target("Yngvar")));
    EXPECT_FALSE(player.sees(kAsk));
    saveScreenshot("friends-late-search");
}

TEST_F(SocialJourney, ARefusedVisitLeavesTheFriendsPopupUsable) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .more = befriending({"Dagny"})});
    server().arrange(Command::UserVisitInfo, {.error = server::Error::Internal});
    openOn(player, 0);
    player.waitFor(Target("Dagny"));
    player.tap(kVisit);
    player.waitFor(PopupType::Message);
    EXPECT_EQ(server().requests(Command::UserVisitInfo).size(), 1u);
    player.pressBack();
    player.settle();
    // The state that a successful visit sets must not survive the refusal.
    EXPECT_FALSE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGoVisitState());
    EXPECT_TRUE(player.sees(PopupType::Friend));

    // Closing the error box gives the popup its touches back.
    player.tap(kGift);
    player.waitUntil([&] { return server().requests(Command::FriendPresentSend).size() == 1; }, "the gift");
}

// A visit or a match answered without its data brings no scene: its refusal says so in a box, and the popup takes
// touches again.
TEST_F(SocialJourney, AVisitOrMatchAnsweredWithoutDataLeavesTheFriendsPopupUsable) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .more = befriending({"Dagny"})});
    // The replies without data are expected to leave a line with this word in the log.
    expectInLog("lacks");
    openOn(player, 0);
    player.waitFor(Target("Dagny"));
    const Picture kMatch{"common_pc_moremenu_icon_arena.png"};
    const SceneType scene = player.scene();
    // The error code is 0 in all three replies, so each counts as a success and only its content
    // can be refused: no data at all, data whose "inven" is a number, and a match without data.
    for (const auto& [command, reply, button] :
         {std::tuple{Command::UserVisitInfo, R"({"cmd": 1020281, "error": 0})", kVisit},
          std::tuple{Command::UserVisitInfo, R"({"cmd": 1020281, "error": 0, "data": {"bucket": [], "inven": 0}})",
                     kVisit},
          std::tuple{Command::ArenaChallengeMatch, R"({"cmd": 1091311, "error": 0})", kMatch}}) {
        SCOPED_TRACE(reply);
        // Counted anew for each case, because the first two use the same command: the second
        // starts from 1 and waits for 2.
        const std::size_t sent = server().requests(command).size();
        server().arrange(command, {.text = reply});
        player.tap(button);
        player.waitUntil([&] { return server().requests(command).size() == sent + 1; }, "the request");
        player.settle();
        EXPECT_TRUE(player.sees(PopupType::Message));
        player.pressBack();
        player.settle();
        // Exactly one popup and the scene from before: the message has closed, and nothing else
        // was opened or entered.
        EXPECT_EQ(player.popups(), std::vector{PopupType::Friend});
        EXPECT_EQ(player.scene(), scene);
    }
    player.tap(kGift);
    player.waitUntil([&] { return server().requests(Command::FriendPresentSend).size() == 1; }, "the gift");
}
