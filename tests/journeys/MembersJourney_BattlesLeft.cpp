// An arena opponent told without whom the fight is against, the heroes, or the level, rank and points shown of them,
// or with one of another kind or below zero, is refused: no match screen is built from defaults, and the lobby stays
// usable. A fighter without a guild may come without its members. The player's own rank and points that the match
// cannot tell keep those held.
// A chapter boss's or a guild raid's result that says neither a win nor a loss is refused, and takes nothing: the boss
// keeps the HP it had. A chapter boss's HP below zero or of another kind is none it can have: a felled boss has none
// left, one that stands keeps its own.
#include <functional>
#include <ostream>
#include <string>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "server/core/JsonText.h"
#include "server/model/Inventory.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "support/Tables.h"

namespace {

using server::array;
using server::object;

// The number that goes into the "cmd" member of the arranged match reply.
constexpr int kArenaMatchReply = 1091111;
// The search button is tapped by its text, once for the spoilt reply and again after a refusal.
constexpr TextId kSearch{63402};

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}

// One change to an intact opponent, and how the match must take it.
struct SpoiltOpponent {
    const char* name;
    std::function<void(Json::Value& data)> spoil;
    // StandingKept still opens the match with the opponent as told; it is the player's own rank
    // and points that stay. Refused opens no match and keeps the former opponent's name.
    enum Outcome { Taken, StandingKept, Refused } outcome;
};

void PrintTo(const SpoiltOpponent& row, std::ostream* out) {
    *out << row.name;
}

// The guild's members follow two rules: all of them missing is an opponent without a guild and is
// taken, while one that is there but of another kind or below zero refuses the whole opponent.
const SpoiltOpponent kSpoiltOpponents[]{
    {"AsTheServerSaysIt", [](Json::Value&) {}, SpoiltOpponent::Taken},
    {"WithoutAGuild",
     [](Json::Value& data) {
         // Takes away all six guild members together, as for a fighter who belongs to no guild.
         for (const char* key :
              {"guild_name", "guild_level", "guild_icon", "guild_icon_b", "guild_icon_f", "guild_buff"})
             data.removeMember(key);
     },
     SpoiltOpponent::Taken},
    {"OwnStandingBelowZero", [](Json::Value& data) { data["myrank"] = -1, data["myscore"] = -5; },
     SpoiltOpponent::StandingKept},
    {"OwnStandingOfAnotherKind", [](Json::Value& data) { data["myrank"] = object(), data["myscore"] = array(); },
     SpoiltOpponent::StandingKept},
    {"NoUuid", [](Json::Value& data) { data.removeMember("uuid"); }, SpoiltOpponent::Refused},
    {"UuidANumber", [](Json::Value& data) { data["uuid"] = 7; }, SpoiltOpponent::Refused},
    {"NoName", [](Json::Value& data) { data.removeMember("name"); }, SpoiltOpponent::Refused},
    {"LevelAnObject", [](Json::Value& data) { data["level"] = object(); }, SpoiltOpponent::Refused},
    {"RankBelowZero", [](Json::Value& data) { data["enemyrank"] = -1; }, SpoiltOpponent::Refused},
    {"NoPoints", [](Json::Value& data) { data.removeMember("enemyscore"); }, SpoiltOpponent::Refused},
    {"HeroesAText", [](Json::Value& data) { data["unit"] = "heroes"; }, SpoiltOpponent::Refused},
    {"GuildNameAnArray", [](Json::Value& data) { data["guild_name"] = array(); }, SpoiltOpponent::Refused},
    {"GuildLevelAText", [](Json::Value& data) { data["guild_level"] = "high"; }, SpoiltOpponent::Refused},
    {"EmblemBelowZero", [](Json::Value& data) { data["guild_icon_f"] = -3; }, SpoiltOpponent::Refused},
    {"GuildBuffsANumber", [](Json::Value& data) { data["guild_buff"] = 4; }, SpoiltOpponent::Refused},
};

class MembersJourneyArenaOpponents : public Journey, public testing::WithParamInterface<SpoiltOpponent> {};

INSTANTIATE_TEST_SUITE_P(Opponents, MembersJourneyArenaOpponents, testing::ValuesIn(kSpoiltOpponents),
                         [](const auto& info) { return std::string(info.param.name); });

