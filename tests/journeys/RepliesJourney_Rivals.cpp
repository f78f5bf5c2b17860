// The siege's record, the world boss lobby and the chapter bosses when a reply ends short of what they waited for:
// whatever the way it ends, they take taps again, keep what they showed, and charge for one fight a tap. A start
// lost on the way is sent again by the box, or, cancelled, leaves a screen that starts the fight when entered again.
#include <fmt/format.h>

#include <functional>
#include <ostream>
#include <string>

#include "data/modes/BigBossManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "modes/bosses/PopupBossModeLinkWindow.h"
#include "modes/bosses/SceneWorldBossLobby.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "social/OtherUserCommunityManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"

namespace {

using refusals::networkInUse;

constexpr TextId kOk{610};
constexpr TextId kReplay{63246};
constexpr TextId kReplayUnavailable{720009001};
constexpr TextId kStart{8904};
constexpr TextId kAttack{8914};
constexpr TextId kAllPlayers{8801};
constexpr TextId kFriends{8802};
const Picture kBossButton{"b_menu_boss_normal.png"};
const Picture kWorldTile{"bossselect_worldboss_bg.png"};
const Picture kChapterTile{"bossselect_findboss_bg.png"};

constexpr int kGoldTierGrade3 = 670503001;
constexpr int kSilverTierGrade1 = 670601001;
constexpr int kChapterBossStage = 280201001;
constexpr double kHour = 3'600'000;

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

std::string errorText(int code) {
    return TemplateManager::sharedTemplateManager()->getErrorCodeTextString(code);
}

/// Two sieges: a raid by Bjorn that can be watched again, and the player's own attack on Halla, which cannot.
void seedStanding() {
    const WarfareTemplate* gold = TemplateManager::sharedTemplateManager()->findWarfareTemplate(kGoldTierGrade3);
    standings().setMyMultiBattleInfoData(MyMultiBattleInfoData{.m_total = 40, .m_tier = gold});
    const std::string me = NetworkManager::sharedNetworkManager()->getUUID();
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    standings().responseMultiBattleInfo(
        UtilJson::str2json(fmt::format(R"({{"log_list": [
        {{"attacker_uuid": "raider", "attacker_name": "Bjorn", "attacker_level": 20, "attacker_warfare_id": {},
          "defender_uuid": "{}", "defender_name": "Astrid", "reg_date": {}, "replay_key": "raider-1",
          "changed_warfarepoint": -14}},
        {{"attacker_uuid": "{}", "attacker_name": "Astrid", "defender_uuid": "stone", "defender_name": "Halla",
          "defender_level": 5, "defender_warfare_id": {}, "reg_date": {}, "replay_key": "",
          "changed_warfarepoint": -9}}
    ]}})",
                                       kSilverTierGrade1, me, now - kHour, me, kGoldTierGrade3, now - 2 * kHour)));
}

kit::Button* replayButton() {
    const std::vector<engine::Node*> found = Target(kReplay).findAll();
    return found.empty() ? nullptr : dynamic_cast<kit::Button*>(found.front()->getParent());
}

/// Bosses of the first chapter that another player found, each with the HP given.
void uncoverChapterBosses(server::World& world, server::Account& account, const std::vector<int>& hps) {
    for (std::size_t boss = 0; boss < hps.size(); ++boss) {
        account.sections["chapter_bosses"].append(server::object({{"bigboss_uuid", "boss-" + std::to_string(boss)},
                                                                  {"template_id", kChapterBossStage},
                                                                  {"cur_hp", hps[boss]},
                                                                  {"max_hp", 9000},
                                                                  {"end_time", world.now() + server::kHour}}));
    }
}

/// How the replay's request ends short of a replay, and the box that says so.
struct Ending {
    const char* name;
    std::function<void(Backstage&)> arrange;
    std::function<std::string()> told;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

std::string unavailable() {
    return formatText(kReplayUnavailable);
}

const Ending kEndings[] = {
    {"NoData", [](Backstage& server) { server.answerWith(Command::WarfareReplayData, "null"); }, unavailable},
    {"ReplayAsText", [](Backstage& server) { server.answerWith(Command::WarfareReplayData, R"({"replay": "gone"})"); },
     unavailable},
    {"NoOutcome",
     [](Backstage& server) {
         server.answerWith(Command::WarfareReplayData, R"({"replay": {}, "client_version": "1"})");
     },
     refusals::unknownFailure},
    {"OutcomeAsText",
     [](Backstage& server) {
         server.answerWith(Command::WarfareReplayData, R"({"replay": {}, "is_win": "won", "client_version": "1"})");
     },
     refusals::unknownFailure},
    {"Refused", [](Backstage& server) { server.arrange(Command::WarfareReplayData, {.error = server::Error{9}}); },
     [] { return errorText(9); }},
    {"LostThenUnreadable",
     [](Backstage& server) {
         server.arrange(Command::WarfareReplayData, {.loseRequest = true});
         server.answerWith(Command::WarfareReplayData, "{}");
     },
     unavailable},
};

class RivalsJourney : public Journey {
protected:
    /// The siege's record over the blank screen, with its two sieges.
    Player openRecord() {
        const Player player = logIn();
        seedStanding();
        server().answerWith(Command::WarfareResetHistoryBadge, "{}");
        player.open(PopupType::SiegeInfo);
        player.settle();
        return player;
    }

