// A won battle of each mode whose result is answered well, refused, answered without its data, or lost and then sent
// again or given up: the battle ends, nothing is left waiting, the mode's lobby (or the title) is reached, and the
// next battle of that mode starts from there.
#include <functional>
#include <ostream>
#include <string>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/modes/BigBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "foundation/VHLoadingBar.h"
#include "modes/bosses/PopupBossModeLinkWindow.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "templates/TemplateManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

using Steps = std::function<void(const Player&)>;

// Taps find their targets by text id or by picture.
constexpr TextId kOk{610};
constexpr TextId kQuestStart{304};
constexpr TextId kLostHerd{5630001};
constexpr TextId kElvenLights{5630002};
constexpr TextId kDayTile{85006};
constexpr TextId kBossStart{8904};
constexpr TextId kRespawnNow{85004};
constexpr TextId kAttack{8914};
constexpr TextId kAcceptChallenge{8843};

const Picture kExperience{"result_user_xp_bg.png"};
const Picture kWorldMapButton{"ui_nonpack/b_header_worldmap_normal.png"};
const Picture kBossButton{"b_menu_boss_normal.png"};
const Picture kWorldTile{"bossselect_worldboss_bg.png"};

// Both quests are put into the Quest mode's account, because its first battle taps one and its
// second battle the other.
constexpr int kLostHerdQuest = 470000001;
constexpr int kElvenQuest = 470000002;
constexpr int kChapterBossStage = 280201001;

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// Takes null as "not yet", so it can be polled before the result's layer exists.
bool acceptsTaps(const GameUIResultLayer* result) {
    return result && result->acceptsTaps();
}

using starts::exitTheResult;
using starts::waitForPlay;

/// The boss hub, from the world map that greets a player of the boss modes.
void openBossHub(const Player& player) {
    starts::enterWorldMap(player);
    player.tap(kBossButton);
    player.waitFor(PopupType::BossModeLink);
    // The popup can be there before its tiles have come to rest, so the wait ends only when the
    // settled tiles number kTileCount. A caller can then tap a tile at once.
    player.waitUntil(
        [] {
            const auto* hub =
                PopupManager::sharedPopupManager()->findPopupAs<PopupBossModeLinkWindow>(PopupType::BossModeLink);
            return hub && hub->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount;
        },
        "the tiles");
}

// One way to fight, as a row of steps the test runs in order: reach, start, win, leave, and start
// again. The steps share no state of their own, so whatever a second battle needs must come from
// the seed, the server or the lobby.
struct Mode {
    // Becomes the first half of the test's name, so it must hold only letters, digits or
    // underscores.
    const char* name;
    Seed seed;
    // The request that the ending tampers with, and whose number is counted at the end.
    Command result;
    SceneType lobby;
    // Runs a second time when an ending leads to the title, so it must work from there too and not
    // repeat what can be done only once, such as founding a guild.
    Steps reach;  // From anywhere after the login to the mode's lobby.
    // The battle is 0 for the first and 1 for the one after the result. Both start from the lobby
    // and return once play has begun.
    std::function<void(const Player&, Backstage&, int battle)> start;
    Steps leave;  // From the result's screen back to the lobby.
    /// Wins the battle; a mode that decides the winner by itself is won by its own rule.
    Steps win = [](const Player&) { game().gameOver(true); };
};