// Searches for an opponent from the arena lobby, answers with the spoilt one, and checks either
// the match screen's data or that the lobby is as it was.
TEST_P(MembersJourneyArenaOpponents, AMatchOffersNoOpponentThatItCannotTell) {
    const Player player = logIn(starts::arenaFighter());
    starts::enterArenaLobby(player);
    // Read in the lobby before the search: the told standing is built from these, and the kept one
    // is compared with them.
    const int heldRank = arena().getMyRanking();
    const int heldPoints = arena().getMyArenaPoint();
    const std::string heldOpponent = arena().getEnemyName();

    // The opponent as the server tells it, with the player's own heroes for a team.
    Json::Value heroes = array();
    // Builds the opponent's team from the player's own arena deck, so the heroes have the very
    // form in which the server writes inventory entries. The deck is looked up through a const
    // view so that reading it does not go through a writing access.
    server().edit([&heroes](server::World& world, server::Account& account) {
        server::Inventory inventory(world, account);
        for (const Json::Value& id : std::as_const(account.sections)["arena_deck"]) {
            // A deck entry whose id is not in the inventory is skipped, so the list may come out
            // shorter than the deck.
            if (const server::Thing* hero = inventory.find(id.asString())) heroes.append(inventory.entry(*hero));
        }
    });
    // An empty team would make every row test something other than its own change, so the test
    // stops here.
    ASSERT_FALSE(heroes.empty());
    // The told standing is 3 ranks and 40 points away from the held one, so taken and kept can be
    // told apart whatever the login gave.
    Json::Value data = object({{"uuid", "rival-0001"},
                               {"name", "Brunhild"},
                               {"level", 18},
                               {"photo_url", ""},
                               {"enemyrank", 4},
                               {"enemyscore", 1250},
                               {"myrank", heldRank + 3},
                               {"myscore", heldPoints + 40},
                               {"guild_name", "Iron Oaths"},
                               {"guild_level", 3},
                               {"guild_icon", 2},
                               {"guild_icon_b", 2},
                               {"guild_icon_f", 5},
                               {"guild_buff", object()},
                               {"unit", heroes},
                               {"is_first_arena", false},
                               {"play_key", "key-of-the-match"}});
    const SpoiltOpponent& row = GetParam();
    row.spoil(data);
    // In place before the tap on the search button, which sends the request.
    server().arrange(Command::ArenaMatch,
                     {.text = server::toText(object({{"cmd", kArenaMatchReply}, {"error", 0}, {"data", data}}))});
    player.tap(kSearch);
    player.settle();

    // A refusal has to leave three things alone: the scene, the opponent's name and the player's
    // standing. The standing told in these rows is a good one, so it must be dropped along with
    // the opponent.
    if (row.outcome == SpoiltOpponent::Refused) {
        refusals::closeTheBox(player);
        EXPECT_EQ(player.scene(), SceneType::ArenaLobby);
        EXPECT_EQ(arena().getEnemyName(), heldOpponent) << "no opponent built from defaults";
        EXPECT_EQ(arena().getMyRanking(), heldRank);
        EXPECT_EQ(arena().getMyArenaPoint(), heldPoints);
        // A request still counted as running after the box is closed could keep the lobby from
        // searching again, which the second tap then tries out.
        EXPECT_FALSE(refusals::networkInUse());
        // The lobby still finds an opponent.
        player.tap(kSearch);
        player.waitFor(SceneType::ArenaMatching);
        return;
    }
    player.waitFor(SceneType::ArenaMatching);
    player.settle();
    EXPECT_FALSE(player.seesNetworkBox()) << player.describeScreen();
    EXPECT_EQ(arena().getEnemyName(), "Brunhild");
    EXPECT_EQ(arena().getEnemyUUID(), "rival-0001");
    EXPECT_EQ(arena().getEnemyLevel(), 18);
    EXPECT_EQ(arena().getEnemyRanking(), 4);
    EXPECT_EQ(arena().getEnemyScore(), 1250);
    // Making a std::string of one side compares the texts; two plain char pointers would compare
    // addresses. A missing guild must give an empty name, not one left from elsewhere.
    EXPECT_EQ(arena().getEnemyInfo().m_guildName, row.name == std::string("WithoutAGuild") ? "" : "Iron Oaths");
    // The intact reply and the one without a guild both move the standing, to rank + 3 and points
    // + 40. The spoilt standings of -1, -5 or another kind leave it where it was.
    if (row.outcome == SpoiltOpponent::Taken) {
        EXPECT_EQ(arena().getMyRanking(), heldRank + 3);
        EXPECT_EQ(arena().getMyArenaPoint(), heldPoints + 40);
    } else {
        EXPECT_EQ(arena().getMyRanking(), heldRank);
        EXPECT_EQ(arena().getMyArenaPoint(), heldPoints);
    }
}

