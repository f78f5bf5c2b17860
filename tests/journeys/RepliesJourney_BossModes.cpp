// The boss modes' and the siege's screens that wait for a reply: however the reply ends short of what they asked for,
// they stop waiting, the player is told, and the way on is the one that a refusal leaves.
#include <functional>
#include <ostream>
#include <string>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "modes/bosses/SceneDayboss.h"
#include "modes/bosses/SceneWorldBossLobby.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "support/BossHub.h"
#include "support/Refusals.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

namespace {

using refusals::networkInUse;
using refusals::unknownFailure;

constexpr TextId kOk{610};
constexpr TextId kStart{8904};
constexpr TextId kRespawnNow{85004};
constexpr TextId kSiegeCaption{63402};
const Picture kWorldTile{"bossselect_worldboss_bg.png"};
constexpr int kSiegeOpenStage = 26;

GameManager& game() {
    return *GameManager::sharedGameManager();
}

DayBossDataManager& dayBosses() {
    return *DayBossDataManager::getInstance();
}

SceneWorldBossLobby* worldLobby() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneWorldBossLobby>();
}

/// How a request ends short of what its screen asked for.
struct Ending {
    const char* name;
    std::function<void(Backstage&)> arrange;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

std::string nameOf(const testing::TestParamInfo<Ending>& info) {
    return info.param.name;
}

Ending spoilt(const char* name, Command command, const char* data) {
    return {name, [=](Backstage& server) { server.answerWith(command, data); }};
}

Ending refused(const char* name, Command command) {
    return {name, [=](Backstage& server) { server.arrange(command, {.error = server::Error{9}}); }};
}

class BossModesJourney : public BossHubJourney {
protected:
    /// Told of the failure in its box, which the player closes; nothing waits on the network any more.
    static void closeTheBox(const Player& player, const std::string& text = unknownFailure()) {
        player.waitFor(text);
        EXPECT_FALSE(networkInUse());
        player.tap(kOk);
        player.settle();
        EXPECT_TRUE(player.popups().empty()) << player.describeScreen();
    }
};

class RepliesJourneyWorldBossStart : public BossModesJourney, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(Start, RepliesJourneyWorldBossStart,
                         testing::Values(spoilt("NoData", Command::WorldBossStart, "null"),
                                         spoilt("PlaysAsText", Command::WorldBossStart, R"({"play_count": "two"})"),
                                         refused("Refused", Command::WorldBossStart)),
                         nameOf);

// The start button waits for its reply disabled; a reply short of the fight gives it back, and the next tap fights.
TEST_P(RepliesJourneyWorldBossStart, AStartThatEndsShortOfItsFightCanBeTriedAgain) {
    const Player player = openHub(withBattlePoints);
    player.tap(kWorldTile);
    player.waitFor(SceneType::WorldBossLobby);
    player.waitUntil([this] { return !server().requests(Command::WorldBossList).empty(); }, "the ranking");
    player.settle();

    GetParam().arrange(server());
    player.tap(kStart);
    closeTheBox(player, GetParam().name == std::string("Refused")
                            ? TemplateManager::sharedTemplateManager()->getErrorCodeTextString(9)
                            : unknownFailure());
    EXPECT_EQ(player.scene(), SceneType::WorldBossLobby);
    EXPECT_TRUE(worldLobby()->isStartEnabled());

    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::WorldBossStart).size(), 2U);
}

class RepliesJourneyDayBossStart : public BossModesJourney, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(
    Start, RepliesJourneyDayBossStart,
    testing::Values(spoilt("NoBoss", Command::DayBossStart, R"({"play_key": "k1"})"),
                    spoilt("BossAsText", Command::DayBossStart, R"({"play_key": "k1", "change_day_boss": "vine"})"),
                    spoilt("UnknownBoss", Command::DayBossStart,
                           R"({"play_key": "k1", "change_day_boss": {"boss_id": 1, "damage": 0}})")),
    nameOf);

// Told with no boss, the scene would start nothing and say nothing, and the next tap would spend battle points again.
TEST_P(RepliesJourneyDayBossStart, AStartWithoutItsBossSaysSoAndTheNextTapFights) {
    const Player player = enterDayBosses();
    GetParam().arrange(server());
    player.tap(kStart);
    closeTheBox(player);
    EXPECT_EQ(player.scene(), SceneType::Dayboss);

    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::DayBossStart).size(), 2U);
}

