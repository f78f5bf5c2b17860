// Replies that need a running battle: whatever they say, the player keeps a way on.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/protocol/ReplySteps.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "support/Tables.h"
#include "ui/PopupManager.h"
#include "ui/boxes/MessageBox.h"

namespace {

constexpr int kStage = 5;  // Past the lessons.
constexpr int kArcher = 110103011;
constexpr int kArcherClass = 3;
constexpr int kRefusal = 205;
// Unlike kRefusal, this code is expected to pause the battle as well as to show its box.
constexpr int kSessionInvalid = 95;
// Expected when a reply brings neither an error code nor data.
constexpr TextId kConnectionLost{100009};

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// Puts each test into a running battle. A test first tells the server what to answer, then sends
// the request directly, without fighting to the end, lets the game settle and looks at what the
// reply has left behind.
class CommandsBattleJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        // The player stands one stage past the one fought, and owns the archer that the play log
        // test looks up in the party.
        m_player = logIn({.stage = kStage + 1, .things = {kArcher}});
        game().startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
        m_player.waitFor(SceneType::Game);
        // The scene is there before the play begins, and replies are to meet a battle in play.
        m_player.waitUntil([] { return game().isPlaying(); }, "play");
    }

    /// Closes the box afterwards, without leaving the battle.
    void expectFailureBox(const std::string& text) {
        // Settling lets the reply arrive before the box is looked for. The assertion then guards
        // getPopup, whose result is used at once.
        m_player.settle();
        NetworkPopupManager* boxes = NetworkPopupManager::getInstance();
        ASSERT_FALSE(boxes->isEmpty());
        EXPECT_EQ(boxes->getPopup()->getType(), PopupType::NetworkFailure);
        EXPECT_TRUE(m_player.reads(text)) << m_player.describeScreen();
        // Showing PopupType::None closes the box; left open, it could pass for the box of the next
        // request in the same test.
        boxes->showPopup(PopupType::None, "");
    }

    Player m_player;
};

TEST_F(CommandsBattleJourney, RefusedTempleAndQuestResultsShowTheFailureBox) {
    server().arrange(Command::TempleResult, {.error = server::Error{kRefusal}});
    network().requestTempleResult(1, 1, true, 0);
    expectFailureBox(ReplySteps::errorText(kRefusal));

    // An answer without an error but with null for its data counts as a lost connection, so the
    // text differs from that of a refusal.
    server().answerWith(Command::TempleResult, "null");
    network().requestTempleResult(1, 1, true, 0);
    expectFailureBox(formatText(kConnectionLost));

    server().arrange(Command::QuestResult, {.error = server::Error{kRefusal}});
    network().requestQuestResult(1, true, 0);
    expectFailureBox(ReplySteps::errorText(kRefusal));
}

TEST_F(CommandsBattleJourney, ALostSessionPausesTheBattle) {
    // The event list has nothing to do with the battle, which shows that the error itself causes
    // the pause and not the command that met it.
    server().arrange(Command::EventInfo, {.error = server::Error{kSessionInvalid}});
    network().requestEventInfo();
    expectFailureBox(ReplySteps::errorText(kSessionInvalid));
    // Checked after the box is closed, so the pause has to outlast it.
    EXPECT_EQ(game().getGameState(), GameState::Pause);
}

TEST_F(CommandsBattleJourney, AResultCarriesThePlayLogOfTheParty) {
    const auto archer = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(kArcherClass);
    ASSERT_TRUE(archer);
    // The refusal keeps the result from being applied; what matters here is the request as sent.
    server().arrange(Command::QuestResult, {.error = server::Error{kRefusal}});
    network().requestQuestResult(1, false, 0);
    m_player.settle();

    const Json::Value playLog = server().requests(Command::QuestResult).at(0)["data"]["play_info"];
    EXPECT_EQ(playLog["stage_type"], 1);
    EXPECT_TRUE(playLog["auto_play"].isBool());
    // Units are keyed by their unique id, not by slot or template. The archer is listed with its
    // hit points even though its count is 0.
    EXPECT_GT(playLog["unit_info"][archer->m_uniqueId]["hp"].asInt(), 0);
    EXPECT_EQ(playLog["unit_info"][archer->m_uniqueId]["count"], 0);
}