    /// The boss hub of a player who has passed every boss mode's opening stage, with battle points to spend.
    Player openHub() {
        const Player player =
            logIn({.stage = 40,
                   .diamonds = 500,
                   .more = [](server::World&,
                              server::Account& account) { account.resources[server::Resource::BattlePoint] = 30; },
                   .scene = SceneType::WorldMap});
        player.passAnnouncements();
        player.tap(kBossButton);
        player.waitFor(PopupType::BossModeLink);
        player.waitUntil(
            [] {
                auto* hub =
                    PopupManager::sharedPopupManager()->findPopupAs<PopupBossModeLinkWindow>(PopupType::BossModeLink);
                return hub && hub->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount;
            },
            "the tiles");
        return player;
    }
};

class RivalsJourneySiegeReplay : public RivalsJourney, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(Replay, RivalsJourneySiegeReplay, testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// While the replay is asked for, neither its button nor the rows take a press; once the replay is known not to come,
// both do again, whether or not a box has been closed on the way.
TEST_P(RivalsJourneySiegeReplay, AReplayThatDoesNotComeGivesTheRecordBack) {
    const Player player = openRecord();
    GetParam().arrange(server());
    player.tap(kReplay);
    if (player.sees(std::string("Cancel"))) player.tap(std::string("OK"));
    player.waitFor(GetParam().told());
    EXPECT_FALSE(networkInUse());
    player.tap(kOk);
    player.settle();
    ASSERT_EQ(player.popups(), std::vector{PopupType::SiegeInfo}) << player.describeScreen();

    ASSERT_NE(replayButton(), nullptr);
    EXPECT_TRUE(replayButton()->isEnabled());
    player.tap(std::string("Bjorn"));
    EXPECT_TRUE(community().isEnablePopup()) << "the row of another player opens the menu for him";
    EXPECT_EQ(community().getTargetUUID(), "raider");
    player.tap(std::string("Halla"));
    EXPECT_FALSE(community().isEnablePopup());

    server().answerWith(Command::WarfareReplayData, "{}");
    player.tap(kReplay);
    player.waitFor(unavailable());
    EXPECT_EQ(server().requests(Command::WarfareReplayData).size(),
              GetParam().name == std::string("LostThenUnreadable") ? 3U : 2U);
}

// A box is not what gives the record back: a refusal heard without one, as a dropped request is, does it too.
TEST_F(RivalsJourney, AReplayRefusedWithoutABoxGivesTheRecordBack) {
    const Player player = openRecord();
    server().arrange(Command::WarfareReplayData, {.loseRequest = true});
    player.tap(kReplay);
    player.waitFor(std::string("Cancel"));
    // As a dropped request, or a handler that refuses without a word, would tell it.
    announceRefusal(Command::WarfareReplayData);
    ASSERT_NE(replayButton(), nullptr);
    EXPECT_TRUE(replayButton()->isEnabled());
}

// A list whose ranking is of another kind tells nothing of the ranking, and one with a row that names nobody, or
// holds a place or score below zero, is refused: the rows shown stay.
TEST_F(RivalsJourney, AWorldBossListWithAnUnreadableRankingKeepsTheRankingShown) {
    const Player player = openHub();
    player.tap(kWorldTile);
    player.waitFor(SceneType::WorldBossLobby);
    player.settle();
    server().answerWith(Command::WorldBossList, R"({
        "myinfo": {"uuid": "me", "rank": 4, "score": 10, "weekly_count": 1, "play_count": 0},
        "list": [{"uuid": "a", "name": "Eirik", "level": 30, "rank": 1, "score": 5000}]})");
    player.tap(kFriends);
    ASSERT_TRUE(player.sees(std::string("Eirik"))) << player.describeScreen();

    bool onFriends = true;
    std::size_t asked = server().requests(Command::WorldBossList).size();
    const std::pair<const char*, bool> spoilt[]{
        {R"({"list": "none"})", false},
        {R"({"list": {"rank": 1}})", false},
        {R"({"list": 7})", false},
        {R"({"list": [{"level": 30, "rank": 1, "score": 9000}]})", true},
        {R"({"list": [{"uuid": "b", "name": {}, "rank": 1, "score": 9000}]})", true},
        {R"({"list": [{"uuid": "b", "name": "Olaf", "rank": -1, "score": 9000}]})", true},
        {R"({"list": [{"uuid": "b", "name": "Olaf", "rank": 1, "score": -9000}]})", true},
        {R"({"list": [{"uuid": "b", "name": "Olaf", "rank": 1}, null]})", true},
    };
    for (const auto& [list, refused] : spoilt) {
        SCOPED_TRACE(list);
        server().answerWith(Command::WorldBossList, list);
        const refusals::Watch watch(Command::WorldBossList);
        player.tap(onFriends ? kAllPlayers : kFriends);
        onFriends = !onFriends;
        if (refused) refusals::closeTheBox(player);
        player.settle();
        EXPECT_EQ(watch.refused(), refused);
        EXPECT_EQ(server().requests(Command::WorldBossList).size(), ++asked);
        EXPECT_TRUE(player.sees(std::string("Eirik"))) << player.describeScreen();
        EXPECT_EQ(WorldBossManager::getInstance()->getRankingDataCount(), 1);
    }
}

// The attack takes no second tap while its start is out, nor while the screen fades into the fight: one fight, one
// charge of battle points.
TEST_F(RivalsJourney, TheChapterBossAttackStartsOneFightForManyTaps) {
    const Player player = openHub();
    server().edit([](server::World& world, server::Account& account) { uncoverChapterBosses(world, account, {9000}); });
    player.tap(kChapterTile);
    player.waitFor(SceneType::ChapterBoss);
    player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 1; }, "the list");
    player.settle();
    const int points = server().amount(server::Resource::BattlePoint);
    const engine::Vec2 attack = player.reach(kAttack);
    for (int tap = 0; tap < 30 && player.scene() == SceneType::ChapterBoss; ++tap) player.tapQuickly(attack);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::BigBossStart).size(), 1U);
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const StageTemplate* stage = tables.findStageTemplate(tables.findBossStageTemplate(kChapterBossStage)->stage_id);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(points - server().amount(server::Resource::BattlePoint), stage->use_value);
}

