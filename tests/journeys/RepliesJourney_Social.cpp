// Replies of the mailbox, the friends and the guild that come without their data, or with a member of another kind:
// each is a refusal that the player hears of, and no screen is built from what the reply did not say.
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "net/NetworkManager.h"
#include "server/model/Populace.h"
#include "support/Friends.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

using refusals::closeTheBoxWithBack;

using RepliesJourney = Journey;

constexpr TextId kMailboxEmpty{81103};
constexpr TextId kRequestsCaption{51021};
constexpr TextId kNobodyFound{51028};
constexpr TextId kSearchField{51026};
constexpr TextId kSearch{51038};
constexpr TextId kRefused{51071};

constexpr int kGold = 160601001;
constexpr int kPastTheArena = 30;

const Picture kSpinner{"common_loading_symbol.png"};
const Picture kGift{"friends_func_icon_gift.png"};

/// The logged line of a handler whose reply lacks what it needs.
constexpr const char* kLacks = "lacks";

void postMail(server::World& world, server::Account& account) {
    Json::Value mail(Json::objectValue);
    mail["template_id"] = kGold;
    mail["count"] = 500;
    mail["ment"] = "A gift from the jarl";
    mail["sent_at"] = world.now();
    account.sections["mail"].append(mail);
}

/// Dagny is a friend, and Saga asks to be one.
void befriending(server::World& world, server::Account& account) {
    for (server::Account* other : server::seedPopulace(world)) {
        if (other->name == "Dagny") {
            account.sections["friends"].append(other->uuid);
            other->sections["friends"].append(account.uuid);
        }
        if (other->name == "Saga") account.sections["friend_requests"].append(other->uuid);
    }
}

}  // namespace

// The mailbox once said "Your mailbox is empty." while mail waited, and said nothing of the failure.
TEST_F(RepliesJourney, AMailListThatCannotBeReadIsToldOfAndShowsNoEmptyMailbox) {
    const Player player = logIn({.more = postMail});
    expectInLog(kLacks);
    for (const char* data : {"null", R"({"list": "spoilt"})", R"({"list": {}})", R"({"cnt_mail": 1})"}) {
        SCOPED_TRACE(data);
        server().answerWith(Command::MailList, data);
        player.open(PopupType::Mailbox);
        player.waitFor(PopupType::Message);
        player.settle();
        EXPECT_FALSE(player.sees(PopupType::Mailbox));
        EXPECT_FALSE(player.sees(kMailboxEmpty));
        player.pressBack();
        player.settle();
        EXPECT_TRUE(player.popups().empty());
    }
    // A refusal with a code does the same, and the next opening reads the mail.
    server().arrange(Command::MailList, {.error = server::Error::Internal});
    player.open(PopupType::Mailbox);
    closeTheBoxWithBack(player);
    EXPECT_FALSE(player.sees(PopupType::Mailbox));
    player.open(PopupType::Mailbox);
    player.waitFor(Target("A gift from the jarl"));
}

// A claim answered without what it delivered reads the list again, which shows what the server still holds.
TEST_F(RepliesJourney, AMailClaimWithoutWhatItDeliveredIsToldOfAndReadsTheListAgain) {
    const Player player = logIn({.more = postMail});
    expectInLog(kLacks);
    player.open(PopupType::Mailbox);
    player.waitFor(Target("A gift from the jarl"));
    for (const char* data : {"null", R"({"resources": [], "rewards": 7})"}) {
        SCOPED_TRACE(data);
        const std::size_t lists = server().requests(Command::MailList).size();
        server().answerWith(Command::MailReward, data);
        player.tap(TextId{81102});
        closeTheBoxWithBack(player);
        EXPECT_EQ(server().requests(Command::MailList).size(), lists + 1);
        EXPECT_TRUE(player.sees(Target("A gift from the jarl")));
        EXPECT_FALSE(player.sees(PopupType::Acquire));
    }
}