TEST_F(CommandsBattleJourney, AWorldBossFoughtAgainInPlaceShowsOnlyItsOwnPrize) {
    constexpr int kAle = 161004001;
    const WorldBossManager& boss = *WorldBossManager::getInstance();
    // Returns a copy of the first reward, so a later fight can't change what an earlier one is
    // judged by. The box is closed because a refusal leaves one open.
    const auto fight = [&](const std::function<void()>& answer) {
        answer();
        network().requestWorldBossResult(7, 0);
        m_player.settle();
        NetworkPopupManager::getInstance()->showPopup(PopupType::None, "");
        return UtilGame::getGameUILayer()->getResultData().firstReward;
    };
    // Starts the next fight in the same scene, so whatever the last fight left in the managers and
    // the result data is still there unless the game resets it.
    const auto again = [&] {
        SceneGame::current()->responseWorldBossStart(1);
        m_player.waitUntil([] { return game().isPlaying(); }, "the next fight");
    };
    const std::string prized = fmt::format(
        R"({{"point": 7, "stage_reward": {{"template_id": 160601001, "variation": [0, 40, 40]}},
            "boss_reward": {{"template_id": {}, "unique_id": "ale-1", "type": 8, "count": 1}}}})",
        kAle);
    // The prize comes from boss_reward, while the stage reward counts as gold: the 40 gained.
    EXPECT_EQ(fight([&] { server().answerWith(Command::WorldBossResult, prized); }).templateId, kAle);
    EXPECT_EQ(boss.getAddGold(), 40);

    again();
    // After the refusal the ale and the 40 gold of the fight before must be gone, or the screen
    // would show them again.
    EXPECT_EQ(fight([&] { server().arrange(Command::WorldBossResult, {.error = server::Error{kRefusal}}); }).kind,
              RewardKind::None);
    EXPECT_EQ(boss.getAddGold(), 0);
    EXPECT_EQ(boss.getAddScore(), 0);

    again();
    // An accepted answer that names no prize must clear the old one just as a refusal does.
    EXPECT_EQ(fight([&] { server().answerWith(Command::WorldBossResult, R"({"point": 3})"); }).kind, RewardKind::None);
}

TEST_F(CommandsBattleJourney, ARefusedBossFightShowsNoGoldOfTheFightBefore) {
    // Both kinds of fight report their gold through the same BigBossManager, so one could show
    // what the other left.
    const std::vector<std::pair<Command, std::function<void()>>> ends{
        {Command::BigBossResult, [] { network().requestBigBossResult("boss", 7, 0); }},
        {Command::GuildRaidResult, [] { network().requestGuildRaidEnd("boss", 7, 0); }},
    };
    for (const auto& [command, end] : ends) {
        SCOPED_TRACE(static_cast<int>(command));
        server().answerWith(command, R"({"status": "lose", "resources": [], "stage_reward":
                                         {"template_id": 160601001, "variation": [0, 40, 40]}})");
        end();
        m_player.settle();
        EXPECT_EQ(BigBossManager::getInstance()->getAddGold(), 40);

        SceneGame::current()->responseBigBossStart(0);  // Fought again in place.
        m_player.waitUntil([] { return game().isPlaying(); }, "the next fight");
        server().arrange(command, {.error = server::Error{kRefusal}});
        end();
        m_player.settle();
        EXPECT_EQ(BigBossManager::getInstance()->getAddGold(), 0);
        // Ends the round in a battle in play, which the next command of the loop needs.
        SceneGame::current()->responseBigBossStart(0);
        m_player.waitUntil([] { return game().isPlaying(); }, "the next fight");
    }
}

