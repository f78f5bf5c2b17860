// The chat, the box of actions that opens on another player's name, and the visit to that player's village.
#include "data/social/ChatManager.h"
#include "foundation/CookieManager.h"
#include "server/families/Chat.h"
#include "social/OtherUserCommunityManager.h"
#include "social/chat/PopupChatWindow.h"
#include "engine/input/Input.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

using SocialJourney = Journey;

constexpr TextId kVisit{71012};
constexpr TextId kChallenge{71015};
constexpr TextId kBefriend{71011};
constexpr TextId kGuildTab{58006};

const Picture kChatButton{"b_header_chat_normal.png"};
constexpr TextId kMove{58002};
constexpr TextId kGo{58016};
constexpr TextId kTypingField{58012};  // The empty field's placeholder.

constexpr int kPastTheArena = 30;
constexpr int kAcquiredHero = 5;  // The style of the news of a hero gained.

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

PopupChatWindow* chatWindow() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupChatWindow>(PopupType::Chat);
}

/// Bjorn has said something in the first hall.
void addBjornTalking(Backstage& server) {
    server.addAccount({.name = "Bjorn", .level = 14, .stage = kPastTheArena});
    server.service().edit([](server::World& world) {
        server::sayInHall(world, *world.findAccountByName("Bjorn"), 1, "Skal, chieftains!");
    });
}

}  // namespace

TEST_F(SocialJourney, AChatLineIsListedWithItsForbiddenWordStarred) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    addBjornTalking(server());
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(PopupType::Chat);
    player.waitFor(Target(" : Skal, chieftains!"));
    // Without a guild the guild's tab stays shut.
    player.tap(kGuildTab);
    EXPECT_EQ(chatWindow()->getSelectedTab(), EChatType::All);

    player.tap(kTypingField);
    player.type("Who the fuck took my mead?");
    player.waitUntil([&] { return !server().requests(Command::ChatWriteGlobal).empty(); }, "the line sent");
    player.waitFor(Target(" : Who the **** took my mead?"));
    EXPECT_EQ(server().requests(Command::ChatWriteGlobal)[0]["data"]["text"], "Who the **** took my mead?");
    saveScreenshot("chat-lines");
}

TEST_F(SocialJourney, TouchingAnotherNameOffersAVisitThatReturnsToTheChat) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    addBjornTalking(server());
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("Bjorn"));

    player.tap(Target("Bjorn"));
    EXPECT_TRUE(player.sees(kVisit));
    EXPECT_TRUE(player.sees(kChallenge));
    EXPECT_TRUE(player.sees(kBefriend));
    saveScreenshot("chat-community-box");
    // A touch elsewhere closes the box.
    player.tap(Target("1 · Mead Hall"));
    EXPECT_FALSE(player.sees(kVisit));

    player.tap(Target("Bjorn"));
    player.tap(kVisit);
    player.waitFor(SceneType::Visit);
    player.waitUntil([] { return community().getGoVisitState(); }, "the visit");
    EXPECT_EQ(community().getVisiterName(), "Bjorn");
    EXPECT_EQ(community().getVisiterLevel(), 14);
    player.settle();
    saveScreenshot("chat-visit");

    player.pressBack();
    player.waitFor(PopupType::Chat);
    EXPECT_FALSE(community().getGoVisitState());
}

TEST_F(SocialJourney, BeforeTheArenaTheBoxOffersNoChallengeAndNothingOnOnesOwnName) {
    const Player player = logIn({.level = 5, .stage = 5, .scene = SceneType::MainLobbyCave});
    addBjornTalking(server());
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("Bjorn"));
    player.tap(Target("Bjorn"));
    EXPECT_TRUE(player.sees(kVisit));
    EXPECT_FALSE(player.sees(kChallenge));
    player.tap(kBefriend);
    player.waitUntil([&] { return !server().requests(Command::FriendRequest).empty(); }, "the friend request");
    player.settle();
    EXPECT_FALSE(player.sees(kVisit));
    std::string bjorn;
    server().service().edit([&](server::World& world) { bjorn = world.findAccountByName("Bjorn")->uuid; });
    EXPECT_EQ(server().requests(Command::FriendRequest)[0]["data"]["friend_uuid"].asString(), bjorn);

    player.tap(kTypingField);
    player.type("Hello");
    player.waitFor(Target("Astrid"));
    player.tap(Target("Astrid"));
    EXPECT_FALSE(player.sees(kVisit));
}

// Every scene's release forgets whom the box was opened on; the guild whose page is to reopen after the visit stays.
TEST_F(SocialJourney, TheGuildPageReservedForTheWayBackKeepsItsGuild) {
    logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    auto* cookies = CookieManager::sharedCookieManager();
    community().setGuildInfoUUID("ravens");
    cookies->setReservePopup(PopupType::GuildInfo);
    community().initValue();
    EXPECT_EQ(community().getGuildInfoUUID(), "ravens");

    cookies->resetReservePopup();
    community().initValue();
    EXPECT_EQ(community().getGuildInfoUUID(), "");
}

