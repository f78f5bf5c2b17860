// The temple's floors told with a star or a count that is missing, of another kind or below zero are refused: the lobby
// is not opened on floors never cleared or never played.
// A sweep whose hero growth is missing, of another kind or below zero leaves the hero as it was.
// A won stage or arena match whose result names a member that is missing, of another kind or below zero: what the
// player holds is never overwritten with it. A hero's growth, the guild points or an arena figure that the result
// cannot tell leave the ones held, and the result shows; a stage, a level or an outcome that it cannot tell fails the
// result with its box.
#include <functional>
#include <ostream>
#include <string>

#include "battle/session/GameManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "net/NetworkManager.h"
#include "server/core/JsonText.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"

namespace {

using server::array;
using server::object;

// The player is logged in at this stage, the battle is fought on it, and the reply names it as
// "cur_stage".
constexpr int kStage = 7;
// What the test puts in the wallet before the result. It differs from the told 33, so the amount
// left at the end says whether the reply was taken: 12 means kept, 33 means written.
constexpr int kHeldGuildPoints = 12;
constexpr int kToldGuildPoints = 33;

// Signs by which the tests find their place on the screen: the experience panel stands for the
// stage's result, the exit button for the arena's, and the temple button is tapped on the world
// map.
const Picture kExperience{"result_user_xp_bg.png"};
const Picture kExit{"result_b_exit_normal.png"};
const Picture kTempleButton{"b_menu_sanctuary_normal.png"};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

GameDataManager& account() {
    return *GameDataManager::sharedGameDataManager();
}

int guildPoints() {
    return ResourceManager::getInstance()->GetResource(ResourceType::GuildPoint);
}

/// The first hero of the party.
ItemDataUnitPtr partyHero() {
    // Classes are numbered from 1, and the first one with a selected hero wins. A party without
    // heroes gives null, so callers assert on the pointer before they read the hero through it.
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        if (ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass)) {
            return unit;
        }
    }
    return nullptr;
}

// One way to spoil a good stage result, and what must become of it. The reply is built whole in
// the test and then edited by the row, so a row differs from the server's own answer in a single
// member.
struct SpoiltResult {
    const char* name;
    // Edits the "data" member in place, before it is wrapped with "cmd" and "error" and turned
    // into text.
    std::function<void(Json::Value& data)> spoil;
    // HeroKept and GuildPointsKept are partial: the spoilt part keeps what is held while the rest
    // of the result is still taken. Failed means that nothing of the result is taken, even the
    // members that are in order.
    enum Outcome { Shown, HeroKept, GuildPointsKept, Failed } outcome;
};

// GoogleTest finds this overload through the row's own namespace and prints the name. Without it,
// a failure would show the row as raw bytes, as the struct has no stream operator.
void PrintTo(const SpoiltResult& row, std::ostream* out) {
    *out << row.name;
}

// A reference into the reply, so what a row assigns through it lands in the data that is sent. It
// relies on "units" being a list with at least one entry, which the test's reply has.
Json::Value& hero(Json::Value& data) {
    return data["units"][0];
}

// clang-format off
const SpoiltResult kSpoilt[]{
    {"AsTheServerSaysIt", [](Json::Value&) {}, SpoiltResult::Shown},
    {"HeroLevelMissing", [](Json::Value& data) { hero(data).removeMember("level"); }, SpoiltResult::HeroKept},
    {"HeroLevelAText", [](Json::Value& data) { hero(data)["level"] = "twelve"; }, SpoiltResult::HeroKept},
    {"HeroLevelAnObject", [](Json::Value& data) { hero(data)["level"] = object(); }, SpoiltResult::HeroKept},
    {"HeroLevelBelowZero", [](Json::Value& data) { hero(data)["level"] = -1; }, SpoiltResult::HeroKept},
    {"HeroExperienceNull", [](Json::Value& data) { hero(data)["exp"] = Json::Value(); }, SpoiltResult::HeroKept},
    {"HeroExperienceBelowZero", [](Json::Value& data) { hero(data)["exp"] = -5; }, SpoiltResult::HeroKept},
    {"GuildPointsMissing", [](Json::Value& data) { data.removeMember("guild_point"); }, SpoiltResult::GuildPointsKept},
    {"GuildPointsAnObject", [](Json::Value& data) { data["guild_point"] = object(); }, SpoiltResult::GuildPointsKept},
    {"GuildPointsAText", [](Json::Value& data) { data["guild_point"] = "many"; }, SpoiltResult::GuildPointsKept},
    {"GuildPointsBelowZero", [](Json::Value& data) { data["guild_point"] = -1; }, SpoiltResult::GuildPointsKept},
    {"StageBelowZero", [](Json::Value& data) { data["stage"] = -1; }, SpoiltResult::Failed},
    {"CurrentStageBelowZero", [](Json::Value& data) { data["cur_stage"] = -1; }, SpoiltResult::Failed},
    {"LevelBelowZero", [](Json::Value& data) { data["level"] = -1; }, SpoiltResult::Failed},
    {"ExperienceBelowZero", [](Json::Value& data) { data["exp"] = -1; }, SpoiltResult::Failed},
    {"StatusNeitherWinNorLoss", [](Json::Value& data) { data["status"] = "draw"; }, SpoiltResult::Failed},
    {"StatusANumber", [](Json::Value& data) { data["status"] = 1; }, SpoiltResult::Failed},
};
// clang-format on

