// Another guild's page that was asked for from the ranking and never came: it is not opened later, over the player's
// own guild, when the next information of a guild arrives.
#include "data/social/GuildDataManager.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

using GuildPagesJourney = Journey;

constexpr TextId kMyGuildTab{52001};  // Also the rows' information button.
constexpr TextId kRankingTab{52003};

}  // namespace

// The page once stayed parked after its refusal, and the player's own members then opened it under the other guild's
// name.
TEST_F(GuildPagesJourney, APageThatDidNotComeIsNotOpenedByTheNextOne) {
    struct Case {
        const char* what;
        std::function<void(Backstage&)> spoil;
    };
    const Case cases[] = {
        {"refused", [](Backstage& server) { server.arrange(Command::GuildInfo, {.error = server::Error::Internal}); }},
        {"without its data", [](Backstage& server) { server.answerWith(Command::GuildInfo, "null"); }},
        {"with its guild of another kind",
         [](Backstage& server) { server.answerWith(Command::GuildInfo, R"({"guild_info": 7, "members": []})"); }},
    };
    const Player player = logIn({.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage});
    expectInLog("lacks");
    player.passAnnouncements();
    NetworkManager::sharedNetworkManager()->requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false);
    player.waitFor(PopupType::Guild);
    player.waitFor(Target("Astrid"));
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        player.tap(kRankingTab);
        player.waitFor(Target("Valkyrie Wings"));
        player.settle();
        spoilt.spoil(server());
        const std::size_t asked = server().requests(Command::GuildInfo).size();
        player.tap(Target(kMyGuildTab).nth(2));
        player.waitFor(PopupType::Message);
        EXPECT_EQ(server().requests(Command::GuildInfo).size(), asked + 1);
        player.pressBack();
        player.settle();

        // The player's own guild, read again, is shown in the window and opens no page.
        NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
        player.waitUntil([&] { return server().requests(Command::GuildInfo).size() == asked + 2; }, "the own guild");
        player.settle();
        EXPECT_EQ(player.popups(), std::vector{PopupType::Guild});
        EXPECT_EQ(GuildDataManager::sharedGuildDataManager()->getMyGuildData()->m_name, "Sea Wolves");
    }
}

TEST_F(GuildPagesJourney, APageWhoseRetryWasCancelledIsNotOpenedAfterTheTitle) {
    const Player player = logIn({.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    NetworkManager::sharedNetworkManager()->requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false);
    player.waitFor(PopupType::Guild);
    player.waitFor(Target("Astrid"));
    player.tap(kRankingTab);
    player.waitFor(Target("Valkyrie Wings"));
    player.settle();
    server().arrange(Command::GuildInfo, {.loseRequest = true});
    player.tap(Target(kMyGuildTab).nth(2));
    player.waitFor("Cancel");
    player.tap("Cancel");
    player.waitFor(SceneType::Title);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    const std::size_t asked = server().requests(Command::GuildInfo).size();
    SceneManager::sharedSceneManager()->getCurrentScene()->onSideGuild();
    player.waitFor(PopupType::Guild);
    player.waitUntil([&] { return server().requests(Command::GuildInfo).size() == asked + 1; }, "the own guild");
    player.settle();
    EXPECT_EQ(player.popups(), std::vector{PopupType::Guild});
}