// A row that ends with its leave step keeps the default win; the two arena rows name their own as
// a last entry.
const Mode kModes[] = {
    {"Stage",
     {.stage = 7},
     Command::SingleResult,
     SceneType::WorldMap,
     starts::enterWorldMap,
     [](const Player& player, Backstage&, int) {
         // The stage is started by a direct request instead of taps on the map, so the player's
         // flags and the stage are set here before each of the two battles.
         GameDataManager::sharedGameDataManager()->setPrologue(false);
         StageManager::getInstance()->initStage(TemplateManager::sharedTemplateManager()->findStageTemplateByStage(7));
         ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(false);
         NetworkManager::sharedNetworkManager()->requestSinglePlayStart(7, false);
         waitForPlay(player);
     },
     [](const Player& player) {
         // The comma runs skipDialogues at every poll and returns only what sees finds, so a
         // dialogue that opens during the wait cannot hold up the result.
         player.waitUntil([&] { return player.skipDialogues(), player.sees(kExperience); }, "the result", 60);
         player.tap(player.reach(kExperience));
         player.tap(player.reach(kExperience));
         // The world map button is tapped only after the layer accepts taps.
         player.waitUntil([] { return acceptsTaps(UtilGame::getGameUILayer()->getResultLayer()); },
                          "the result's buttons");
         player.wait(0.2f);
         player.tap(kWorldMapButton);
         player.waitFor(SceneType::WorldMap);
     }},
    {"Temple", starts::templeVisitor(), Command::TempleResult, SceneType::TempleLobbyNew, starts::enterTempleLobby,
     [](const Player& player, Backstage&, int) { starts::playTempleFloor(player); }, exitTheResult},
    {"Quest",
     {.level = 15,
      .stage = 21,
      .more =
          [](server::World&, server::Account& account) {
              for (const int quest : {kLostHerdQuest, kElvenQuest})
                  account.sections["quests"].append(server::object({{"quest_id", quest}, {"status", 0}}));
          }},
     Command::QuestResult,
     SceneType::MainLobbyVillage,
     [](const Player& player) {
         // The scene asked for is MainLobby, while the one checked at the end is this row's lobby,
         // MainLobbyVillage.
         player.goTo(SceneType::MainLobby);
         player.passAnnouncements();
     },
     [](const Player& player, Backstage&, int battle) {
         // The village opens the quests by itself after a quest's battle.
         if (!player.sees(PopupType::Quest)) player.open(PopupType::Quest);
         // Needed on both paths, whether the popup was opened just now or by the village itself.
         player.settle();
         // A different quest for each battle, so the second start does not depend on the first
         // quest still being offered.
         player.tap(battle == 0 ? kLostHerd : kElvenLights);
         player.tap(kQuestStart);
         waitForPlay(player);
     },
     exitTheResult},
    {"DayBoss",
     {.stage = 40,
      .diamonds = 500,
      .more = [](server::World&, server::Account& account) { account.resources[server::Resource::BattlePoint] = 30; }},
     Command::DayBossResult,
     SceneType::Dayboss,
     [](const Player& player) {
         openBossHub(player);
         player.tap(kDayTile);
         player.waitFor(SceneType::Dayboss);
         // Announcements are passed here, so that start finds the boss's buttons uncovered.
         player.passAnnouncements();
     },
     [](const Player& player, Backstage&, int) {
         // A boss beaten by the battle before comes back for diamonds.
         if (player.sees(kRespawnNow)) player.tap(kRespawnNow);
         player.tap(kBossStart);
         waitForPlay(player);
     },
     exitTheResult},
    {"WorldBoss",
     {.stage = 40,
      .diamonds = 500,
      .more = [](server::World&, server::Account& account) { account.resources[server::Resource::BattlePoint] = 30; }},
     Command::WorldBossResult,
     SceneType::WorldBossLobby,
     [](const Player& player) {
         openBossHub(player);
         player.tap(kWorldTile);
         player.waitFor(SceneType::WorldBossLobby);
         player.settle();
     },
     [](const Player& player, Backstage&, int) {
         player.tap(kBossStart);
         waitForPlay(player);
     },
     exitTheResult},
    {"ChapterBoss",
     {.stage = 40,
      .diamonds = 500,
      .more =
          [](server::World& world, server::Account& account) {
              // Battle points for the attacks. The boss starts at full health, 9000 of 9000, and
              // ends an hour after the server world's own clock, so it is still there for the
              // second battle.
              account.resources[server::Resource::BattlePoint] = 30;
              // Found by another player, with more health than one battle takes.
              account.sections["chapter_bosses"].append(server::object({{"bigboss_uuid", "boss-0"},
                                                                        {"template_id", kChapterBossStage},
                                                                        {"cur_hp", 9000},
                                                                        {"max_hp", 9000},
                                                                        {"end_time", world.now() + server::kHour}}));
          }},
     Command::BigBossResult,
     SceneType::ChapterBoss,
     [](const Player& player) {
         player.goTo(SceneType::ChapterBoss);
         // The account was given exactly one boss, so a count of 1 means that the list has arrived
         // and its attack button can be tapped.
         player.waitUntil([] { return BigBossManager::getInstance()->getBossLogCount() == 1; }, "the list");
         player.settle();
     },
     [](const Player& player, Backstage&, int) {
         player.tap(kAttack);
         waitForPlay(player);
     },
     exitTheResult},
    {"ArenaMatch", starts::arenaFighter(), Command::ArenaResult, SceneType::ArenaLobby, starts::enterArenaLobby,
     [](const Player& player, Backstage&, int) {
         // The search has to come first, as it provides the opponent that the match is fought
         // against.
         starts::searchArenaOpponent(player);
         starts::fightArenaMatch(player);
     },
     exitTheResult, starts::winArenaMatch},
    {"ArenaChallenge", starts::arenaChallenged(), Command::ArenaEncounterResult, SceneType::WorldMap,
     starts::enterWorldMap,
     [](const Player& player, Backstage& server, int battle) {
         // Each challenger comes after a stage won.
         if (battle > 0)
             server.edit([](server::World&, server::Account& account) { account.sections["encounter"] = 2; });
         // The seed covers the first challenge. For the next one the account's encounter has been
         // set above, which must happen before this stage is won, since the win brings the
         // challenge.
         starts::winStageForChallenge(player);
         player.tap(kAcceptChallenge);
         waitForPlay(player);
     },
     exitTheResult, starts::winArenaMatch},
    {"Siege", starts::besieger(), Command::WarfareResult, SceneType::MultiCommandCenter,
     [](const Player& player) { starts::enterSiegeBase(player); },
     [](const Player& player, Backstage&, int) {
         starts::findSiegeOpponent(player);
         starts::attackSiegeOpponent(player);
     },
     exitTheResult},
    {"GuildRaid", starts::raider(), Command::GuildRaidResult, SceneType::GuildRaid,
     [](const Player& player) {
         // The guild, once founded, comes with the game's data of every later login.
         if (!GuildDataManager::sharedGuildDataManager()->isMyGuild()) starts::foundGuild(player);
         starts::enterRaid(player);
     },
     [](const Player& player, Backstage&, int) { starts::startRaid(player); }, exitTheResult},
};