// A chapter boss's result written out as text, with the outcome and the HP that must follow from
// it. Unlike the tables above, a row holds its whole data rather than a change to a common reply.
struct SpoiltBossResult {
    const char* name;
    const char* data;
    enum Outcome { Won, Lost, Refused } outcome;
    double hp;  // The boss's HP after it; the fight began at 700.
};

void PrintTo(const SpoiltBossResult& row, std::ostream* out) {
    *out << row.name;
}

// An unreadable HP does not refuse the result; the outcome decides instead. A loss with -5 leaves
// the boss at 700, a win with -5 puts it at 0. An unreadable outcome, or a win whose resources or
// stage reward cannot be read, refuses everything and leaves 700, even where a good 300 or 0 was
// told.
const SpoiltBossResult kSpoiltBossResults[]{
    {"ALossAsTheServerSaysIt", R"({"status": "lose", "cur_hp": 300, "resources": []})", SpoiltBossResult::Lost, 300},
    {"AWinAsTheServerSaysIt", R"({"status": "win", "cur_hp": 0, "resources": []})", SpoiltBossResult::Won, 0},
    {"ALossWithHpBelowZero", R"({"status": "lose", "cur_hp": -5, "resources": []})", SpoiltBossResult::Lost, 700},
    {"ALossWithHpOfAnotherKind", R"({"status": "lose", "cur_hp": "full", "resources": []})", SpoiltBossResult::Lost,
     700},
    {"AWinWithHpBelowZero", R"({"status": "win", "cur_hp": -5, "resources": []})", SpoiltBossResult::Won, 0},
    {"NoOutcome", R"({"cur_hp": 300, "guild_point": 33})", SpoiltBossResult::Refused, 700},
    {"OutcomeANumber", R"({"status": 1, "cur_hp": 300, "guild_point": 33})", SpoiltBossResult::Refused, 700},
    {"AWinWithoutItsResources", R"({"status": "win", "cur_hp": 0})", SpoiltBossResult::Refused, 700},
    {"AWinWithResourcesOfAnotherKind", R"({"status": "win", "cur_hp": 0, "resources": {}})", SpoiltBossResult::Refused,
     700},
    {"AWinWithAStageRewardOfAnotherKind", R"({"status": "win", "cur_hp": 0, "resources": [], "stage_reward": "gold"})",
     SpoiltBossResult::Refused, 700},
    {"OutcomeNeitherWinNorLoss", R"({"status": "draw", "cur_hp": 300, "guild_point": 33})", SpoiltBossResult::Refused,
     700},
};

class MembersJourneyBossResults : public Journey, public testing::WithParamInterface<SpoiltBossResult> {
protected:
    static constexpr int kStage = 5;  // Past the lessons.
    // A copy of the stage's template, so that changing its type does not touch the shared table.
    // StageManager is given its address, and as a member of the fixture it lives on after the
    // test's body has returned.
    StageTemplate m_stage;
};

