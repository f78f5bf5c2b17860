// Replies whose members are there but of another kind: a friend's answer, the guild asked to join, the war machine
// of a first link and the check of a platform id. Each is read as missing, never as a value that the server did not
// send.
#include "data/items/ItemDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Files.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "server/model/Populace.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kRequestsCaption{51021};
constexpr TextId kAccept{8843};
constexpr TextId kAccepted{51070};
constexpr TextId kRefused{51071};

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

PlatformManager& platforms() {
    return *PlatformManager::getInstance();
}

void askedBySaga(server::World& world, server::Account& account) {
    for (server::Account* other : server::seedPopulace(world)) {
        if (other->name == "Saga") account.sections["friend_requests"].append(other->uuid);
    }
}

// An answer that is neither "Y" nor "N" says nothing of whether the friend was made: the player is told that it
// failed, hears neither "accepted" nor "refused", and the list is read again to show what the server holds.
TEST_F(Journey, AFriendsAnswerOfAnotherKindIsRefusedAndTheRequestsAreReadAgain) {
    const Player player = logIn({.level = 20, .stage = 30, .more = askedBySaga});
    PopupManager::sharedPopupManager()->setFriendWindowTap(1);
    player.open(PopupType::Friend);
    player.waitFor(kRequestsCaption);
    for (const char* answer : {R"({"response": -1})", R"({"response": "maybe"})", R"({"response": ["Y"]})"}) {
        SCOPED_TRACE(answer);
        player.waitFor(Target("Saga"));
        player.settle();
        const std::size_t lists = server().requests(Command::FriendList).size();
        server().answerWith(Command::FriendResponse, answer);
        player.tap(Target(kAccept).nth(0));
        refusals::closeTheBox(player);
        player.waitUntil([&] { return server().requests(Command::FriendList).size() > lists; }, "the list again");
        player.settle();

        EXPECT_FALSE(player.sees(kAccepted));
        EXPECT_FALSE(player.sees(kRefused));
        EXPECT_TRUE(player.sees(Target("Saga"))) << "the request still waits on the server";
        EXPECT_FALSE(refusals::networkInUse());
    }
    saveScreenshot("friends-answer-unread");
}

// The server always sends the guild asked to join, "" for none: only a text is its word on the request.
TEST_F(Journey, TheGuildAskedToJoinIsKeptWhenItsReplyHoldsNoText) {
    const Player player = logIn({.level = 20});
    GuildDataManager& guilds = *GuildDataManager::sharedGuildDataManager();
    struct Case {
        const char* data;
        const char* asked;
    };
    const Case cases[] = {
        {R"({"guild_uuid": "", "guild_point": 0, "guild_join": -1})", "guild-asked"},
        {R"({"guild_uuid": "", "guild_point": 0, "guild_join": {}})", "guild-asked"},
        {R"({"guild_uuid": "", "guild_point": 0})", "guild-asked"},
        {R"({"guild_uuid": "", "guild_point": 0, "guild_join": "guild-other"})", "guild-other"},
        {R"({"guild_uuid": "", "guild_point": 0, "guild_join": ""})", ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.data);
        guilds.setMyGuildInfoData("", 0, "guild-asked");
        const std::size_t asked = server().requests(Command::GuildRecommend).size();
        server().answerWith(Command::GuildMyInfo, entry.data);
        network().requestGuildMyInfo();
        player.waitUntil([&] { return server().requests(Command::GuildRecommend).size() > asked; }, "the list");
        player.settle();
        EXPECT_EQ(guilds.getRequestJoinGuildUuid(), entry.asked);
        EXPECT_THAT(player.popups(), testing::Not(testing::Contains(PopupType::Message)));
    }
}

// No "rewards" is nothing to give; "rewards" of another kind is a war machine given that nobody would see.
TEST_F(Journey, ALinkRewardOfAnotherKindIsRefusedAndNoneIsNothingToGive) {
    const Player player = logIn();
    server().answerWith(Command::SocialLoginTankReward, R"({"rewards": "a war machine"})");
    network().requestSocialLoginTankReward();
    refusals::closeTheBox(player);
    EXPECT_FALSE(refusals::networkInUse());

    server().answerWith(Command::SocialLoginTankReward, "{}");
    network().requestSocialLoginTankReward();
    player.waitUntil([] { return !refusals::networkInUse(); }, "the reply");
    player.settle();
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

// A check whose account or links are of another kind names nobody and no link: the sign-in is undone, as after a
// refusal, and no link is asked for.
TEST_F(Journey, APlatformCheckOfAnotherKindLogsOutAndAsksNoLink) {
    engine::files::write(engine::files::writablePath() + "desktop-services.json",
                         R"({"ids": {"google": "gp-of-Astrid"}})");
    const Player player = logIn();
    platforms().loadPlatformInfo();
    const std::string own = platforms().getAccountID();
    ASSERT_FALSE(own.empty());
    for (const std::string& spoilt :
         {std::string(R"({"account_id": {}, "platforms": []})"), std::string(R"({"account_id": 7, "platforms": []})"),
          R"({"account_id": ")" + own + R"(", "platforms": {}})", std::string(R"({"platforms": []})")}) {
        SCOPED_TRACE(spoilt);
        server().answerWith(Command::CheckPlatformUser, spoilt);
        platforms().login_platform(PlatformType::GooglePlay);
        refusals::closeTheBox(player);
        player.settle();

        EXPECT_THAT(server().requests(Command::AddPlatform), testing::IsEmpty());
        EXPECT_FALSE(platforms().isLogined_gooleplus());
        EXPECT_FALSE(refusals::networkInUse());
    }
}

}  // namespace