class MembersJourneyBattles : public Journey, public testing::WithParamInterface<SpoiltResult> {
protected:
    // Takes a logged-in player from the world map into a running battle. The stage is set before
    // the start is requested, and the last wait is needed because the game scene can be up before
    // play has begun; ending the battle is left to the test.
    void startTheStage(const Player& player) {
        player.goTo(SceneType::WorldMap);
        player.passAnnouncements();
        account().setPrologue(false);
        StageManager::getInstance()->initStage(
            TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage));
        ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(false);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        player.waitFor(SceneType::Game, 60);
        player.waitUntil([] { return game().isPlaying(); }, "play");
    }
};

// The row's name becomes part of the test's name, so names must be unique within the table and
// hold nothing but letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Results, MembersJourneyBattles, testing::ValuesIn(kSpoilt),
                         [](const auto& info) { return std::string(info.param.name); });

// Wins a real stage, but answers the result with a reply spoilt by the row, then compares the
// hero, the guild points and the account with what was held before.
TEST_P(MembersJourneyBattles, AStageResultWritesNothingThatItCannotTell) {
    const Player player = logIn({.stage = kStage});
    startTheStage(player);

    // The same pointer is read again after the result: growth is expected to be written into this
    // very object, not into a new one that replaces it.
    const ItemDataUnitPtr unit = partyHero();
    ASSERT_NE(unit, nullptr);
    // Taken before the reply is built, as both the told growth (one level higher) and the values
    // expected when the hero is kept derive from them.
    const int heroLevel = unit->m_level;
    const int heroExp = unit->m_exp;
    const int level = account().getLevel();
    const int maxStage = account().getMaxStage();
    // Sets a known amount, so that the final check does not depend on what the login gave.
    ResourceManager::getInstance()->SetResource(ResourceType::GuildPoint, kHeldGuildPoints);

    // A won stage as the server tells it, the party's hero a level higher.
    Json::Value data = object(
        {{"status", "win"},
         {"stage", maxStage},
         {"cur_stage", kStage},
         {"level", level},
         {"exp", account().getExp() + 1},
         {"guild_point", kToldGuildPoints},
         {"units",
          array({object(
              {{"unique_id", unit->m_uniqueId}, {"class", unit->m_class}, {"level", heroLevel + 1}, {"exp", 3}})})}});
    const SpoiltResult& row = GetParam();
    row.spoil(data);
    // The answer must be in place before the battle ends, because ending it is what sends the
    // result request.
    server().arrange(Command::SingleResult,
                     {.text = server::toText(object({{"cmd", 1030021}, {"error", 0}, {"data", data}}))});
    game().gameOver(true);

    // The comma runs skipDialogues at every poll and drops its value; the condition is what
    // follows it. Waiting for either the box or the result lets a wrong outcome fail at the checks
    // below, with the screen described, rather than as a timeout here.
    player.waitUntil([&] { return player.skipDialogues(), player.seesNetworkBox() || player.sees(kExperience); },
                     "the failure box or the result", 60);
    // The intact reply repeats the level and highest stage already held, so these two hold for
    // every row. Were a told -1 written, it would show here.
    EXPECT_EQ(account().getLevel(), level);
    EXPECT_EQ(account().getMaxStage(), maxStage);
    // The units and guild points in these replies are in order, yet neither may be written: a hero
    // at level N stays at N although N + 1 was told, and the guild points stay at 12, not 33.
    if (row.outcome == SpoiltResult::Failed) {
        EXPECT_TRUE(player.seesNetworkBox()) << player.describeScreen();
        EXPECT_EQ(unit->m_level, heroLevel);
        EXPECT_EQ(guildPoints(), kHeldGuildPoints);
        // Confirming this failure leads back to the title, so the wait also shows that the player
        // is not left stuck in the finished battle.
        player.tap("OK");
        player.waitFor(SceneType::Title);
        return;
    }
    EXPECT_FALSE(player.seesNetworkBox()) << player.describeScreen();
    // Level and experience are taken together or not at all. With "level" missing, the reply still
    // says "exp" 3, and that must not be written beside the old level.
    if (row.outcome == SpoiltResult::HeroKept) {
        EXPECT_EQ(unit->m_level, heroLevel);
        EXPECT_EQ(unit->m_exp, heroExp);
    } else {
        EXPECT_EQ(unit->m_level, heroLevel + 1);
        EXPECT_EQ(unit->m_exp, 3);
    }
    // A spoilt hero does not hold back the guild points: the HeroKept rows end at 33 like the
    // intact one, and 12 remains just for the rows that spoil "guild_point" itself.
    EXPECT_EQ(guildPoints(), row.outcome == SpoiltResult::GuildPointsKept ? kHeldGuildPoints : kToldGuildPoints);
}