TEST_F(CommandsBattleJourney, ADayBossResultThatNamesNoBossStillEndsTheBattle) {
    // The answer lacks the boss, yet the result layer must come up, as the player leaves the
    // battle through it.
    server().answerWith(Command::DayBossResult, R"({"is_win": false})");
    network().requestDayBossResult(1, false, 0, 0);
    m_player.settle();
    const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getResultType(), ResultType::DayBoss);
}

/// A result of one battle's kind, with what it needs to be shown but its spoils.
struct ResultOfAKind {
    const char* name;
    Command command;
    // Members of a JSON object without the braces, so that the test can append the spoils.
    const char* outcome;
    std::function<void()> send;
};

// GoogleTest finds this by the argument's namespace and prints the name instead of the raw bytes.
void PrintTo(const ResultOfAKind& kind, std::ostream* out) {
    *out << kind.name;
}

const ResultOfAKind kResultsOfEveryKind[]{
    {"Stage", Command::SingleResult, R"("status": "win", "stage": 5, "cur_stage": 6, "level": 3, "exp": 0)",
     [] { network().requestSingleResult(UtilGame::getGameUILayer()->getResultData()); }},
    {"TempleFloor", Command::TempleResult, R"("status": "win")", [] { network().requestTempleResult(1, 1, true, 0); }},
    {"DayBoss", Command::DayBossResult, R"("is_win": true)", [] { network().requestDayBossResult(1, true, 0, 0); }},
    {"WorldBoss", Command::WorldBossResult, R"("point": 3)", [] { network().requestWorldBossResult(3, 0); }},
    {"ChapterBoss", Command::BigBossResult, R"("status": "lose")", [] { network().requestBigBossResult("b", 7, 0); }},
    {"GuildRaid", Command::GuildRaidResult, R"("status": "lose")", [] { network().requestGuildRaidEnd("b", 7, 0); }},
    {"ArenaEncounter", Command::ArenaResult, R"("encount": 2)", [] { network().requestArenaResult(true, false); }},
};

class CommandsBattleJourneySpoils : public CommandsBattleJourney, public testing::WithParamInterface<ResultOfAKind> {};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Results, CommandsBattleJourneySpoils, testing::ValuesIn(kResultsOfEveryKind),
                         [](const auto& info) { return std::string(info.param.name); });

// A result whose stage reward or resources are of another kind is refused: shown, it would say that the battle
// earned nothing, and the gold of the part that can be read would be taken without the rest.
TEST_P(CommandsBattleJourneySpoils, AResultWithSpoilsOfAnotherKindIsRefused) {
    const ResultOfAKind& kind = GetParam();
    const std::string gold = R"({"template_id": 160601001, "variation": [0, 40, 140]})";
    const int held = ResourceManager::getInstance()->GetResource(ResourceType::Gold);
    // Each variant pairs one readable part with one of another kind: first the reward is a string,
    // then the resources are an object instead of a list.
    for (const std::string& spoils : {R"("stage_reward": "gold", "resources": [)" + gold + "]",
                                      R"("stage_reward": )" + gold + R"(, "resources": {"gold": 40})"}) {
        SCOPED_TRACE(spoils);
        // Set up before the request, so that it is already there when the refusal comes.
        const refusals::Watch watch(kind.command);
        // Doubled braces print as single ones, which gives {outcome, spoils}.
        server().answerWith(kind.command, fmt::format("{{{}, {}}}", kind.outcome, spoils));
        kind.send();
        m_player.settle();
        EXPECT_TRUE(watch.refused());
        // The readable part carries a gain of 40 and a total of 140; had it been taken alone, the
        // gold would have changed.
        EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold), held);
        // The refusal can leave a network box and the battle its popups; both go, so that the
        // second variant starts without them.
        NetworkPopupManager::getInstance()->showPopup(PopupType::None, "");
        PopupManager::sharedPopupManager()->releaseAllPopup();
    }
}

}  // namespace
