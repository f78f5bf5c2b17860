// The temple, the stage popups and the battle result, each answered by a reply that says "done" without what it
// needs: the player is told, and the screen that waited takes taps again, so the next try goes through.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Tables.h"

namespace {

constexpr TextId kTempleStart{8817};
constexpr TextId kStageStart{8904};
constexpr TextId kReset{52666};
constexpr TextId kRetry{8847};
constexpr TextId kWon{81113};

const Picture kSweepButton{"b_circle_100px_mopup_normal.png"};
const Picture kRouletteRecharge{"b_circle_100px_dia_normal.png"};
const Picture kStageMarker{"challenge_worldmap_marker_02.png"};
const Picture kRepeatToggle{"stageinfo_toggle_continuous_off.png"};
const Picture kExperience{"result_user_xp_bg.png"};

constexpr int kPlaysADay = 3;
constexpr int kCastle = 10;  // Midgard's last stage, which has three stars here, so that it may be repeated.

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// Row and the fixture name each other: a row's reach takes the fixture, and the fixture's
// parameter holds a Row. This declaration is enough for the fixture, since GoogleTest keeps the
// parameter behind a pointer.
struct Row;
// Picks the reply for a row: the literal null, or the row's own spoilt data.
enum class Answer { WithoutData, WithSpoiltData };

// Each test gets one screen and one kind of bad reply.
class WaitingScreensJourney : public Journey, public testing::WithParamInterface<std::tuple<Row, Answer>> {
public:
    // Lets the free functions and the lambdas of the rows, which are not members of the fixture,
    // log a player in.
    Player enter(const Seed& seed) { return logIn(seed); }
};

/// A screen that waits on a reply: how the player reaches it, the request that it then sends, and what shows that it
/// took the next try.
struct Row {
    std::string name;
    Command command;
    /// Data of the right shape but for one member that the reply cannot do without: of another kind, or a list too
    /// short.
    std::string spoilt;
    // Leaves the screen one send away from the request. It may itself send the same command with a
    // good reply, as the roulette's sweep does, because the spoilt answer is set only afterwards.
    std::function<Player(WaitingScreensJourney&)> reach;
    // Runs twice for every row but the result's first pick, so it must work again from the screen
    // that the closed box leaves behind.
    std::function<void(const Player&)> send;
    std::function<void(const Player&)> wentThrough;
};

/// In the first temple, with its first floor cleared and chosen.
Player enterTemple(WaitingScreensJourney& journey) {
    const Player player = journey.enter(starts::templeSweeper());
    starts::chooseFirstTempleFloor(player);
    return player;
}

// The short wait lets the choices come up before a caller taps one of them.
void openSweepChoices(const Player& player) {
    player.tap(kSweepButton);
    player.wait(0.5f);
}

using starts::watchTheSweep;

/// Swept for every play of the day, and back from the roulette in the lobby.
void sweepTheDay(const Player& player) {
    openSweepChoices(player);
    player.tap("Sweep x3");
    watchTheSweep(player);
}

// The seed is taken by value because its scene is overwritten: whatever the row asks for, the way
// to the popup starts on the world map.
Player openStage(WaitingScreensJourney& journey, Seed seed) {
    seed.scene = SceneType::WorldMap;
    const Player player = journey.enter(seed);
    player.passAnnouncements();
    player.tap(kStageMarker);
    player.waitFor(PopupType::StageInfo);
    return player;
}

// The limit is wide because the loading scene comes between the start and the battle.
void startsTheBattle(const Player& player) {
    player.waitFor(SceneType::Game, 60);
}

// Eight screens, each joined below with both kinds of answer, give sixteen tests.
std::vector<Row> rows() {
    // Both recharges share this reply. Its spoilt member is sanctuary_info, a string where the
    // other temple rows send an object.
    const std::string floorCounts =
        R"({"sanctuary_info": "1", "play_key": "k", "units": [], "sweep_plus_rewards": []})";
    return {
        {.name = "TheRoulettesSweep",
         .command = Command::TempleSweep,
         .spoilt = R"({"sanctuary_info": {}, "units": [], "sweep_plus_rewards": 3})",
         .reach =
             [](WaitingScreensJourney& journey) {
                 const Player player = enterTemple(journey);
                 // A first sweep, answered properly, brings up the roulette, whose own sweep
                 // button is the one that send taps. That sweep is already counted when the test
                 // notes its starting number.
                 openSweepChoices(player);
                 player.tap("Sweep x1");
                 watchTheSweep(player);
                 return player;
             },
         .send = [](const Player& player) { player.tap("Sweep x1"); },
         .wentThrough =
             [](const Player& player) {
                 player.waitFor(PopupType::SweepResult);
                 // The new result takes the place of the roulette's popup, whereas a recharge
                 // leaves that popup standing.
                 EXPECT_FALSE(player.sees(PopupType::SweepResultReward));
             }},
        {.name = "TheRoulettesRecharge",
         .command = Command::TempleRecharge,
         .spoilt = floorCounts,
         .reach =
             [](WaitingScreensJourney& journey) {
                 const Player player = enterTemple(journey);
                 sweepTheDay(player);
                 return player;
             },
         // One more spin for each of the three rows, then the recharge.
         .send = [](const Player& player) { player.tap(Target(kRouletteRecharge).nth(3)); },
         .wentThrough =
             [](const Player& player) {
                 // With the plays of the day spent beforehand, three sweeps on offer again show
                 // that the recharge took effect.
                 player.waitFor("Sweep x3");
                 EXPECT_TRUE(player.sees(PopupType::SweepResultReward));
             }},
        {.name = "TheLobbysSweep",
         .command = Command::TempleSweep,
         .spoilt = R"({"sanctuary_info": {}, "units": [], "sweep_plus_rewards": []})",
         .reach = [](WaitingScreensJourney& journey) { return enterTemple(journey); },
         .send =
             [](const Player& player) {
                 // The choices are opened within send, not in reach, so that the second try opens
                 // them afresh after the refusal.
                 openSweepChoices(player);
                 player.tap("Sweep x1");
             },
         .wentThrough = [](const Player& player) { player.waitFor(PopupType::SweepResult); }},
        {.name = "TheLobbysStart",
         .command = Command::TempleStart,
         .spoilt = R"({"sanctuary_info": {}, "play_key": {}})",
         .reach = [](WaitingScreensJourney& journey) { return enterTemple(journey); },
         .send = [](const Player& player) { player.tap(kTempleStart); },
         .wentThrough = startsTheBattle},
        {.name = "TheLobbysRecharge",
         .command = Command::TempleRecharge,
         .spoilt = floorCounts,
         .reach =
             [](WaitingScreensJourney& journey) {
                 const Player player = enterTemple(journey);
                 sweepTheDay(player);
                 // The lobby's own reset button is meant here, not the roulette's recharge, so the
                 // result is left and every popup must be gone first.
                 player.tap(Picture{"result_b_exit_normal.png"});
                 player.waitUntil([&] { return player.popups().empty(); }, "the lobby");
                 return player;
             },
         .send = [](const Player& player) { player.tap(kReset); },
         .wentThrough = [](const Player& player) { player.waitFor(kTempleStart); }},
        {.name = "TheStagePopupsStart",
         .command = Command::SingleStart,
         .spoilt = R"({"play_key": [], "resources": []})",
         .reach = [](WaitingScreensJourney& journey) { return openStage(journey, {.stage = 4}); },
         .send = [](const Player& player) { player.tap(kStageStart); },
         .wentThrough = startsTheBattle},
        {.name = "TheRepeatOptionsStart",
         .command = Command::SingleStart,
         .spoilt = R"({"play_key": {}})",
         .reach =
             [](WaitingScreensJourney& journey) {
                 const Player player = openStage(
                     journey, {.level = 40,
                               .stage = kCastle + 1,
                               .gold = 500,
                               .more = [](server::World&, server::Account& account) { account.stars[kCastle] = 3; }});
                 // The popup opens on the player's stage, kCastle + 1 = 11; one step back gives
                 // stage 10, which was seeded with the three stars that repeating needs.
                 player.tap(Target(Picture{"stageinfo_stagenavi_prev_normal.png"}).nth(0));
                 player.tap(kRepeatToggle);
                 // With the repeat toggle on, this tap opens the options instead of starting the
                 // battle. The request goes out when send taps the same caption again there.
                 player.tap(kStageStart);
                 player.waitFor(PopupType::ContinueBattleOption);
                 return player;
             },
         .send = [](const Player& player) { player.tap(kStageStart); },
         .wentThrough =
             [](const Player& player) {
                 startsTheBattle(player);
                 // Reaching the battle is not enough, since an ordinary start would get there too;
                 // it has to run as a repeated one.
                 EXPECT_TRUE(ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle());
             }},
        {.name = "TheResultsFirstPick",
         .command = Command::PlusReward,
         .spoilt = R"({"rewards": "[]", "resources": []})",
         .reach =
             [](WaitingScreensJourney& journey) {
                 constexpr int kStage = 7;  // Past the lessons and the village.
                 const Player player = journey.enter({.stage = kStage});
                 GameDataManager::sharedGameDataManager()->setPrologue(false);
                 // The battle is started without the stage popup, so the stage's template has to
                 // be set here before the request. Play must then be under way before send ends
                 // the battle.
                 StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
                 NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
                 startsTheBattle(player);
                 player.waitUntil([] { return game().isPlaying(); }, "play");
                 return player;
             },
         // The first pick goes out by itself once the result's roulette stands.
         .send =
             [](const Player& player) {
                 game().gameOver(true);
                 player.settle();
                 player.skipDialogues();
                 player.waitFor(kExperience);
             },
         .wentThrough =
             [](const Player& player) {
                 player.waitUntil(
                     [] {
                         // Polled while the result is still being built: a missing HUD or result
                         // layer counts as not ready yet.
                         const GameUILayer* hud = UtilGame::getGameUILayer();
                         return hud && hud->getResultLayer() && hud->getResultLayer()->acceptsTaps();
                     },
                     "the result's buttons");
                 EXPECT_EQ(player.count(kWon), 0) << "nothing was granted";
                 EXPECT_TRUE(player.sees(kRetry));
             }},
    };
}

// Joins the row and the answer, as in TheLobbysStartWithSpoiltData, so that the two tests of one
// screen have different names.
std::string nameOf(const testing::TestParamInfo<std::tuple<Row, Answer>>& info) {
    return std::get<0>(info.param).name +
           (std::get<1>(info.param) == Answer::WithoutData ? "WithoutData" : "WithSpoiltData");
}

// The refusal is proved first: one request, a box, and neither a sweep result nor a battle from
// the bad reply. Then the same step is taken again with the server answering as usual, which shows
// that the screen was not left locked.
TEST_P(WaitingScreensJourney, AReplyWithoutWhatItNeedsIsToldAndTheScreenTakesTheNextTry) {
    const auto& [row, answer] = GetParam();
    const Player player = row.reach(*this);
    // Counted from here because reach may have sent the command already. If it sent one sweep, the
    // refused try makes two and the next one three.
    const std::size_t before = server().countRequests(row.command);
    server().answerWith(row.command, answer == Answer::WithoutData ? "null" : row.spoilt);
    expectInLog("lacks");
    row.send(player);
    // The result's pick leaves by itself some time after send has returned, so the box may be long
    // in coming.
    player.waitFor(PopupType::Message, 30);
    // The picture's name does not tell the two answers apart, so only one of them saves it.
    if (answer == Answer::WithoutData) saveScreenshot("refused-" + row.name);
    EXPECT_EQ(server().countRequests(row.command), before + 1);
    EXPECT_FALSE(player.sees(PopupType::SweepResult)) << "no result of a sweep that the reply did not bring";
    // Both sides are compared as truths: the result row must still be in its battle, while every
    // other row must be neither in a battle nor loading one.
    EXPECT_EQ(player.scene() == SceneType::Game || player.scene() == SceneType::Loading,
              row.command == Command::PlusReward)
        << "no battle without its play key";
    player.pressBack();

    // No tap sends the first pick, and send would end the battle a second time, so this row has no
    // next try. Its last step checks instead that nothing was granted and that the buttons work.
    if (row.command == Command::PlusReward) return row.wentThrough(player);
    row.send(player);
    // Checked before wentThrough, so that a screen still locked fails here with its reason and not
    // in a long wait.
    EXPECT_EQ(server().countRequests(row.command), before + 2) << "the screen took the next try";
    row.wentThrough(player);
}

INSTANTIATE_TEST_SUITE_P(Screens, WaitingScreensJourney,
                         testing::Combine(testing::ValuesIn(rows()),
                                          testing::Values(Answer::WithoutData, Answer::WithSpoiltData)),
                         nameOf);

}  // namespace
