/*
 * Walks through the boss modes as a player would, from the hub popup with its chapter, day and
 * world tiles to the scenes, fights, results and rewards behind them. Cases start from openHub,
 * enterDayBosses or a seeded login, and shape the server's side with edit, answerWith or a stored
 * section. They then compare three things: the texts on screen, the managers' data and the
 * requests the server received. The managers are singletons that some cases write to directly, in
 * place of a reply. A few cases skip the screens and call the popups' own functions with tables of
 * ranks and scores.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "battle/hud/WorldBossRewardGold.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "engine/text/Label.h"
#include "foundation/vocabulary/Palette.h"
#include "modes/bosses/PopupBossModeLinkWindow.h"
#include "modes/bosses/PopupChapterBossBattleLogWindow.h"
#include "modes/bosses/PopupRewardReceiveWorldBossWindow.h"
#include "modes/bosses/PopupWorldBossRewardListWindow.h"
#include "modes/bosses/SceneChapterBoss.h"
#include "modes/bosses/SceneDayboss.h"
#include "modes/bosses/SceneWorldBossInfo.h"
#include "modes/bosses/SceneWorldBossLobby.h"
#include "net/NetworkManager.h"
#include "server/core/Clock.h"
#include "server/model/Seasons.h"
#include "social/OtherUserCommunityManager.h"
#include "support/BossHub.h"
#include "templates/AniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/ScrollList.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kHubTitle{81021};
constexpr TextId kChapterBossOpensLater{8829};
constexpr TextId kDayBossOpensLater{8851};
constexpr TextId kWorldBossOpensLater{720000307};
constexpr TextId kWorldBossTallying{720000017};

/// The tiles' titles, since the day's picture changes with the day.
constexpr TextId kDayTile{85006};
const Picture kBossButton{"b_menu_boss_normal.png"};
const Picture kChapterTile{"bossselect_findboss_bg.png"};
const Picture kWorldTile{"bossselect_worldboss_bg.png"};

constexpr TextId kChapterTitle{8930};
constexpr TextId kLockedDayBoss{85007};
constexpr TextId kStart{8904};
constexpr TextId kBeaten{8917};
constexpr TextId kRespawnsIn{85005};
constexpr TextId kRespawnNow{85004};
constexpr TextId kRewardGuide{85008};
const Picture kExit{"result_b_exit_normal.png"};
/// Wednesday's third boss, which opens after stage 45.
const Picture kLockedSlot{"ui_nonpack/boss_big_fire_plant.png"};
// Days are counted from Sunday as 1, which makes Wednesday 4.
constexpr int kWednesday = 4;
// Diamonds taken for the first early return of a beaten day boss.
constexpr int kFirstRespawn = 50;

using Tile = PopupBossModeLinkWindow::Tile;

class BossesJourney : public BossHubJourney {
protected:
    // The hub's tiles are group 3 of the button states, and a tile's own number is its place
    // within the group.
    static int tileState(Tile tile) {
        return static_cast<int>(NewObjectManager::sharedInstance()->GetContentsButtonStatus(3, static_cast<int>(tile)));
    }

    static DayBossDataManager& dayBosses() { return *DayBossDataManager::getInstance(); }
    static SceneDayboss* dayScene() { return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneDayboss>(); }
};

TEST_F(BossesJourney, AJustOpenedTileUnlocksOnceAndIgnoresTapsMeanwhile) {
    const Player player = logIn({.stage = 40, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    // Set before the hub is opened, because the hub acts on this state when it shows its tiles.
    // Group 3, place 0 is the chapter tile.
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(3, 0, ContentsButtonState::JustOpened);
    player.tap(kBossButton);
    player.waitFor(PopupType::BossModeLink);
    // Waits for either sign that the reply has come, a settled tile or a running unlock. If the
    // tile settled without its unlock, the wait still ends and the next line reports the real
    // failure.
    player.waitUntil([] { return hub()->getSettledTileCount() > 0 || hub()->isUnlocking(Tile::Chapter); }, "a reply");
    ASSERT_TRUE(hub()->isUnlocking(Tile::Chapter));
    saveScreenshot("bosses-hub-unlocking");
    EXPECT_EQ(tileState(Tile::Chapter), 3);  // Stored at once, so it plays only this time.

    // The tap falls into the running unlock and has to be ignored: the scene stays the map and the
    // popup stays open.
    player.tap(kChapterTile);
    EXPECT_EQ(player.scene(), SceneType::WorldMap);
    EXPECT_TRUE(player.sees(PopupType::BossModeLink));

    player.waitUntil([] { return hub()->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount; }, "the unlocks");
    player.wait(1.5f);
    EXPECT_TRUE(player.sees(kWorldTile));
    saveScreenshot("bosses-hub");

    player.pressBack();
    player.passAnnouncements();
    // The second opening shows that the unlock was used up, as the tile settles without playing it
    // again.
    openHubFromTheMap(player);
    EXPECT_FALSE(hub()->isUnlocking(Tile::Chapter));
    EXPECT_FALSE(hub()->isUnlocking(Tile::Day));
}

TEST_F(BossesJourney, TilesOfModesNotYetOpenSayWhen) {
    const Player player = logIn({.stage = 5, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.open(PopupType::BossModeLink);
    player.waitUntil([] { return hub() && hub()->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount; },
                     "the tiles");
    EXPECT_TRUE(player.sees(kHubTitle));
    EXPECT_TRUE(player.sees(Picture{"bossselect_bg_locked.png"}));
    saveScreenshot("bosses-hub-locked");

    player.tap(kChapterTile);
    // The chapter is worked out from stage 10 by the game's own function, so the expected text
    // follows the stage tables when they change.
    EXPECT_TRUE(player.reads(fmt::format("chapter {}", GameDataManager::sharedGameDataManager()->getChapter(10))));
    EXPECT_TRUE(player.sees(kChapterBossOpensLater));
    player.tap(kOk);
    player.tap(kDayTile);
    EXPECT_TRUE(player.sees(kDayBossOpensLater));
    player.tap(kOk);
    player.tap(kWorldTile);
    EXPECT_TRUE(player.sees(kWorldBossOpensLater));
    player.tap(kOk);
    // Taps on closed tiles must stop at their message, so the day boss list has not been asked
    // for.
    EXPECT_TRUE(server().requests(Command::DayBossList).empty());
    EXPECT_EQ(player.scene(), SceneType::WorldMap);
}

TEST_F(BossesJourney, TheWorldTileIsClosedWhileTheSeasonIsTallied) {
    const Player player = openHub();
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    // The tally began a second ago and ends in 3725.5 seconds, which is 1 hour, 2 minutes and 5.5
    // seconds. The tile's text has the minutes and seconds, 2 : 5, and the extra half second keeps
    // it there during the short wait below.
    WorldBossManager::getInstance()->insertRewardResetTime(now - 1000, now + (3600 + 125) * 1000.0 + 500);
    player.wait(0.1f);
    EXPECT_TRUE(player.reads("2 : 5"));
    saveScreenshot("bosses-hub-tallying");
    player.tap(kWorldTile);
    EXPECT_TRUE(player.sees(kWorldBossTallying));
    player.tap(kOk);
    EXPECT_EQ(player.scene(), SceneType::WorldMap);
}

TEST_F(BossesJourney, TheWorldTileShowsAWeekScoreBeyondTheRangeOfAnInt) {
    const Player player = logIn({.stage = 40,
                                 .more =
                                     [](server::World& world, server::Account& account) {
                                         // Three billion lies above 2,147,483,647, the largest
                                         // 32-bit int, so a score narrowed on its way to the tile
                                         // would show a wrong number. The record carries the
                                         // current week's start, which makes it this week's score.
                                         account.sections["world_boss"] =
                                             server::object({{"week", server::startOfTally(world.now())},
                                                             {"score", Json::Int64{3'000'000'000}},
                                                             {"weekly_count", 4}});
                                     },
                                 .scene = SceneType::WorldMap});
    player.passAnnouncements();
    openHubFromTheMap(player);
    EXPECT_TRUE(player.reads("3,000,000,000 pts"));
    // The account is the one with a score, so it stands first, and first place has a share of
    // 0.0%.
    EXPECT_TRUE(player.reads("1st place (0.0%)"));
}

// The day tile counts the bosses that wait to be fought: opened by the player's stage, back from their rest, and not
// yet beaten down to their health.
TEST_F(BossesJourney, TheDayTileCountsOnlyTheOpenedBossesThatStand) {
    const Player player = logIn({.stage = 40, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    // Full health at level 1 is read from the templates, so the entries below sit exactly at the
    // edge: one point less damage leaves the boss standing, the full amount counts as beaten.
    const auto healthOf = [&](int dayBoss) {
        return tables.findCharacterTemplate(tables.findDayBossTemplateByType(dayBoss)->boss_id)->getHP(1, 0);
    };
    const auto now = static_cast<long long>(GameDataManager::sharedGameDataManager()->getServerTime());
    // Builds one boss of the reply as text. Doubled braces are fmt's way to print a single one,
    // and the respawn time is in milliseconds.
    const auto entry = [](int dayBoss, long long damage, long long respawn) {
        return fmt::format(R"({{"boss_id": {}, "damage": {}, "respawn_time": {}}})", dayBoss, damage, respawn);
    };
    const std::string bosses[]{
        entry(581000041, healthOf(581000041) - 1, 0),  // Waits, with one point of health left.
        entry(581000042, healthOf(581000042), 0),      // Beaten down.
        entry(581000041, 0, now + 60'000),             // Still resting.
        entry(581000042, 0, now - 1'000),              // Back from its rest.
        entry(581000043, 0, 0),                        // Opens after stage 45.
    };
    // The reply is written out because it names the same boss twice with different damage and rest
    // times, to set the conditions side by side in one list.
    server().answerWith(Command::BossLinkInfo,
                        fmt::format(R"({{"bigboss": {{"count": 0, "template_id": 0, "user_name": ""}},
                         "worldboss": {{"play_count": 0, "rank": 0, "total_user_count": 0, "score": 0}},
                         "dayboss": {{"current_week": {}, "next_day_time": {}, "day_boss_list": [{}]}}}})",
                                    kWednesday, now + server::kHour, fmt::join(bosses, ", ")));
    openHubFromTheMap(player);
    // Two of the five entries wait: the first, with a point of health left, and the fourth, whose
    // rest ended a second ago. The badge is a plain count of the entries, so it says 5.
    EXPECT_TRUE(player.reads("2 waiting"));
    EXPECT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::DayBoss), 5) << "the badge counts them all";
}

TEST_F(BossesJourney, TheDayTileLeadsToTodaysBossesWhereALockedOneSaysWhenItOpens) {
    const Player player = enterDayBosses();
    EXPECT_EQ(server().requests(Command::DayBossList).size(), 1U);
    ASSERT_EQ(dayBosses().getDay(), kWednesday);
    EXPECT_EQ(dayBosses().getDayBossDataCount(), 3);
    EXPECT_TRUE(player.sees(kStart));
    saveScreenshot("bosses-day");

    // A tap on the locked boss explains itself and changes nothing: the selection stays at slot 0.
    player.tap(kLockedSlot);
    EXPECT_TRUE(player.sees(kLockedDayBoss));
    player.tap(kOk);
    EXPECT_EQ(dayBosses().getSelectedBoss(), 0);

    player.tap(kRewardGuide);
    player.waitFor(PopupType::DayBossRewardInfo);
    saveScreenshot("bosses-day-rewards");
    player.pressBack();

    // The first press closed the rewards popup, this one leaves the scene. The way back ends on
    // the map with the hub open again, where the player came from.
    player.pressBack();
    player.waitFor(SceneType::WorldMap);
    player.waitFor(PopupType::BossModeLink);
}

TEST_F(BossesJourney, TheChosenDayBossStandsAtItsOwnPace) {
    const Player player = enterDayBosses();
    const UnitFigure* figure = dayScene()->getBossFigure();
    ASSERT_TRUE(figure && figure->getUnit());
    CharacterBase& boss = *figure->getUnit();
    // The animation must be longer than the measured stretch, or its time could wrap round to the
    // start and make the reading below meaningless.
    ASSERT_GT(boss.getAniTemplate()->duration, 0.5f);
    boss.setAniTime(0);
    player.wait(0.25f);
    // Catches a figure that is stepped more than once a frame. At speed 1 a quarter of a second
    // gives 0.25, while two steps a frame would give 0.5, far outside the tolerance.
    EXPECT_NEAR(boss.getAniTime(), 0.25f * boss.getAniSpeed(), 0.03f);
}

TEST_F(BossesJourney, ABeatenDayBossCountsDownAndComesBackForDiamonds) {
    const Player player = enterDayBosses();
    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::DayBossStart).size(), 1U);
    // Starting the fight takes 5 of the 30 battle points.
    EXPECT_EQ(server().amount(server::Resource::BattlePoint), 30 - 5);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    GameManager::sharedGameManager()->gameOver(true);
    // The comma operator skips any dialogue at each look and then returns whether the exit button
    // is there, so a dialogue that opens late cannot block the wait.
    player.waitUntil([&] { return player.skipDialogues(), player.sees(kExit); }, "the result", 60);
    EXPECT_EQ(server().requests(Command::DayBossResult).size(), 1U);
    player.tap(kExit);
    player.waitFor(SceneType::Dayboss);
    player.passAnnouncements();

    // The win leaves the boss dead until its rest ends. The screen has to offer the countdown and
    // the paid return in place of the start button.
    ASSERT_EQ(dayBosses().getSelectedBossData()->getState(), DayBossState::Dead);
    EXPECT_TRUE(player.sees(kBeaten));
    EXPECT_TRUE(player.sees(kRespawnsIn));
    EXPECT_FALSE(player.sees(kStart));
    saveScreenshot("bosses-day-beaten");

    player.tap(kRespawnNow);
    player.waitFor(kStart);
    EXPECT_EQ(server().requests(Command::DayBossRespawn).size(), 1U);
    // The return is paid from 500 diamonds, which leaves 450. The respawn count goes to 1, and the
    // boss can be fought at once.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 500 - kFirstRespawn);
    EXPECT_EQ(dayBosses().getSelectedBossData()->getState(), DayBossState::Available);
    EXPECT_EQ(dayBosses().getSelectedBossData()->getRespawnCount(), 1);
}

TEST_F(BossesJourney, ADayBossStartedWithTooFewBattlePointsOffersToBuyThemAndThenBegins) {
    // Two points are fewer than the five a fight takes, so the start has to open the shop box and
    // send no request to the server.
    const Player player = enterDayBosses(
        [](server::World&, server::Account& account) { account.resources[server::Resource::BattlePoint] = 2; });
    player.tap(kStart);
    player.waitFor(PopupType::BuyBattlePoints);
    EXPECT_TRUE(server().requests(Command::DayBossStart).empty());
    saveScreenshot("bosses-day-battle-points");
    // The box's picture stays clear of the day's count and of the resource bar over the screen.
    const engine::Rect card = Target(Picture{"resourceshop_battle_points.png"}).findAll().at(0)->getWorldBoundingBox();
    const engine::Rect count = Target(Picture{"common_texttag_bg.png"}).findAll().at(0)->getWorldBoundingBox();
    // The box's lower edge has to lie on or above the count's upper edge. The hundredth allows for
    // rounding when the two just touch.
    EXPECT_GE(card.minY(), count.maxY() - 0.01f);
    const float cardTop = card.maxY();
    std::vector<engine::Node*> counters;
    // The bar's counters come with backgrounds of three widths, so all three pictures are searched
    // and whatever is found is gathered in one list.
    for (const char* counter :
         {"common_header_rsc_bg_120px.png", "common_header_rsc_bg_132px.png", "common_header_rsc_bg_160px.png"}) {
        std::ranges::copy(Target(Picture{counter}).findAll(), std::back_inserter(counters));
    }
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(counters.empty());
    for (const engine::Node* counter : counters) EXPECT_LT(cardTop, counter->getWorldBoundingBox().minY());

    const int before = server().amount(server::Resource::BattlePoint);
    player.tap("Purchase");
    // Waits for the amount on the server to rise, not for the box to close, so the second tap on
    // start meets an account that can pay.
    player.waitUntil([&] { return server().amount(server::Resource::BattlePoint) > before; }, "the battle points");
    // The purchase does not start the fight by itself; the player presses start again, and this
    // time exactly one request goes out.
    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::DayBossStart).size(), 1U);
}

TEST_F(BossesJourney, EveryDayBossWhoseRestEndsOnScreenStandsAgainAtFullHp) {
    const Player player = enterDayBosses([](server::World& world, server::Account& account) {
        Json::Value& today = account.sections["day_bosses"];
        // The record is stamped with the start of today. Both bosses have far more damage than
        // health, and their rest ends 40,000 milliseconds from now, late enough for the first
        // checks to find them dead.
        today["day"] = server::startOfDay(world.now());
        for (const char* boss : {"581000041", "581000042"}) {
            today["bosses"][boss] = server::object({{"damage", 1000000}, {"respawn_time", world.now() + 40000}});
        }
    });
    ASSERT_EQ(dayBosses().getDayBossData(1)->getState(), DayBossState::Dead);
    EXPECT_EQ(dayBosses().getDayBossData(1)->getCurrentHp(), 0);
    EXPECT_EQ(player.count(kBeaten), 2);

    // A respawn time of 0 marks a rest that has ended. The wait watches slot 1, and the loop then
    // checks both slots, so a return that works for the selected boss alone would not pass.
    player.waitUntil([] { return dayBosses().getDayBossData(1)->getRespawnTime() == 0; }, "the return", 60);
    for (int slot : {0, 1}) {
        const DayBossData* boss = dayBosses().getDayBossData(slot);
        EXPECT_EQ(boss->getState(), DayBossState::Available) << slot;
        EXPECT_EQ(boss->getCurrentHp(), boss->getMaxHp()) << slot;
    }
    EXPECT_EQ(player.count(kBeaten), 0);
    EXPECT_TRUE(player.sees(kStart));
    // The bosses come back on the game's own clock: the single list request is the one made on
    // entering the scene.
    EXPECT_EQ(server().requests(Command::DayBossList).size(), 1U);
}

TEST_F(BossesJourney, AtTheDaysEndTheListIsAskedForOnceAndAgainTenSecondsLaterWhileTheDayHasNotTurned) {
    const Player player = enterDayBosses();
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    // A server whose clock lags: its day has not turned yet, and its day change lies in the past for us.
    server().answerWith(Command::DayBossList,
                        fmt::format(R"({{"current_week": {}, "next_day_time": {}, "day_boss_list": []}})", kWednesday,
                                    static_cast<long long>(now) - 1000));
    // Moves the day's end to half a second from now. The answer prepared above gives a next day
    // that has already passed, which would lead to one request after another if it were taken as
    // it is.
    dayBosses().setNextTime(now + 500);
    player.waitUntil([this] { return server().requests(Command::DayBossList).size() == 2; }, "the day's end");
    // Two quiet seconds show that the stale answer does not set off the next request at once.
    player.wait(2);
    EXPECT_EQ(server().requests(Command::DayBossList).size(), 2U);
    EXPECT_EQ(player.scene(), SceneType::Dayboss);
    EXPECT_GT(dayBosses().getRemainTime(), 0);
    // The remaining time now counts down a pause of at most 10,000 milliseconds, after which the
    // third request follows.
    EXPECT_LE(dayBosses().getRemainTime(), 10000);

    player.waitUntil([this] { return server().requests(Command::DayBossList).size() == 3; }, "the retry", 20);
    player.wait(1);
    EXPECT_EQ(server().requests(Command::DayBossList).size(), 3U);
    EXPECT_EQ(player.scene(), SceneType::Dayboss);
}

/// Bosses of the first chapter that Astrid found, each with the HP given.
void uncoverChapterBosses(server::World& world, server::Account& account, const std::vector<int>& hps) {
    // The position in the list becomes the boss's id, boss-0, boss-1 and so on, so a case can find
    // its boss again after the cards are sorted. An HP of 0 makes a boss that is already beaten.
    for (std::size_t boss = 0; boss < hps.size(); ++boss) {
        account.sections["chapter_bosses"].append(server::object({{"bigboss_uuid", "boss-" + std::to_string(boss)},
                                                                  {"template_id", 280201001},
                                                                  {"cur_hp", hps[boss]},
                                                                  {"max_hp", 9000},
                                                                  {"end_time", world.now() + server::kHour}}));
    }
}

TEST_F(BossesJourney, TheChapterTileListsTheBossesFoundWhoseLogAndAttackWork) {
    const Player player = openHub();
    // The boss is put on the server before the tile is tapped, because the list is asked for on
    // the way into the scene.
    server().edit([](server::World& world, server::Account& account) { uncoverChapterBosses(world, account, {9000}); });
    player.tap(kChapterTile);
    player.waitFor(SceneType::ChapterBoss);
    player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 1; }, "the list");
    EXPECT_EQ(server().requests(Command::BigBossList).size(), 1U);
    saveScreenshot("bosses-chapter");

    player.tap(TextId{8913});
    player.waitFor(PopupType::ChapterBossBattleLog);
    saveScreenshot("bosses-chapter-log");
    // The boss stands at its own pace: it is stepped by the frame time once a frame.
    const auto* log = PopupManager::sharedPopupManager()->findPopupAs<PopupChapterBossBattleLogWindow>(
        PopupType::ChapterBossBattleLog);
    ASSERT_TRUE(log && log->getBoss() && log->getBoss()->getUnit());
    // The animation is already running, so its time is noted and the difference is compared,
    // instead of setting it to 0.
    const float stood = log->getBoss()->getUnit()->getAniTime();
    player.wait(0.25f);
    EXPECT_NEAR(log->getBoss()->getUnit()->getAniTime() - stood, 0.25f, 0.02f);
    player.pressBack();

    player.tap(TextId{8914});
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::BigBossStart).size(), 1U);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    // Sets the fight's damage directly. Though the battle is lost, the 2,000 are reported and
    // taken from the boss: 9,000 - 2,000 leaves 7,000.
    GameDataManager::sharedGameDataManager()->setBossAccrueDamage(2'000);
    player.wait(0.2f);
    GameManager::sharedGameManager()->gameOver(false);
    player.waitUntil([&] { return player.skipDialogues(), player.sees(kExit); }, "the result", 60);
    ASSERT_EQ(server().requests(Command::BigBossResult).size(), 1U);
    EXPECT_EQ(server().requests(Command::BigBossResult)[0]["data"]["damage"].asInt(), 2'000);
    player.tap(kExit);
    player.waitFor(SceneType::ChapterBoss);
    player.waitUntil(
        [] {
            // The list can still be empty just after the scene opens, so the entry is tested for
            // null before its HP is read.
            const BigbossLogData* boss = BigBossManager::getInstance()->getBossLogData(0);
            return boss && boss->m_curHp == 7'000;
        },
        "the new HP");
    EXPECT_TRUE(player.reads("7,000/9,000"));

    // The log now names the player with the fight's damage.
    player.tap(TextId{8913});
    player.waitFor(PopupType::ChapterBossBattleLog);
    // Waits for the damage line, and looks for the number of plays once the log has its entry.
    player.waitFor(Target("Damage 2,000"));
    EXPECT_TRUE(player.reads("Plays: 1"));
    saveScreenshot("bosses-chapter-log-fought");
}

// With no boss found, the screen points to friends; its button's caption keeps clear of the rivets at its right end.
TEST_F(BossesJourney, WithoutABossTheFriendsButtonHoldsItsCaption) {
    constexpr TextId kFindFriends{51003};
    constexpr float kRivets = 8;
    const Player player = openHub();
    player.tap(kChapterTile);
    player.waitFor(SceneType::ChapterBoss);
    player.settle();
    const engine::Node* caption = Target(kFindFriends).findReachable();
    ASSERT_NE(caption, nullptr);
    const engine::Rect text = caption->getWorldBoundingBox();
    // The caption's parent is the button, so the gaps are measured between the two boxes in world
    // coordinates. Both sides must keep at least 8.
    const engine::Rect button = caption->getParent()->getWorldBoundingBox();
    EXPECT_GE(button.maxX() - text.maxX(), kRivets);
    EXPECT_GE(text.minX() - button.minX(), kRivets);
    // The explanation above stands faint, at 75 of 255.
    const engine::Node* note = Target(TextId{8924}).findReachable();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getOpacity(), 75);
    saveScreenshot("bosses-chapter-empty");
    player.tap(kFindFriends);
    player.waitFor(PopupType::Friend);
}

TEST_F(BossesJourney, AFriendsBossCardOpensTheFinderButItsButtonsDoNot) {
    const Player player = openHub();
    server().addAccount({.name = "Bjorn", .level = 9});
    server().edit([](server::World& world, server::Account& account) {
        server::Account& bjorn = *world.findAccountByName("Bjorn");
        // Bjorn is made a friend on the player's side, which is what brings his boss into the
        // player's list. The player has found none, so the one card is his.
        account.sections["friends"].append(bjorn.uuid);
        uncoverChapterBosses(world, bjorn, {9000});
    });
    player.tap(kChapterTile);
    player.waitFor(SceneType::ChapterBoss);
    player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 1; }, "the list");
    EXPECT_TRUE(player.sees(Picture{"common_pc_moremenu.png"}));
    OtherUserCommunityManager& community = *OtherUserCommunityManager::sharedOtherUserCommunityManager();

    // The log button lies on the card. Its tap must open the log and not reach the card beneath,
    // which would open the finder's menu.
    player.tap(TextId{8913});
    player.waitFor(PopupType::ChapterBossBattleLog);
    EXPECT_FALSE(community.isEnablePopup());
    player.pressBack();
    player.settle();

    // A tap on the card away from its buttons opens the finder's menu, and a tap elsewhere, on the
    // title, closes it again.
    player.tap("Found by Bjorn");
    EXPECT_TRUE(community.isEnablePopup());
    saveScreenshot("bosses-chapter-community");
    player.tap(kChapterTitle);
    EXPECT_FALSE(community.isEnablePopup());
}

TEST_F(BossesJourney, ACardScrolledOutOfSightTakesNoTouch) {
    const Player player = openHub();
    server().edit([](server::World& world, server::Account& account) {
        uncoverChapterBosses(world, account, {9000, 8000, 7000, 6000, 5000, 4000});
    });
    player.tap(kChapterTile);
    player.waitFor(SceneType::ChapterBoss);
    player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 6; }, "the list");
    saveScreenshot("bosses-chapter-many");
    // The fifth card's attack lies below the list's window, under the party bar.
    const engine::Node* list = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneChapterBoss>()->getList();
    // The horizontal place comes from the list's own coordinates, so it follows the layout, while
    // the height is fixed at 20 from the bottom of the screen, outside the list's window.
    const engine::Vec2 below{list->convertToWorldSpace({383, -8}).x, 20};
    const int battlePoints = server().amount(server::Resource::BattlePoint);
    player.tap(below + engine::Vec2{0, 0});
    player.settle();
    // A hidden button that took the touch would show in either of these: a start request or battle
    // points spent.
    EXPECT_TRUE(server().requests(Command::BigBossStart).empty());
    EXPECT_EQ(server().amount(server::Resource::BattlePoint), battlePoints);
}

// A boss whose time runs out while the list is open moves below the beaten one, and its attack goes.
TEST_F(BossesJourney, ABossThatEscapesOnScreenMovesBelowTheBeatenOnes) {
    const Player player = openHub();
    server().edit([](server::World& world, server::Account& account) {
        uncoverChapterBosses(world, account, {0, 9000});
        // The second boss escapes in 20 seconds, while the first is beaten from the start.
        account.sections["chapter_bosses"][1]["end_time"] = static_cast<Json::Int64>(world.now() + 20'000);
    });
    player.tap(kChapterTile);
    player.waitFor(SceneType::ChapterBoss);
    player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 2; }, "the list");
    player.settle();
    // The cards follow the list's order.
    const auto cardOf = [](const std::string& uuid) {
        for (int index = 0; index < BigBossManager::getInstance()->getBossLogCount(); ++index) {
            if (BigBossManager::getInstance()->getBossLogData(index)->m_bossUuid == uuid) return index;
        }
        return -1;
    };
    // The boss still standing was added second and yet comes first, so the list is sorted and does
    // not keep the server's order.
    EXPECT_EQ(cardOf("boss-1"), 0) << "alive, above the beaten one";
    EXPECT_TRUE(player.sees(TextId{8914}));
    EXPECT_FALSE(player.sees(TextId{8922}));

    // One second more than the boss has left, spent with the list open, so the move has to come
    // from the running clock and not from a new visit to the scene.
    player.wait(21);
    EXPECT_EQ(cardOf("boss-1"), 1);
    EXPECT_EQ(BigBossManager::getInstance()->getBossLogData(1)->getBigBossState(), BigBossState::Expired);
    EXPECT_TRUE(player.sees(TextId{8922}));
    EXPECT_FALSE(player.sees(TextId{8914}));
    saveScreenshot("bosses-chapter-escaped");
}

TEST_F(BossesJourney, TheWorldTileTellsRankAsAShareAndTheDayTileNamesTheDay) {
    logIn();
    struct Case {
        int rank, users, score;
        std::string line;
    };
    // The share counts the players ahead: place 1,000 of 1,000 has 999 ahead, 99.9%. A rank or
    // score of 0 gives no place, a place beyond the count stops at 100.0%, and with no players
    // counted the share is 0.0%.
    for (const Case& row : std::vector<Case>{
             {1, 1000, 50, "1st place (0.0%)"},
             {1000, 1000, 50, "1,000th place (99.9%)"},
             {3, 1000, 0, "- place (0.0%)"},
             {0, 1000, 50, "- place (0.0%)"},
             {1001, 1000, 50, "1,001st place (100.0%)"},
             {5, 0, 50, "5th place (0.0%)"},
         }) {
        EXPECT_EQ(PopupBossModeLinkWindow::worldBossRankLine(row.rank, row.users, row.score), row.line)
            << row.rank << "/" << row.users;
    }
    // The day names are stored from Monday to Sunday, while days are counted from Sunday as 1. Day
    // 2 therefore takes the first name, day 7 the sixth and day 1 the seventh.
    EXPECT_EQ(PopupBossModeLinkWindow::dayNameText(1), TextId{580000001 + 7 * 100000});
    EXPECT_EQ(PopupBossModeLinkWindow::dayNameText(2), TextId{580000001 + 100000});
    EXPECT_EQ(PopupBossModeLinkWindow::dayNameText(7), TextId{580000001 + 6 * 100000});
    // The numbers are written without leading zeros: 2 minutes and 5 seconds give 2 : 5, and less
    // than a minute gives 0 for the minutes.
    EXPECT_EQ(PopupBossModeLinkWindow::resetCountdown((3600 + 2 * 60 + 5) * 1000.0), "2 : 5");
    EXPECT_EQ(PopupBossModeLinkWindow::resetCountdown(59 * 1000.0), "0 : 59");
}

constexpr TextId kBossInfo{81014};
constexpr TextId kWorldBossRewardsTitle{720000002};
constexpr TextId kLastWeekTitle{720000004};
constexpr int kNoPlaysLeft = 26;  // The server's refusal.
const Picture kBackButton{"b_header_back_normal.png"};
const Picture kCloseButton{"b_menu_header_close_normal.png"};

WorldBossManager& worldBoss() {
    return *WorldBossManager::getInstance();
}

SceneWorldBossLobby* worldLobby() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneWorldBossLobby>();
}

/// A week's record of the player, as the list reply leaves it.
void standAt(int rank, long long score, int weeklyFights, int rankedPlayers) {
    // Sets the player's own record and the number of ranked players together, since a share of the
    // ranking needs both. The rest of the boss data gets fixed or default values.
    WorldBossRankingDataMine mine;
    mine.m_rank = rank;
    mine.m_score = score;
    mine.m_weeklyCount = weeklyFights;
    worldBoss().setMyRankingData(mine);
    worldBoss().setWorldBossData({.m_stageTemplateId = 280401001, .m_totalPlayers = rankedPlayers});
}

TEST_F(BossesJourney, TheWorldTileOpensTheLobbyWithTheBossAndTheRewardsBehindItsButtons) {
    const Player player = openHub();
    server().addAccount({.name = "Bjorn", .level = 9});
    server().edit([](server::World& world, server::Account&) {
        server::Account& bjorn = *world.findAccountByName("Bjorn");
        // Bjorn gets a score and the player gets none. The ranking then has one entry, and the
        // player's own line shows a dash for the place.
        bjorn.sections["world_boss"] = server::object(
            {{"week", server::startOfTally(world.now())}, {"score", Json::Int64{3'000'000'000}}, {"weekly_count", 4}});
    });
    player.tap(kWorldTile);
    player.waitFor(SceneType::WorldBossLobby);
    player.waitUntil([] { return worldBoss().getRankingDataCount() == 1; }, "the ranking");
    EXPECT_EQ(server().requests(Command::WorldBossList).size(), 1U);
    EXPECT_EQ(server().requests(Command::WorldBossList)[0]["data"]["list_type"].asString(), "ALL");
    EXPECT_TRUE(player.reads("3,000,000,000 pts"));
    EXPECT_TRUE(player.reads("- place (0.0%)"));
    EXPECT_TRUE(player.reads("3/3×"));
    // Only the start caption is outlined, and no caption is shrunk.
    for (const auto& [text, size, outlined] : std::vector<std::tuple<Target, float, bool>>{{TextId{15}, 17, false},
                                                                                           {TextId{30}, 8, false},
                                                                                           {TextId{81014}, 9, false},
                                                                                           {TextId{81012}, 8, false},
                                                                                           {"3/3×", 12, false},
                                                                                           {TextId{8904}, 15, true}}) {
        const std::vector<engine::Node*> found = text.findAll();
        ASSERT_FALSE(found.empty()) << text.describe();
        // The last match is taken where a text occurs more than once. The cast matters because
        // size and outline belong to labels, and a null result stops the test before they are
        // read.
        const auto* label = dynamic_cast<const engine::Label*>(found.back());
        ASSERT_NE(label, nullptr) << text.describe();
        EXPECT_FLOAT_EQ(label->getFontSize(), size) << text.describe();
        EXPECT_EQ(label->getOutlineWidth() > 0, outlined) << text.describe();
    }
    saveScreenshot("bosses-world-lobby");

    OtherUserCommunityManager& community = *OtherUserCommunityManager::sharedOtherUserCommunityManager();
    player.tap("Bjorn");
    EXPECT_TRUE(community.isEnablePopup());
    saveScreenshot("bosses-world-lobby-community");
    player.tap(TextId{8808});
    EXPECT_FALSE(community.isEnablePopup());

    // The same command is sent again with FRIEND as its list type. Bjorn is not a friend here, so
    // the ranking goes from one entry to none, which is how the wait knows the reply has arrived.
    player.tap(TextId{8802});
    player.waitUntil([] { return worldBoss().getRankingDataCount() == 0; }, "the friends");
    EXPECT_EQ(server().requests(Command::WorldBossList).back()["data"]["list_type"].asString(), "FRIEND");
    EXPECT_EQ(worldLobby()->getListType(), SceneWorldBossLobby::kListFriends);

    player.tap(kBossInfo);
    player.waitFor(SceneType::WorldBossInfo);
    const auto* info = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneWorldBossInfo>();
    EXPECT_NE(info->getBossUnit(), nullptr);
    EXPECT_NE(info->getBackPart(), nullptr);
    EXPECT_TRUE(player.sees(TextId{110314301}));
    player.wait(1);
    saveScreenshot("bosses-world-info");
    player.tap(kBackButton);
    player.waitFor(SceneType::WorldBossLobby);

    // The button's caption is put together from two texts, so it is searched for as the joined
    // words and not by a single id.
    player.tap(fmt::format("{} {}", "World Boss", "Rewards"));
    player.waitFor(PopupType::WorldBossRewardList);
    EXPECT_TRUE(player.sees(kWorldBossRewardsTitle));
    EXPECT_EQ(Target(kWorldBossRewardsTitle).findReachable()->getColor(), palette::kWhite);  // The label's own colour.
    saveScreenshot("bosses-world-rewards");
    player.tap(kCloseButton);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WorldBossRewardList));

    // Last week's notice goes once the server has heard that its rewards were received.
    player.open(PopupType::WorldBossSeasonReward);
    player.waitFor(PopupType::WorldBossSeasonReward);
    // Sends the confirmation directly instead of pressing the popup's button, which shows that the
    // server's answer is what closes the notice.
    NetworkManager::sharedNetworkManager()->requestWorldBossRewardReceived();
    player.waitUntil([&] { return !player.sees(PopupType::WorldBossSeasonReward); }, "the notice closed");
    EXPECT_EQ(server().requests(Command::WorldBossRewardReceived).size(), 1U);

    player.tap(kBackButton);
    player.waitFor(SceneType::WorldMap);
    player.waitFor(PopupType::BossModeLink);
}

TEST_F(BossesJourney, AWorldBossFightRaisesScoreAndRankUntilThePlaysOfTheDayAreSpent) {
    const Player player = openHub();
    player.tap(kWorldTile);
    player.waitFor(SceneType::WorldBossLobby);
    // The request is waited for and then allowed to settle, because the ranking is still empty and
    // its count cannot tell when the reply is in.
    player.waitUntil([this] { return !server().requests(Command::WorldBossList).empty(); }, "the ranking");
    player.settle();

    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::WorldBossStart).size(), 1U);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    GameDataManager::sharedGameDataManager()->setBossAccrueDamage(12'345);
    player.wait(0.2f);
    GameManager::sharedGameManager()->gameOver(true);
    player.waitUntil([&] { return player.skipDialogues(), player.sees(kExit); }, "the result", 60);
    ASSERT_EQ(server().requests(Command::WorldBossResult).size(), 1U);
    // Points are a tenth of the damage with the rest dropped: 12,345 gives 1,234.
    EXPECT_EQ(server().requests(Command::WorldBossResult)[0]["data"]["point"].asInt(), 1234);
    EXPECT_EQ(worldBoss().getTotalScore(), 1234);
    EXPECT_EQ(worldBoss().getMyRanking(), 1);
    EXPECT_EQ(worldBoss().getAddGold(),
              WorldBossRewardGold::worldBossGold(12'345));  // What the battle's panel promised.
    saveScreenshot("bosses-world-result");
    player.tap(kExit);
    player.waitFor(SceneType::WorldBossLobby);
    player.waitUntil([] { return worldBoss().getRankingDataCount() == 1; }, "the new ranking");
    EXPECT_TRUE(player.reads("1,234 pts"));
    EXPECT_TRUE(player.reads("1st place (0.0%)"));
    // One of the day's three plays is gone, and the lobby shows it after coming back from the
    // fight.
    EXPECT_TRUE(player.reads("2/3×"));
    saveScreenshot("bosses-world-ranked");

    // The day's last plays spent elsewhere: the server refuses, and the button can be pressed again.
    server().edit([](server::World& world, server::Account& account) {
        // The lobby still believes that two plays are left, so it lets the start through. The
        // refusal has to come from the server, which is why a second start request is counted
        // below.
        account.sections["world_boss"]["plays"] =
            server::object({{"day", server::startOfDay(world.now())}, {"count", 3}});
    });
    player.tap(kStart);
    player.waitFor(TemplateManager::sharedTemplateManager()->getErrorCodeTextString(kNoPlaysLeft));
    EXPECT_EQ(server().requests(Command::WorldBossStart).size(), 2U);
    EXPECT_EQ(player.scene(), SceneType::WorldBossLobby);
    EXPECT_TRUE(worldLobby()->isStartEnabled());
    player.tap(kOk);
}

TEST_F(BossesJourney, WithoutTheBossesStageTheFightDoesNotBeginAndTheInformationShowsNoBoss) {
    const Player player = openHub();
    player.tap(kWorldTile);
    player.waitFor(SceneType::WorldBossLobby);
    player.waitUntil([this] { return !server().requests(Command::WorldBossList).empty(); }, "the ranking");
    player.settle();
    // Emptied after the list's reply has settled, otherwise the reply would fill the data in
    // again.
    worldBoss().setWorldBossData({});

    // The player is told, and the start button takes the next tap.
    player.tap(kStart);
    player.waitFor(TemplateManager::sharedTemplateManager()->getErrorCodeTextString(0));
    // The request does go out; it is the fight that cannot open without the stage. The error text
    // for code 0 appears and the player stays in the lobby.
    EXPECT_EQ(server().requests(Command::WorldBossStart).size(), 1U);
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(player.scene(), SceneType::WorldBossLobby);
    EXPECT_TRUE(worldLobby()->isStartEnabled());

    // Stated before the tap, because the message is written while the information scene looks for
    // its boss.
    expectInLog("bossid = 0 is nullptr");
    player.tap(kBossInfo);
    player.waitFor(SceneType::WorldBossInfo);
    const auto* info = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneWorldBossInfo>();
    EXPECT_EQ(info->getBossUnit(), nullptr);
    EXPECT_EQ(info->getBackPart(), nullptr);
    EXPECT_FALSE(player.sees(TextId{81010}));
    EXPECT_TRUE(player.sees(TextId{81009}));
}

TEST_F(BossesJourney, TheWorldBossRewardRowsLightWhereThePlayerStands) {
    logIn();
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const auto row = [&](int id) { return tables.findRewardRankTemplate(id); };
    // The popup is never shown. Its row makers are called directly, which allows many standings to
    // be tried without opening a window for each.
    PopupWorldBossRewardListWindow popup;
    using Maker =
        engine::Node* (PopupWorldBossRewardListWindow::*)(const RewardRankTemplate*, const RewardRankTemplate*, int);
    // One standing and one row to build for it. A previous of 0 means that no earlier row is
    // given, and the description names the case when a check fails.
    struct Case {
        const char* what;
        int rank, players;
        long long score;
        int fights;
        Maker make;
        int id, previous, index;
        bool lit;
    };
    using P = PopupWorldBossRewardListWindow;
    // For shares, the row before gives the lower bound, which is left out, and the upper bound is
    // included. Place 21 of 200 has 20 ahead, exactly 10.0%, so it lights 0 ~ 10% and not 10 ~
    // 30%. First place, at 0%, still belongs to the first row.
    for (const Case& c : std::vector<Case>{
             {"second place, its medal", 2, 100, 50, 0, &P::createRewardRanking, 410200002, 410200001, 1, true},
             {"second place, the first medal", 2, 100, 50, 0, &P::createRewardRanking, 410200001, 0, 0, false},
             {"rank 15 in 11 ~ 50", 15, 100, 50, 0, &P::createRewardRanking, 410200005, 410200004, 4, true},
             {"rank 15 not in 4 ~ 10", 15, 100, 50, 0, &P::createRewardRanking, 410200004, 410200003, 3, false},
             {"no score, no medal", 1, 100, 0, 0, &P::createRewardRanking, 410200001, 0, 0, false},
             {"10.0% in 0 ~ 10%", 21, 200, 50, 0, &P::createRewardRatio, 410200011, 410200006, 0, true},
             {"10.0% not in 10 ~ 30%", 21, 200, 50, 0, &P::createRewardRatio, 410200012, 410200011, 1, false},
             {"first place in 0 ~ 10%", 1, 1000, 50, 0, &P::createRewardRatio, 410200011, 410200006, 0, true},
             {"first place not in 10 ~ 30%", 1, 1000, 50, 0, &P::createRewardRatio, 410200012, 410200011, 1, false},
             {"no score, no share", 5, 100, 0, 0, &P::createRewardRatio, 410200011, 410200006, 0, false},
             {"an unknown share, the first row", 0, 0, 50, 0, &P::createRewardRatio, 410200011, 410200006, 0, true},
             {"a place past the count, not the first row", 101, 100, 50, 0, &P::createRewardRatio, 410200011, 410200006,
              0, false},
             {"a place past the count in 60 ~ 100%", 101, 100, 50, 0, &P::createRewardRatio, 410200014, 410200013, 3,
              true},
             {"no previous row, never lit", 1, 1000, 50, 0, &P::createRewardRatio, 410200011, 0, 0, false},
             {"12 fights in 7 ~ 14", 0, 0, 0, 12, &P::createRewardJoin, 410200022, 410200021, 1, true},
             {"15 fights not in 7 ~ 14", 0, 0, 0, 15, &P::createRewardJoin, 410200022, 410200021, 1, false},
             {"12 fights not in 15 or more", 0, 0, 0, 12, &P::createRewardJoin, 410200021, 410200014, 0, false},
             {"21 fights in 15 or more", 0, 0, 0, 21, &P::createRewardJoin, 410200021, 410200014, 0, true},
         }) {
        // The standing is set before the row is made, since a row decides whether it is lit while
        // it is being built.
        standAt(c.rank, c.score, c.fights, c.players);
        // Calls the maker named in the case through its member pointer, and turns a previous id of
        // 0 into a null row.
        engine::Node* made = (popup.*c.make)(row(c.id), c.previous ? row(c.previous) : nullptr, c.index);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(PopupWorldBossRewardListWindow::isLit(made), c.lit) << c.what;
    }
    // The makers differ when the previous row is missing: the one for fights builds nothing, while
    // the one for shares still builds a row that stays dark.
    EXPECT_EQ(popup.createRewardJoin(row(410200021), nullptr, 0), nullptr);
    // 10 of 100 players are ahead, so 10.0. Without a score there is no value at all, and a place
    // past the count is held at 100. The fallback of -1 turns a missing value into a failed
    // comparison.
    EXPECT_EQ(WorldBossManager::percentileOf(11, 100, 5).value_or(-1), 10.0f);
    EXPECT_FALSE(WorldBossManager::percentileOf(11, 100, 0).has_value());
    EXPECT_EQ(WorldBossManager::percentileOf(101, 100, 5).value_or(-1), 100.0f);
}

TEST_F(BossesJourney, LastWeeksWorldBossRewardsAreToldOnceWithTheirSums) {
    const Player player = logIn();
    struct Case {
        int rank, players;
        std::pair<std::string, std::string> line;
    };
    // Unlike the tile in the hub, this line shows no place when the number of players is 0: 7 of 0
    // gives a dash. Otherwise the shares agree, with place 101 of 1,000 at 100 / 1,000 = 10.0%.
    for (const Case& c : std::vector<Case>{{7, 0, {"- place", "(0.0%)"}},
                                           {1001, 1000, {"1,001st place", "(100.0%)"}},
                                           {1, 1000, {"1st place", "(0.0%)"}},
                                           {0, 1000, {"- place", "(0.0%)"}},
                                           {101, 1000, {"101st place", "(10.0%)"}}}) {
        EXPECT_EQ(PopupRewardReceiveWorldBossWindow::rankLine(c.rank, c.players), c.line) << c.rank << "/" << c.players;
    }

    // Two rewards for fights, of the same item: one icon with both counts.
    worldBoss().removeAllRewardTemplateId();
    for (const int id : {410200022, 410200023}) worldBoss().pushRewardTemplateId(id);
    int item = 0;
    int count = 0;
    // Adds up the counts of the two fight rewards, which share one item, into a single 25.
    PopupRewardReceiveWorldBossWindow::getResourceInfo(2, item, count);
    EXPECT_EQ(item, 160607001);
    EXPECT_EQ(count, 25);
    // Nothing matches this kind, and both outputs have to go back to 0. They still hold the values
    // of the call before, so leaving them untouched would show up here.
    PopupRewardReceiveWorldBossWindow::getResourceInfo(1, item, count);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(count, 0);

    worldBoss().pushRewardTemplateId(410200002);
    worldBoss().setLastSeasonRewardInfo(4'000'000'000, 9, 120, 2);
    player.open(PopupType::WorldBossSeasonReward);
    player.waitFor(PopupType::WorldBossSeasonReward);
    EXPECT_TRUE(player.sees(kLastWeekTitle));
    EXPECT_TRUE(player.reads("4,000,000,000 pts"));
    // Second place of 120 has one player ahead: 1 / 120 is 0.83%, shown as 0.8%.
    EXPECT_TRUE(player.reads("(0.8%)"));
    saveScreenshot("bosses-world-last-week");
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WorldBossSeasonReward));
    // Confirming the notice empties the list of rewards, so there is nothing left to tell a second
    // time.
    EXPECT_EQ(worldBoss().getRewardTemplateIdCount(), 0);
}

}  // namespace