// Built from such a reply the screen would show the boss resting still, for diamonds that the server took.
TEST_F(BossModesJourney, ARespawnWithoutTheBossThatStandsAgainSaysSo) {
    const Player player = enterDayBosses([](server::World& world, server::Account& account) {
        Json::Value& today = account.sections["day_bosses"];
        today["day"] = server::startOfDay(world.now());
        today["bosses"]["581000041"] = server::object({{"damage", 1000000}, {"respawn_time", world.now() + 3600000}});
    });
    ASSERT_EQ(dayBosses().getSelectedBossData()->getState(), DayBossState::Dead);
    server().answerWith(Command::DayBossRespawn, R"({"diamond": 450})");
    player.tap(kRespawnNow);
    closeTheBox(player);
    EXPECT_EQ(player.scene(), SceneType::Dayboss);

    player.tap(kRespawnNow);
    player.waitFor(kStart);
    EXPECT_EQ(server().requests(Command::DayBossRespawn).size(), 2U);
    EXPECT_EQ(dayBosses().getSelectedBossData()->getState(), DayBossState::Available);
}

class RepliesJourneyDayBossList : public BossModesJourney, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(List, RepliesJourneyDayBossList,
                         testing::Values(spoilt("NoData", Command::DayBossList, "null"),
                                         spoilt("NoWeekDay", Command::DayBossList,
                                                R"({"next_day_time": 0, "day_boss_list": []})"),
                                         refused("Refused", Command::DayBossList)),
                         nameOf);

// When the day runs out the screen asks for the next day's bosses once and waits; a list that does not come is asked
// for again after a pause, rather than leaving the screen on a day that never ends.
TEST_P(RepliesJourneyDayBossList, ADayListThatDoesNotComeIsAskedForAgain) {
    const Player player = enterDayBosses();
    const std::size_t asked = server().requests(Command::DayBossList).size();
    GetParam().arrange(server());
    dayBosses().setNextTime(GameDataManager::sharedGameDataManager()->getServerTime() - 1);
    player.waitUntil([&] { return server().requests(Command::DayBossList).size() == asked + 1; }, "the list");
    if (GetParam().name != std::string("Refused")) {
        closeTheBox(player);
    } else {
        closeTheBox(player, TemplateManager::sharedTemplateManager()->getErrorCodeTextString(9));
    }
    player.waitUntil([&] { return server().requests(Command::DayBossList).size() == asked + 2; }, "the list again", 30);
    player.settle();
    auto* scene = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneDayboss>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isListRequested());
}

SceneMultiCommandCenter* base() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>();
}

class RepliesJourneySiegeBase : public BossModesJourney, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(Decks, RepliesJourneySiegeBase,
                         testing::Values(spoilt("NoData", Command::WarfareGetDecksInfo, "null"),
                                         spoilt("DecksAsText", Command::WarfareGetDecksInfo,
                                                R"({"defense_unit_data": "towers"})"),
                                         refused("Refused", Command::WarfareGetDecksInfo)),
                         nameOf);

// The base lays out its field and its menus once the towers' decks have come; without them it still shows the base,
// with its way back.
TEST_P(RepliesJourneySiegeBase, ABaseWithoutItsDecksStillLeadsBack) {
    Player player = logIn({.level = 20, .stage = kSiegeOpenStage, .things = {110101011}});
    game().setFirstMultiCommandCenter(false);
    GetParam().arrange(server());
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([this] { return !server().requests(Command::WarfareGetDecksInfo).empty(); }, "the decks");
    player.wait(3);
    // The decks are asked for in the background, so that only a refusal with a code of its own has a box.
    if (GetParam().name == std::string("Refused")) player.tap(kOk);
    player.wait(3);
    player.skipDialogues();
    ASSERT_NE(base(), nullptr);
    EXPECT_TRUE(player.popups().empty()) << player.describeScreen();
    EXPECT_TRUE(player.sees(Picture{"multi_b_menu_battlelog_normal.png"})) << player.describeScreen();
    saveScreenshot(std::string("siege-base-without-decks-") + GetParam().name);
    player.pressBack();
    player.waitUntil([&] { return player.scene() != SceneType::MultiCommandCenter; }, "the way back", 10);
}

// A defender without whom to fight is no opponent: the search says so and goes back to the own base.
TEST_F(BossModesJourney, AMatchWithoutItsDefenderGoesBackToTheOwnBase) {
    Player player = logIn({.level = 20, .stage = kSiegeOpenStage, .things = {110101011}});
    game().setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    player.wait(3);
    player.skipDialogues();

    server().answerWith(Command::WarfareMatch, R"({"name": "Nobody", "defense_unit_data": []})");
    player.tap(kSiegeCaption);
    player.waitUntil([this] { return !server().requests(Command::WarfareMatch).empty(); }, "the search");
    closeTheBox(player);
    EXPECT_EQ(player.scene(), SceneType::MultiCommandCenter);
    EXPECT_FALSE(MultiGameManager::sharedInstance()->isStandby());
    EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::OwnBase);
}

}  // namespace