/// A fight's start that is lost on the way, and the screen that waits for it.
struct Fight {
    const char* name;
    SceneType scene;
    Command command;
    std::function<void(const Player&)> ready;  // Waits until the screen can send the start.
    TextId send;
};

const Fight kFights[] = {
    {"WorldBoss", SceneType::WorldBossLobby, Command::WorldBossStart,
     [](const Player& player) { player.waitFor(kStart); }, kStart},
    {"ChapterBoss", SceneType::ChapterBoss, Command::BigBossStart,
     [](const Player& player) {
         player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 1; }, "the list");
     },
     kAttack},
};

class RivalsJourneyLostStart : public RivalsJourney, public testing::WithParamInterface<Fight> {
protected:
    Player reachTheStart() {
        const Player player = logIn({.stage = 40,
                                     .more =
                                         [](server::World& world, server::Account& account) {
                                             account.resources[server::Resource::BattlePoint] = 30;
                                             uncoverChapterBosses(world, account, {9000});
                                         },
                                     .scene = SceneType::WorldMap});
        enter(player);
        return player;
    }

    static void enter(const Player& player) {
        player.goTo(GetParam().scene);
        GetParam().ready(player);
        player.settle();
    }

    Player loseTheStart() {
        const Player player = reachTheStart();
        server().arrange(GetParam().command, {.loseRequest = true});
        player.tap(GetParam().send);
        player.waitFor(std::string("Cancel"));
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(Lost, RivalsJourneyLostStart, testing::ValuesIn(kFights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RivalsJourneyLostStart, AStartSentAgainLeadsIntoTheFight) {
    const Player player = loseTheStart();
    player.tap(std::string("OK"));
    player.waitFor(SceneType::Game, 60);
    const std::vector<Json::Value> received = server().requests(GetParam().command);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_TRUE(received[1]["resend"].asBool());
}

TEST_P(RivalsJourneyLostStart, AfterACancelledStartTheScreenEnteredAgainStartsTheFight) {
    const Player player = loseTheStart();
    player.tap(std::string("Cancel"));
    player.waitFor(SceneType::Title);
    player.goTo(SceneType::MainLobby);
    player.settle();
    EXPECT_FALSE(networkInUse());
    enter(player);
    EXPECT_TRUE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    player.tap(GetParam().send);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(GetParam().command).size(), 2U);
}

}  // namespace