// The player's arena standing as one value, to be compared and printed whole. The order of the
// members matters: arenaFigures() and the expected value for kept figures fill them by position,
// and as they are all ints, a swap would compile without complaint.
struct ArenaFigures {
    int rank, score, gained, streak, bestStreak, wins, plays;

    // Compares member by member, so a figure added to the struct is covered without a change here.
    bool operator==(const ArenaFigures&) const = default;
    // Lets a failed comparison print the figures by name rather than as bytes.
    friend std::ostream& operator<<(std::ostream& out, const ArenaFigures& f) {
        return out << "rank " << f.rank << ", score " << f.score << ", gained " << f.gained << ", streak " << f.streak
                   << ", best " << f.bestStreak << ", wins " << f.wins << ", plays " << f.plays;
    }
};

// A snapshot by value, so one taken before the match result stays as it was while the manager
// changes.
ArenaFigures arenaFigures() {
    const ArenaManager& arena = *ArenaManager::sharedInstance();
    return {arena.getMyRanking(),          arena.getMyArenaPoint(),        arena.getMyAddArenaPoint(),
            arena.getMyCurRelayWinCount(), arena.getMyBestRelayWinCount(), arena.getMyWinCount(),
            arena.getMyPlayCount()};
}

// What the intact reply tells. The test asserts that the figures held before differ from these, as
// otherwise a result that was never written would pass for one that was.
constexpr ArenaFigures kToldFigures{
    .rank = 3, .score = 1520, .gained = 20, .streak = 3, .bestStreak = 5, .wins = 10, .plays = 12};

// The arena's counterpart of SpoiltResult: a change to an intact match reply, and what must come
// of it.
struct SpoiltMatch {
    const char* name;
    std::function<void(Json::Value& data)> spoil;
    // Kept concerns the six figures that everyFigure() spoils; the points gained are still taken
    // in that case. Failed leaves all seven as they were.
    enum Outcome { Taken, Kept, Failed } outcome;
};

void PrintTo(const SpoiltMatch& row, std::ostream* out) {
    *out << row.name;
}

// Sets six keys to one bad value at once. "addScore" is left out on purpose of the table: it stays
// 20, which shows that the rest of the result was taken although these six were not.
void everyFigure(Json::Value& data, const Json::Value& value) {
    for (const char* key : {"rank", "score", "relay_win_count", "max_relay_win_count", "win_count", "play_count"}) {
        data[key] = value;
    }
}

const SpoiltMatch kSpoiltMatches[]{
    {"AsTheServerSaysIt", [](Json::Value&) {}, SpoiltMatch::Taken},
    {"FiguresBelowZero", [](Json::Value& data) { everyFigure(data, -1); }, SpoiltMatch::Kept},
    {"FiguresOfAnotherKind", [](Json::Value& data) { everyFigure(data, object()); }, SpoiltMatch::Kept},
    {"OutcomeNeitherWinNorLoss", [](Json::Value& data) { data["result"] = "draw"; }, SpoiltMatch::Failed},
    {"OutcomeANumber", [](Json::Value& data) { data["result"] = 1; }, SpoiltMatch::Failed},
};

class MembersJourneyArenaResults : public Journey, public testing::WithParamInterface<SpoiltMatch> {};