/// How the result's request ends, and what the player does about it until a lobby, or the title, is reached.
struct Ending {
    // Also read by the test's last check: renaming "LostAndSentAgain" there or here alone would
    // change the number of requests expected.
    const char* name;
    // Called after the battle has started and before it is won, so that the result's request is
    // the one it meets.
    std::function<void(Backstage&, Command)> arrange;
    /// Reached the title rather than the mode's lobby.
    std::function<bool(const Player&, const Mode&)> answer;
};

/// The box of a failed result, whose OK leads to the title; a mode that can show its result from what the game knows
/// shows that instead.
bool throughTheFailure(const Player& player, const Mode& mode) {
    // Two outcomes are accepted. With a network box, OK leads to the title and true is returned.
    // Without one, the result itself is on the screen, its message is closed, and the mode's own
    // leave step goes to the lobby and returns false.
    starts::awaitFailureOrResult(player);
    if (!player.seesNetworkBox()) {
        // The failure's box stands over the result that the game could show: the player is told what failed.
        player.settle();
        // Expected first and tapped only if present, so a missing message is reported with the
        // screen's description while the walk back to the lobby still goes on.
        EXPECT_TRUE(player.sees(kOk)) << player.describeScreen();
        if (player.sees(kOk)) player.tap(kOk);
        mode.leave(player);
        return false;
    }
    player.tap(kOk);
    player.waitFor(SceneType::Title);
    return true;
}