INSTANTIATE_TEST_SUITE_P(Results, MembersJourneyBossResults, testing::ValuesIn(kSpoiltBossResults),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts an ordinary stage, turns the running battle into a chapter boss's, ends it, and checks
// the outcome and the boss's HP after the row's reply.
TEST_P(MembersJourneyBossResults, AChapterBossResultTakesNoOutcomeOrHpThatItCannotTell) {
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    GameManager& game = *GameManager::sharedGameManager();
    player.waitUntil([&game] { return game.isPlaying(); }, "play");
    // The running battle made a chapter boss's.
    m_stage = *templates().findStageTemplateByStage(kStage);
    // The type decides which result is sent when the battle ends: with this one it is the boss's,
    // as the request count below confirms.
    m_stage.type = static_cast<int>(StageType::ChapterBoss);
    m_stage.clear_dialogue_id = 0;
    StageManager::getInstance()->initStage(&m_stage);
    BigBossManager& bosses = *BigBossManager::getInstance();
    // Selects a boss with 700 HP left, the figure that the refused rows and the losses with an
    // unreadable HP must come back to.
    bosses.setSelectedBigBossData("boss", 0, 700, 1000, 60);
    bosses.getSelectedBigBossData()->m_startHp = 700;  // As the reply to its start does.
    // Some refused rows tell 33 guild points; starting from 12 makes it visible if they were
    // taken.
    ResourceManager::getInstance()->SetResource(ResourceType::GuildPoint, 12);

    const SpoiltBossResult& row = GetParam();
    server().answerWith(Command::BigBossResult, row.data);
    // The refused rows are fought as wins on the device. This makes the later check on isWin()
    // count: the win must not stand once its result has been refused.
    game.gameOver(row.outcome != SpoiltBossResult::Lost);
    player.settle();

    // An assertion rather than an expectation: without exactly one result request, nothing below
    // would be about the row's reply.
    ASSERT_EQ(server().requests(Command::BigBossResult).size(), 1u);
    if (row.outcome == SpoiltBossResult::Refused) {
        refusals::closeTheBox(player);
        EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::GuildPoint), 12) << "nothing taken";
    } else {
        EXPECT_FALSE(player.seesNetworkBox()) << player.describeScreen();
    }
    // True for the rows that the server tells as won and can be read, false for losses and
    // refusals alike.
    EXPECT_EQ(game.isWin(), row.outcome == SpoiltBossResult::Won);
    // Exact equality on a double is fine here, as the expected values are the whole numbers 0, 300
    // and 700, which a double holds exactly.
    EXPECT_EQ(bosses.getSelectedBigBossData()->m_curHp, row.hp);
}

// The parameter is the reply's data itself, as all rows expect the same; with no name function
// given, GoogleTest numbers the tests.
class MembersJourneyRaidResults : public Journey, public testing::WithParamInterface<const char*> {};

// The outcome is missing, a number, or neither of the two words. The rest is the same and
// readable: a boss at 0 HP and 33 guild points, so a reply that was taken in part would show at
// once.
INSTANTIATE_TEST_SUITE_P(Results, MembersJourneyRaidResults,
                         testing::Values(R"({"cur_hp": 0, "guild_point": 33})",
                                         R"({"status": 1, "cur_hp": 0, "guild_point": 33})",
                                         R"({"status": "draw", "cur_hp": 0, "guild_point": 33})"));

// Founds a guild, starts a raid on its first boss and loses it, then checks that the unreadable
// result changed neither the boss nor the guild points.
TEST_P(MembersJourneyRaidResults, ARaidResultThatSaysNeitherAWinNorALossTakesNothing) {
    const Player player = logIn(starts::raider());
    starts::foundGuild(player);
    starts::enterRaid(player);
    GuildDataManager& guilds = *GuildDataManager::sharedGuildDataManager();
    // Read before the raid starts. It must be above zero, as a boss already at 0 could not be told
    // from one felled by the reply's "cur_hp" of 0.
    const int hp = guilds.getMyGuildData()->getRaidBoss(1)->m_curHp;
    ASSERT_GT(hp, 0);
    starts::startRaid(player);
    ResourceManager::getInstance()->SetResource(ResourceType::GuildPoint, 12);

    // Set before the battle is ended, since ending it sends the raid's result.
    server().answerWith(Command::GuildRaidResult, GetParam());
    GameManager::sharedGameManager()->gameOver(false);
    refusals::closeTheBox(player, 60);
    // Once the box is closed, the result must still come up and take taps, so the player has a way
    // out of the battle. The layer is null until it is built, hence the check on the pointer at
    // every poll.
    player.waitUntil(
        [] {
            const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
            return result && result->acceptsTaps();
        },
        "the result's buttons", 60);
    // The boss is fetched anew from the guild's data rather than through a pointer kept from
    // before the result.
    EXPECT_EQ(guilds.getMyGuildData()->getRaidBoss(1)->m_curHp, hp) << "the boss is not taken for felled";
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::GuildPoint), 12);
}

}  // namespace