INSTANTIATE_TEST_SUITE_P(Results, MembersJourneyArenaResults, testing::ValuesIn(kSpoiltMatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Fights and wins an arena match, answers it with the spoilt result, and compares the standing
// before and after.
TEST_P(MembersJourneyArenaResults, AMatchResultWritesNoFigureThatItCannotTell) {
    const Player player = logIn(starts::arenaFighter());
    starts::enterArenaLobby(player);
    starts::searchArenaOpponent(player);
    starts::fightArenaMatch(player);
    // Read once the fight is running and before its result, so that whatever the search or the
    // start changed is already in it.
    const ArenaFigures held = arenaFigures();
    ASSERT_NE(held, kToldFigures);

    Json::Value data = object({{"result", "win"},
                               {"rank", kToldFigures.rank},
                               {"score", kToldFigures.score},
                               {"addScore", kToldFigures.gained},
                               {"relay_win_count", kToldFigures.streak},
                               {"max_relay_win_count", kToldFigures.bestStreak},
                               {"win_count", kToldFigures.wins},
                               {"play_count", kToldFigures.plays}});
    const SpoiltMatch& row = GetParam();
    row.spoil(data);
    // Arranged before the win, which is what asks for the result.
    server().arrange(Command::ArenaResult,
                     {.text = server::toText(object({{"cmd", 1091141}, {"error", 0}, {"data", data}}))});
    starts::winArenaMatch(player);
    player.settle();

    // Full equality covers the points gained too: the told 20 must not show up when the outcome is
    // unreadable. The box is closed afterwards, so the test fails if the refusal showed none.
    if (row.outcome == SpoiltMatch::Failed) {
        EXPECT_EQ(arenaFigures(), held);
        refusals::closeTheBox(player);
        return;
    }
    // Dialogues may cover the result, so they are skipped at every poll until the exit button is
    // seen.
    player.waitUntil([&] { return player.skipDialogues(), player.sees(kExit); }, "the result", 60);
    EXPECT_FALSE(player.seesNetworkBox()) << player.describeScreen();
    const ArenaFigures taken = arenaFigures();
    EXPECT_EQ(taken.gained, kToldFigures.gained);
    if (row.outcome == SpoiltMatch::Taken) {
        EXPECT_EQ(taken, kToldFigures);
    } else {
        // The held standing with a single told figure, the 20 points gained, in third place. A
        // told -1 or an object in the other six must leave no trace.
        EXPECT_EQ(taken, (ArenaFigures{held.rank, held.score, kToldFigures.gained, held.streak, held.bestStreak,
                                       held.wins, held.plays}));
    }
}

/// A record of the temple's reply spoilt one way. The one as the server tells it goes through: its floor opens the
/// lobby, its sweep grows the hero.
struct SpoiltRecord {
    const char* name;
    std::function<void(Json::Value& record)> spoil;
    // False unless a row says otherwise, so the rows with just a name and a change are the ones
    // that must be refused, and the intact row sets it to true.
    bool told = false;
};

void PrintTo(const SpoiltRecord& row, std::ostream* out) {
    *out << row.name;
}

// The intact floor comes first as a control: without it, the others could pass because the
// arranged reply is refused for some other reason.
const SpoiltRecord kSpoiltFloors[]{
    {"AsTheServerSaysIt", [](Json::Value&) {}, true},
    {"StarsMissing", [](Json::Value& floor) { floor.removeMember("star"); }},
    {"StarsAText", [](Json::Value& floor) { floor["star"] = "one"; }},
    {"PlaysBelowZero", [](Json::Value& floor) { floor["play_count"] = -1; }},
    {"PlaysAnObject", [](Json::Value& floor) { floor["play_count"] = object(); }},
    {"RechargesNull", [](Json::Value& floor) { floor["recharge_count"] = Json::Value(); }},
    {"RechargesAnEmptyList", [](Json::Value& floor) { floor["recharge_count"] = array(); }},
};

class MembersJourneyTempleFloors : public Journey, public testing::WithParamInterface<SpoiltRecord> {};

INSTANTIATE_TEST_SUITE_P(Floors, MembersJourneyTempleFloors, testing::ValuesIn(kSpoiltFloors),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the temple from the world map with one floor in the reply. Told in full, it leads to the
// lobby; spoilt in any of its three members, it leaves the player on the map with a box.
TEST_P(MembersJourneyTempleFloors, AFloorThatTheTempleCannotTellOpensNoLobby) {
    const Player player = logIn({.stage = 30});
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    TempleManager& temple = *TempleManager::sharedInstance();
    // Puts one star on file for the floor before the reply comes, so that a refused reply can be
    // shown to have left it alone.
    temple.setTempleClearInfo(1, 1, 1);

    Json::Value floor = object({{"star", 1}, {"play_count", 2}, {"recharge_count", 1}});
    GetParam().spoil(floor);
    // Two levels of text keys lead to the floor, "1" and then "1", which the getters below reach
    // as (1, 1).
    const Json::Value data = object({{"sanctuary_info", object({{"1", object({{"1", floor}})}})}});
    // Must precede the tap, since the tap asks for the temple's floors.
    server().arrange(Command::TempleInfo,
                     {.text = server::toText(object({{"cmd", 1100061}, {"error", 0}, {"data", data}}))});
    player.tap(kTempleButton);
    if (GetParam().told) {
        player.waitFor(SceneType::TempleLobbyNew);
        // Plays and recharges are told as 2 and 1, two different numbers, so mixing them up would
        // be noticed.
        EXPECT_EQ(temple.getPlayCount(1, 1), 2);
        EXPECT_EQ(temple.getRechargeCount(1, 1), 1);
        return;
    }
    // Closing the box comes first; the scene is checked after it, so the refusal must not lead
    // away from the map either.
    refusals::closeTheBox(player);
    EXPECT_EQ(player.scene(), SceneType::WorldMap);
    EXPECT_EQ(temple.getTempleClearInfo(1, 1), 1) << "the floor's stars stay as they were";
    // The row's name is in the file name, so the rows do not overwrite each other's picture.
    saveScreenshot(std::string("spoilt-temple-floor-") + GetParam().name);
}

// Both members of the growth are spoilt in turn. In the rows that spoil "exp" the level is a good
// one, and the reverse, which shows that half a growth is not taken.
const SpoiltRecord kSpoiltSweeps[]{
    {"AsTheServerSaysIt", [](Json::Value&) {}, true},
    {"LevelMissing", [](Json::Value& unit) { unit.removeMember("level"); }},
    {"LevelBelowZero", [](Json::Value& unit) { unit["level"] = -1; }},
    {"LevelAnObject", [](Json::Value& unit) { unit["level"] = object(); }},
    {"ExperienceAText", [](Json::Value& unit) { unit["exp"] = "much"; }},
    {"ExperienceBelowZero", [](Json::Value& unit) { unit["exp"] = -3; }},
};

class MembersJourneyTempleSweeps : public Journey, public testing::WithParamInterface<SpoiltRecord> {};

INSTANTIATE_TEST_SUITE_P(Sweeps, MembersJourneyTempleSweeps, testing::ValuesIn(kSpoiltSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

// Sends the sweep request directly rather than through the temple's screens, and answers it with
// one grown hero, spoilt by the row.
TEST_P(MembersJourneyTempleSweeps, ASweepGrowsNoHeroByWhatItCannotTell) {
    const Player player = logIn({.stage = 30});
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    const ItemDataUnitPtr unit = partyHero();
    ASSERT_NE(unit, nullptr);
    const int heroLevel = unit->m_level;
    const int heroExp = unit->m_exp;

    // The hero is named by its own id and class, so that the growth, when it can be read, finds
    // the hero whose level and experience are checked.
    Json::Value grown =
        object({{"unique_id", unit->m_uniqueId}, {"class", unit->m_class}, {"level", heroLevel + 1}, {"exp", 3}});
    GetParam().spoil(grown);
    const Json::Value data = object({{"sanctuary_info", object()},
                                     {"units", array({grown})},
                                     {"sweep_plus_rewards", array({array(), array(), array()})}});
    server().arrange(Command::TempleSweep,
                     {.text = server::toText(object({{"cmd", 1100041}, {"error", 0}, {"data", data}}))});
    NetworkManager::sharedNetworkManager()->requestTempleSweep(1, 1, 1);
    player.settle();

    // Shows that the sweep was really asked for: a hero left unchanged would prove nothing if no
    // request had gone out.
    EXPECT_EQ(server().requests(Command::TempleSweep).size(), 1u);
    // Told in full, the hero goes from level N to N + 1 with experience 3. With "exp" at -3, the
    // level stays at N too, although N + 1 was readable.
    EXPECT_EQ(unit->m_level, GetParam().told ? heroLevel + 1 : heroLevel);
    EXPECT_EQ(unit->m_exp, GetParam().told ? 3 : heroExp);
}

}  // namespace