// Each ending pairs what the server does to the result's request with how the player reacts. A
// refusal and an answer of JSON null share one reaction; the two lost requests are arranged alike
// and differ only in the button tapped.
const Ending kEndings[] = {
    {"Answered", [](Backstage&, Command) {},
     [](const Player& player, const Mode& mode) {
         mode.leave(player);
         return false;
     }},
    {"Refused", [](Backstage& server, Command command) { server.arrange(command, {.error = server::Error{9}}); },
     throughTheFailure},
    {"WithoutData", [](Backstage& server, Command command) { server.answerWith(command, "null"); }, throughTheFailure},
    {"LostAndSentAgain", [](Backstage& server, Command command) { server.arrange(command, {.loseRequest = true}); },
     [](const Player& player, const Mode& mode) {
         // The Cancel button is what marks this box as the one offering a retry. After OK the
         // request goes out again and gets its answer, so the mode is left in the usual way.
         player.waitUntil([&] { return player.skipDialogues(), player.sees("Cancel"); }, "the retry box", 60);
         player.tap("OK");
         mode.leave(player);
         return false;
     }},
    {"LostAndGivenUp", [](Backstage& server, Command command) { server.arrange(command, {.loseRequest = true}); },
     [](const Player& player, const Mode&) {
         // The same box as for sending again, but Cancel drops the result and ends at the title,
         // so no leave step is run.
         player.waitUntil([&] { return player.skipDialogues(), player.sees("Cancel"); }, "the retry box", 60);
         player.tap("Cancel");
         player.waitFor(SceneType::Title);
         return true;
     }},
};

// Used for each half of the parameter tuple; without it GoogleTest would print the struct's raw
// bytes.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

using Case = std::tuple<Mode, Ending>;

class ResultsJourneyEndings : public Journey, public testing::WithParamInterface<Case> {
protected:
    static void expectNothingWaits(const Player& player) {
        // These are the traces a request can leave behind: the network flag, the loading bar, the
        // paused chat and the box. Each must be gone on every ending, failed ones included.
        EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
        EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar());
        EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
        EXPECT_FALSE(player.seesNetworkBox());
        EXPECT_TRUE(SoundManager::getInstance()->isBgmPlaying());
        // What is foremost takes taps: the lobby, or the popup that it opens on coming back.
        if (const PopupBaseWindow* top = PopupManager::sharedPopupManager()->GetLastestPopup()) {
            EXPECT_TRUE(top->acceptsTaps()) << player.describeScreen();
        } else {
            const SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
            // An ASSERT leaves only this function, which therefore returns void; it keeps the null
            // scene from being used below, and the test itself carries on.
            ASSERT_NE(scene, nullptr);
            EXPECT_TRUE(scene->isEnable()) << player.describeScreen();
        }
    }
};

// Every mode meets every ending: 10 modes by 5 endings make 50 tests.
INSTANTIATE_TEST_SUITE_P(Modes, ResultsJourneyEndings,
                         testing::Combine(testing::ValuesIn(kModes), testing::ValuesIn(kEndings)),
                         [](const testing::TestParamInfo<Case>& info) {
                             // The two names are joined without a separator, giving for example
                             // "QuestRefused"; each joined name must be unique.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace

// Plays one battle to its arranged ending, checks that the lobby is reached with nothing pending,
// then starts a second battle. That start is itself a check, because it waits for play and would
// fail if the first battle had left something in the way.
TEST_P(ResultsJourneyEndings, TheBattleEndsAndTheNextOneStartsFromTheLobby) {
    const auto& [mode, ending] = GetParam();
    const Player player = logIn(mode.seed);
    mode.reach(player);
    mode.start(player, server(), 0);

    // Must come before the win, which sends the result, and after the start, so that the battle
    // has begun undisturbed.
    ending.arrange(server(), mode.result);
    mode.win(player);
    const bool atTheTitle = ending.answer(player, mode);
    EXPECT_FALSE(game().isPlaying());
    // Endings that return false have already come back through the leave step; only from the title
    // must the lobby be reached anew.
    if (atTheTitle) mode.reach(player);
    player.settle();
    EXPECT_EQ(player.scene(), mode.lobby);
    expectNothingWaits(player);

    mode.start(player, server(), 1);
    // The second battle has started but is not won, so only the first one's results are counted: 2
    // when the lost request was sent again, otherwise 1, even if it was refused or given up.
    EXPECT_EQ(server().requests(mode.result).size(), std::string(ending.name) == "LostAndSentAgain" ? 2u : 1u);
}
