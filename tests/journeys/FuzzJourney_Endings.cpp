// Screens that a spoilt reply left without a box: each is either told of the failure and asks again, or goes on with
// what the server said, never with a day, a count or a list that it did not say.
#include <fmt/format.h>
#include <string>
#include "battle/session/GameManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/player/GameDataManager.h"
#include "modes/bosses/SceneDayboss.h"
#include "support/BattleStarts.h"
#include "support/BossHub.h"
#include "support/Refusals.h"
#include "ui/SceneManager.h"

namespace {

using refusals::networkInUse;
using refusals::unknownFailure;

constexpr TextId kOk{610};

DayBossDataManager& dayBosses() {
    return *DayBossDataManager::getInstance();
}

class FuzzJourneyEndings : public BossHubJourney, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(DayList, FuzzJourneyEndings, testing::Values(-1, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("BelowZero") : std::string("BeyondTheWeek");
                         });

// A day outside the week names no weekday and no boss: the list is refused, the day held stays, and it is asked for
// again.
TEST_P(FuzzJourneyEndings, ADayListOfADayOutsideTheWeekIsRefusedAndTheDayHeldStays) {
    const Player player = enterDayBosses();
    const int day = dayBosses().getDay();
    const int bosses = dayBosses().getDayBossDataCount();
    ASSERT_GT(bosses, 0);
    const std::size_t asked = server().requests(Command::DayBossList).size();
    server().answerWith(Command::DayBossList,
                        fmt::format(R"({{"current_week": {}, "next_day_time": 0, "day_boss_list": []}})", GetParam()));
    dayBosses().setNextTime(GameDataManager::sharedGameDataManager()->getServerTime() - 1);
    player.waitUntil([&] { return server().requests(Command::DayBossList).size() == asked + 1; }, "the list");
    player.waitFor(unknownFailure());
    EXPECT_FALSE(networkInUse());
    EXPECT_EQ(dayBosses().getDay(), day);
    EXPECT_EQ(dayBosses().getDayBossDataCount(), bosses);
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(player.scene(), SceneType::Dayboss);
    player.waitUntil([&] { return server().requests(Command::DayBossList).size() == asked + 2; }, "the list again", 30);
    player.settle();
    EXPECT_EQ(dayBosses().getDay(), day);
    auto* scene = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneDayboss>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isListRequested());
}

class FuzzJourneyChapterList : public BossHubJourney, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(ChapterList, FuzzJourneyChapterList,
                         testing::Values("null", R"({"list": "spoilt"})", R"({"curtime": 1})"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "NoData" : info.index == 1 ? "ListAsText" : "NoList");
                         });

// The chapter bosses' list is asked for without a cover or a box of its own: one that does not come once left the
// scene with no boss and no word, as though the player had found none. It is told in the failure box, and the scene
// stays with its way back.
TEST_P(FuzzJourneyChapterList, AChapterListThatDoesNotComeIsToldOf) {
    const Player player = openHub();
    expectInLog("lacks");
    server().answerWith(Command::BigBossList, GetParam());
    player.tap(Picture{"bossselect_findboss_bg.png"});
    player.waitFor(SceneType::ChapterBoss);
    player.waitFor(unknownFailure());
    EXPECT_FALSE(networkInUse());
    EXPECT_EQ(server().requests(Command::BigBossList).size(), 1U);
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.popups().empty()) << player.describeScreen();
    EXPECT_EQ(player.scene(), SceneType::ChapterBoss);
}

class FuzzJourneySiegeStart : public Journey {};

// A siege started without its key is told of in the failure box; the base stands again, and the next start fights.
TEST_F(FuzzJourneySiegeStart, ASiegeStartWithoutItsKeyIsToldOfAndTheNextStartFights) {
    const Player player = logIn(starts::besieger());
    expectInLog("lacks");
    starts::enterSiegeBase(player);
    starts::findSiegeOpponent(player);
    server().answerWith(Command::WarfareStart, "null");
    starts::sendSiegeAttack(player);
    player.waitFor(unknownFailure());
    EXPECT_FALSE(networkInUse());
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(player.scene(), SceneType::MultiCommandCenter);
    EXPECT_TRUE(player.popups().empty()) << player.describeScreen();
    starts::sendSiegeAttack(player);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::WarfareStart).size(), 2U);
}

}  // namespace