TEST_F(SocialJourney, TheHallChangesOnlyWhenTheServerMovesThePlayer) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("1 · Mead Hall"));

    // The hall's field opens with the hall the player is in, which it does not ask for again.
    player.tap(kMove);
    const engine::Vec2 field = player.reach(Target(kGo)) - engine::Vec2{90, 0};
    player.tap(field);
    player.press(engine::KeyCode::Enter);
    EXPECT_TRUE(server().requests(Command::ChatChangeChannel).empty());
    EXPECT_TRUE(player.sees(kGo));

    player.tap(field);
    player.type("7");
    player.waitFor(Target("17 · Mead Hall"));
    EXPECT_EQ(server().requests(Command::ChatChangeChannel).size(), 1u);
    EXPECT_EQ(server().account().sections["chat"]["channel"].asInt(), 17);
    saveScreenshot("chat-new-hall");
    EXPECT_TRUE(player.sees(Target("< 17: you have moved to this hall >")));
}

// Leaving a field without its key gives up what it would do: the line stays unsent in its field, and the hall's field
// closes the hall's controls, as "Later" does.
TEST_F(SocialJourney, OnlyTheSendKeySendsALineOrMovesToAHall) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("1 · Mead Hall"));
    // The empty list, above the typing field.
    const engine::Vec2 elsewhere = player.reach(kTypingField) + engine::Vec2{0, 100};

    // What the field keeps is cut to a width of 150, where a Hangul syllable counts two.
    std::string typed = "Half a thought";
    std::string kept = typed;
    for (int syllable = 0; syllable < 100; ++syllable) typed += "가";
    for (int syllable = 0; syllable < 68; ++syllable) kept += "가";
    player.tap(kTypingField);
    engine::Input::get().textTyped(typed);
    player.tap(elsewhere);
    player.wait(1);
    EXPECT_TRUE(server().requests(Command::ChatWriteGlobal).empty());
    EXPECT_TRUE(player.sees(Target(kept)));
    player.tap(Target(kept));
    player.press(engine::KeyCode::Enter);
    player.waitUntil([&] { return !server().requests(Command::ChatWriteGlobal).empty(); }, "the line sent");
    EXPECT_EQ(server().requests(Command::ChatWriteGlobal)[0]["data"]["text"], kept);

    player.tap(kMove);
    const engine::Vec2 change = player.reach(Target(kGo));
    const engine::Vec2 field = change - engine::Vec2{90, 0};
    player.tap(field);
    engine::Input::get().textTyped("7");
    player.tap(elsewhere);
    EXPECT_FALSE(player.sees(kGo));
    EXPECT_TRUE(player.sees(kMove));
    EXPECT_TRUE(server().requests(Command::ChatChangeChannel).empty());
    saveScreenshot("chat-hall-given-up");

    // The tap on "Change" that ends the typing is the player's choice, on the hall they are in as on another.
    player.tap(kMove);
    player.tap(field);
    player.tap(change);
    EXPECT_TRUE(player.sees(kGo)) << "the hall the player is in already";
    player.tap(field);
    engine::Input::get().textTyped("7");
    player.tap(change);
    player.waitFor(Target("17 · Mead Hall"));
    EXPECT_EQ(server().requests(Command::ChatChangeChannel).size(), 1u);
}

TEST_F(SocialJourney, NewsOfAHeroGainedLinksToItsPageAndALongLineWraps) {
    constexpr int kTopWarrior = 110101016;
    constexpr int kHeroSummon = 200010002;
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    server().addAccount({.name = "Bjorn", .level = 14, .stage = kPastTheArena});
    server().service().edit([](server::World& world) {
        const server::Account& bjorn = *world.findAccountByName("Bjorn");
        server::sayInHall(world, bjorn, 1, "", kAcquiredHero, kTopWarrior, kHeroSummon);
        server::sayInHall(world, bjorn, 1, std::string(30, 'a') + " " + std::string(80, 'b') + " the end");
    });
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("Hero Summon"));
    saveScreenshot("chat-news-and-wrapping");

    // The long line goes on in a row of its own.
    EXPECT_TRUE(player.reads(" the end"));
    EXPECT_FALSE(player.reads(std::string(80, 'b') + " the end"));
    EXPECT_TRUE(player.reads(" : " + std::string(30, 'a') + " b"));

    player.tap(Target("6-star Warrior").nth(1));
    player.waitFor(PopupType::UnitInfo);
}

TEST_F(SocialJourney, ALineNotSentWaitsInTheBoxForTheNextOpening) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    ChatManager::sharedChatManager()->setNoSendMsg("Half a thought");
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("Half a thought"));
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Chat));
    EXPECT_EQ(ChatManager::sharedChatManager()->getNoSendMsg(), "Half a thought");
    EXPECT_TRUE(server().requests(Command::ChatWriteGlobal).empty());
}