// Each tab of the friends popup waits on its lists; spoilt, they are refused, said so, and leave the tab usable.
TEST_F(RepliesJourney, FriendListsThatCannotBeReadAreToldOfAndLeaveTheTabUsable) {
    struct Case {
        Command command;
        const char* data;
        int tab;
    };
    const Case cases[] = {
        {Command::FriendList, "null", 1},
        {Command::FriendList, R"({"friends": [], "invite_friends": "spoilt", "present_friends": []})", 1},
        {Command::FriendList, R"({"invite_friends": [], "present_friends": []})", 0},
        {Command::FriendList, R"({"friends": [], "invite_friends": [], "present_friends": null})", 0},
    };
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .more = befriending});
    expectInLog(kLacks);
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.data);
        server().answerWith(spoilt.command, spoilt.data);
        friends::openOn(player, spoilt.tab);
        closeTheBoxWithBack(player);
        EXPECT_TRUE(player.sees(PopupType::Friend));
        EXPECT_FALSE(player.sees(kSpinner));
        // No list was drawn from the spoilt reply: neither the friend nor the request.
        EXPECT_FALSE(player.sees(Target("Dagny")));
        EXPECT_FALSE(player.sees(Target("Saga")));
        player.pressBack();
        player.settle();
    }
    friends::openOn(player, 0);
    player.waitFor(Target("Dagny"));
}

// A search answered without the player it found, or an answer without its verdict, names no nobody and no refusal.
TEST_F(RepliesJourney, AFriendSearchOrAnswerWithoutItsVerdictIsToldOfAndSaysNoNo) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .more = befriending});
    expectInLog(kLacks);
    friends::openOn(player, 1);
    player.waitFor(kRequestsCaption);
    player.settle();
    const engine::Vec2 field = player.reach(kSearchField);
    for (const char* data : {"null", R"({"found": 1})", R"({"search": "Yngvar"})"}) {
        SCOPED_TRACE(data);
        server().answerWith(Command::FriendSearch, data);
        player.tap(field);
        player.type("yngvar");
        player.tap(kSearch);
        closeTheBoxWithBack(player);
        EXPECT_FALSE(player.sees(kNobodyFound));
        for (int letter = 0; letter < 10; ++letter) player.press(engine::KeyCode::Backspace);
    }
    server().answerWith(Command::FriendResponse, R"({"resources": []})");
    player.tap(TextId{8842});
    closeTheBoxWithBack(player);
    EXPECT_FALSE(player.sees(kRefused));
}

// A gift answered without what it gave takes its button back, rather than count a gift that may not have gone.
TEST_F(RepliesJourney, AGiftWithoutItsDataIsToldOfAndGivesTheButtonBack) {
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .more = befriending});
    expectInLog(kLacks);
    friends::openOn(player, 0);
    player.waitFor(Target("Dagny"));
    server().answerWith(Command::FriendPresentSend, "null");
    player.tap(kGift);
    closeTheBoxWithBack(player);
    EXPECT_TRUE(player.sees(Target("30/30")));
    player.tap(kGift);
    player.waitUntil([&] { return server().requests(Command::FriendPresentSend).size() == 2; }, "the second gift");
}

// A guild state, page or disbanding that cannot be read once took the player out of the guild, or drew it from an
// earlier reply.
TEST_F(RepliesJourney, AGuildReplyThatCannotBeReadLeavesThePlayersGuildAsItWas) {
    const Player player = logIn({.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage});
    expectInLog(kLacks);
    player.passAnnouncements();
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    GuildDataManager& guilds = *GuildDataManager::sharedGuildDataManager();
    network.requestGuildCreate("Ravens", "We sail at dawn", 2, 103, false);
    player.waitUntil([&] { return guilds.getMyGuildData() != nullptr; }, "the player's guild");
    player.settle();
    const std::string guild = guilds.getMyGuildInfoData().m_guildUuid;
    const int points = server().amount(server::Resource::GuildPoint);

    struct Case {
        Command command;
        const char* data;
        std::function<void()> send;
    };
    const Case cases[] = {
        {Command::GuildMyInfo, "null", [&] { network.requestGuildMyInfo(); }},
        {Command::GuildMyInfo, R"({"guild_uuid": "", "guild_point": "many"})", [&] { network.requestGuildMyInfo(); }},
        {Command::GuildMyInfo, R"({"guild_point": 5})", [&] { network.requestGuildMyInfo(); }},
        {Command::GuildInfo, R"({"guild_info": "spoilt", "members": []})", [&] { network.requestGuildInfo(guild); }},
        {Command::GuildDestroy, "null", [&] { network.requestGuildDestroy(guild); }},
        {Command::GuildDestroy, R"({"destroy": false})", [&] { network.requestGuildDestroy(guild); }},
        {Command::GuildJoinList, R"({"list": 3})", [&] { network.requestGuildJoinRequestList(); }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.data);
        server().answerWith(spoilt.command, spoilt.data);
        spoilt.send();
        closeTheBoxWithBack(player);
        EXPECT_EQ(guilds.getMyGuildInfoData().m_guildUuid, guild);
        EXPECT_NE(guilds.getMyGuildData(), nullptr);
        EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::GuildPoint), points);
    }
}
