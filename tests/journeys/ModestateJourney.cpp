// The state of the modes as replies fill it: the server list, an arena match fought by its script, a lost streak that
// asks before it is given up, a guild's members, the chat and the daily rewards.
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Layer.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"

namespace {

using UtilJson::str2json;

// One frame of the simulated battle, in seconds. The fights below advance in steps of this size
// and do not follow real time.
constexpr float kStep = 1.f / 60;
// One hero for each of the classes 1 to 5. The seeds give them to the player, and prepareMatch
// gives the same five to the opponent.
constexpr std::array kHeroes{110101011, 110102011, 110103011, 110104011, 110105011};

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}

// Journeys that drive the data managers directly. Only the arena tests call prepareMatch, which
// needs a logged-in player who owns the heroes; TearDown runs after all of them and therefore must
// also work when no match was set up.
class ModestateJourney : public Journey {
protected:
    /// A data file as the packages hold it.
    static void provideTemplate(std::string_view name, std::string_view rows) {
        // The rows are written through the game's own secure writer and read back as raw bytes, so
        // the provided file has the encoding the writer gives it. The scratch file can serve again
        // for the next template, since its bytes are taken at once.
        VHSocket::writeSecureFile("arena", rows);
        provideFile(fmt::format("template/{}.vhb", name), engine::files::read(engine::files::writablePath() + "arena"));
    }

    /// The player's five heroes in the arena deck against an opponent of the same five, on a field of their own.
    void prepareMatch(int relayWins) {
        // Raised before the heroes are added, so that the deck's cost limit does not keep one of
        // them out.
        DeckManager::sharedDeckManager()->SetMaxCost(DeckType::Arena, 99);
        // Goes through the heroes the player owns, not through kHeroes, so the seed decides who
        // fights. The template row is used unchecked and must exist.
        for (const auto& owned : ItemDataManager::sharedItemDataManager()->getHeroItemDataList()) {
            const auto* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(owned->m_templateId);
            DeckManager::sharedDeckManager()->AddUnitToDeck(DeckType::Arena, UnitDeckData::of(owned->m_uniqueId, *row));
        }
        Json::Value match = str2json(R"({"uuid": "sigrid", "name": "Sigrid", "level": 9, "myrank": 40, "myscore": 800,
                                         "enemyrank": 39, "enemyscore": 810})");
        for (const int hero : kHeroes) {
            Json::Value unit;
            unit["template_id"] = hero;
            // A unique id of the opponent's own, such as foe110101011, keeps these units apart
            // from the player's heroes of the same template.
            unit["unique_id"] = fmt::format("foe{}", hero);
            unit["level"] = 1;
            match["unit"].append(unit);
        }
        arena().setEnemyInfo(match);
        arena().setArenaMode(true);
        // The streak before this match. With 0 there is nothing to lose; with 2, a defeat brings
        // up the question whether to keep it.
        arena().setMyCurRelayWinCount(relayWins);

        // A copy, because the countdown is changed on the next line and the shared template must
        // stay as it was for other tests. It is a member and not a local, since the stage manager
        // is handed its address and the match goes on after this function returns.
        m_stage = *TemplateManager::sharedTemplateManager()->findStageTemplateByStage(1);
        m_stage.countdowns[0].time = 120;
        StageManager::getInstance()->initStage(&m_stage);
        m_ground = scene()->addChild(engine::make<engine::Layer>());
        // The three managers are given the same layer, and TearDown takes it away from all three.
        units().setCharacterLayer(m_ground);
        MissileManager::sharedMissileManager()->setMissileLayer(m_ground);
        TowerManager::sharedTowerManager()->setGroundLayer(m_ground);

        // Both files must be in place before the wave type is loaded and the wave set up below.
        // The single row, with a rate of 100, leaves no other script to choose and points by
        // arena_wave_id 5 to arena_wave5.
        provideTemplate("arena_wave_type", R"([{"id": 420100001, "type": 1, "arena_wave_id": 5, "arena_wave_rate": 100,
            "wave_class_01": 1, "wave_class_02": 1, "wave_class_03": 1, "wave_class_04": 1,
            "wave_class_05": 1}])");
        // The script puts classes 1 and 2 on the field at once, 3 after half a second, 4 and 5
        // after one second. The line for 6 finds no hero in either deck, so each team stops at
        // five.
        provideTemplate("arena_wave5", R"([{"time": 0, "unit_type": 1}, {"time": 0, "unit_type": 2},
            {"time": 0.5, "unit_type": 3, "alert": true}, {"time": 1, "unit_type": 4}, {"time": 1, "unit_type": 5},
            {"time": 1.5, "unit_type": 6}])");
        arena().setCurArenaDeck();
        arena().loadArenaWaveType();
        arena().initWave();
        // The reset comes before the state is set to Play, so that it cannot undo it.
        GameManager::sharedGameManager()->resetInGame();
        GameManager::sharedGameManager()->setGameState(GameState::Play);
    }

    static void fight(float seconds) {
        // Runs at least one step for any positive time: fight(kStep) makes exactly one, as the
        // second comparison is kStep < kStep.
        for (float time = 0; time < seconds; time += kStep) {
            GameManager::sharedGameManager()->updatePlayTime(kStep);
            units().update(kStep);
            arena().update(kStep);
        }
    }

    static bool fightUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so nothing moves if it already holds. It is
        // asked once more at the end, so that a success on the very last step still counts. The
        // limit is in simulated seconds.
        for (float time = 0; time < seconds && !done(); time += kStep) fight(kStep);
        return done();
    }

    void TearDown() override {
        // The match's units, shots and towers stand on the journey's own ground, which goes with the scene: the
        // battlefield's managers let go of them first, as the battle screen's end has them do.
        units().reset();
        MissileManager::sharedMissileManager()->delAll();
        TowerManager::sharedTowerManager()->delAll();
        // The managers are shared and outlive this test, so a layer left in them would point to a
        // node that goes with the scene.
        units().setCharacterLayer(nullptr);
        MissileManager::sharedMissileManager()->setMissileLayer(nullptr);
        TowerManager::sharedTowerManager()->setGroundLayer(nullptr);
        // Last, once nothing refers to the ground any more.
        Journey::TearDown();
    }

    // Must live as long as the match, since the stage manager was given a pointer to it.
    StageTemplate m_stage;
    // Owned by the scene, not by the test. It stays null in the tests without a match.
    engine::Node* m_ground = nullptr;
};

TEST_F(ModestateJourney, TheServerListOffersTheGroupOfTheLatestLoginAndItsHostAndGameDataFillsTheModes) {
    logIn();
    auto* account = GameDataManager::sharedGameDataManager();
    // One reply feeds several managers: the guild, the temple's play counts and the arena's season
    // reward are each read back from their own manager below.
    account->setGameData(str2json(R"({"name": "Astrid", "level": 30, "guild_uuid": "g1",
        "guild_info": {"guild_name": "Ravens", "guild_master": "m", "guild_level": 3},
        "sanctuary_info": {"2": {"1": {"star": 3, "play_count": 1}, "4": {"star": 1, "play_count": 2}}},
        "arena_reward": {"rewards": [410100001, 410100002], "info": {"score": 900, "play_count": 12, "rank": 7,
                                                                     "max_relay_win_count": 4, "total": 300}}})"));
    ASSERT_TRUE(GuildDataManager::sharedGuildDataManager()->getMyGuildData());
    EXPECT_EQ(GuildDataManager::sharedGuildDataManager()->getMyGuildData()->m_name, "Ravens");
    // The outer key is 2 and the inner one 4, whose play_count is 2. The pair 2 and 2 on the next
    // line is absent from the reply and counts as 0, not as an error.
    EXPECT_EQ(TempleManager::sharedInstance()->getPlayCount(2, 4), 2);
    EXPECT_EQ(TempleManager::sharedInstance()->getPlayCount(2, 2), 0);
    EXPECT_THAT(arena().getRewardTemplateIds(), testing::ElementsAre(410100001, 410100002));
    EXPECT_EQ(arena().getLastSeasonRewardInfo().m_rank, 7);

    auto* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    // The latest logins of the groups are 5, 9 and 3, so the group called new is the current one,
    // though it is neither first nor last in the reply.
    servers->responseServerInfoData(str2json(R"({
        "old": {"serverList": {"1": {"NAME": "Ymir", "ALIVE": true, "HOST": "ymir", "LAST_LOGIN_TIME": 5}}},
        "new": {"serverList": {"1": {"NAME": "Surt", "ALIVE": true, "HOST": "surt", "LAST_LOGIN_TIME": 9},
                               "2": {"NAME": "Odin", "ALIVE": true, "HOST": "odin", "NEW_MARK": true},
                               "3": {"NAME": "Loki", "HOST": "loki"}}},
        "mid": {"serverList": {"1": {"NAME": "Hel", "ALIVE": true, "HOST": "hel", "LAST_LOGIN_TIME": 3}}}})"));
    std::vector<std::string> names;
    for (const auto& server : servers->getCurGroupInfoData()->m_servers) names.push_back(server.m_name);
    // The server marked as new leads, then comes the one last played on, and the one that does not
    // report itself alive is still listed at the end.
    EXPECT_THAT(names, testing::ElementsAre("Odin", "Surt", "Loki"));
    // The host follows the latest login, not the top of the list, which would be odin.
    EXPECT_EQ(servers->getSelectedHost(), "surt");
}

TEST_F(ModestateJourney, AnArenaMatchSpawnsBothTeamsByItsScriptAndTheirHPFalls) {
    logIn({.level = 20, .things = {kHeroes.begin(), kHeroes.end()}});
    prepareMatch(0);
    EXPECT_EQ(arena().getEnemyName(), "Sigrid");
    EXPECT_EQ(arena().getMyRanking(), 40);
    for (int heroClass = 1; heroClass <= 5; ++heroClass) {
        ASSERT_TRUE(arena().getMyUnit(heroClass)) << heroClass;
        EXPECT_EQ(arena().getUnitCount(heroClass), 1);
        EXPECT_TRUE(arena().isShowUnit(heroClass));
    }
    // The wave script has a line for class 6, but the deck has no such hero.
    EXPECT_FALSE(arena().getMyUnit(6));
    EXPECT_FALSE(arena().isShowUnit(6));
    // Taken before the first step, as the marks that the later values must fall below. Were either
    // zero, no fall could be seen.
    const int myHP = arena().getCurHPMe();
    const int enemyHP = arena().getCurHPEnemy();
    EXPECT_GT(myHP, 0);
    EXPECT_GT(enemyHP, 0);

    // A single step reaches only the two script lines at time 0.
    fight(kStep);
    EXPECT_EQ(units().getHumanCharacters().size(), 2u);
    EXPECT_EQ(units().getUndeadCharacters().size(), 2u);
    // About 1.22 seconds into the match: past the lines at 0.5 and 1, before the one at 1.5. Five
    // on each side also means that nobody has fallen yet.
    fight(1.2f);
    EXPECT_EQ(units().getHumanCharacters().size(), 5u);
    EXPECT_EQ(units().getUndeadCharacters().size(), 5u);
    // Both teams must have lost health at the same check. The 90 seconds are a limit, not a wait,
    // since the fight stops as soon as this holds.
    ASSERT_TRUE(fightUntil([&] { return arena().getCurHPMe() < myHP && arena().getCurHPEnemy() < enemyHP; }, 90));
    EXPECT_LT(arena().getCurHPMe(), myHP);
    EXPECT_LT(arena().getCurHPEnemy(), enemyHP);
}

TEST_F(ModestateJourney, ALostStreakIsKeptOrGivenUpBeforeTheResultIsSent) {
    const Player player = logIn({.level = 20, .things = {kHeroes.begin(), kHeroes.end()}});
    prepareMatch(2);
    // Past the last script line at 1.5 seconds, so no hero enters after the team is struck down.
    fight(2);
    for (CharacterBase* unit : units().getHumanCharacters()) unit->die(false);
    // Takes off exactly what is left, which brings the team's health to zero whatever the fight
    // has cost so far.
    arena().minusCurHPMe(arena().getCurHPMe());
    // The result is not used, because the assertion below checks the state itself.
    fightUntil([] { return GameManager::sharedGameManager()->getGameState() == GameState::GameOver; }, 30);
    ASSERT_EQ(GameManager::sharedGameManager()->getGameState(), GameState::GameOver);

    arena().requestResult();
    player.waitFor(PopupType::ArenaKeepVictories);
    // The popup has to hold the result back until the player has answered.
    EXPECT_TRUE(server().requests(Command::ArenaResult).empty());

    arena().keepVictories(true);
    player.waitUntil([this] { return !server().requests(Command::ArenaResult).empty(); }, "the arena result");
}

TEST_F(ModestateJourney, AGuildRanksItsMembersAndTheChatPollsAndHoldsBackAFlood) {
    const Player player = logIn();
    server().answerWith(Command::GuildInfo, R"({"guild_info": {"guild_uuid": "g1", "guild_name": "Ravens",
        "guild_master": "b"}, "members": [{"user_uuid": "a", "name": "Astrid", "guild_point": 300},
        {"user_uuid": "b", "name": "Bjorn", "guild_point": 500}, {"user_uuid": "c", "name": "Sigrid", "guild_point": 300},
        {"user_uuid": "d", "name": "Ulf"}]})");
    // Sent straight through the network manager, without opening a guild screen. The reply arrives
    // later, hence the wait for all four members.
    NetworkManager::sharedNetworkManager()->requestGuildInfo("g1");
    auto* guild = GuildDataManager::sharedGuildDataManager();
    player.waitUntil([&] { return guild->getGuildInfoMemberDataCount() == 4; }, "the guild's members");
    std::vector<std::pair<std::string, int>> ranks;
    for (const GuildMemberData& one : guild->getGuildInfoMemberDatas()) ranks.emplace_back(one.m_name, one.m_rank);
    // With 500 points Bjorn is first, the two with 300 share rank 2, and Ulf, whose entry has no
    // points, gets 0. The order of the tied two is left open, so only the front of the list is
    // checked for its place.
    EXPECT_THAT(ranks, testing::UnorderedElementsAre(std::pair{"Bjorn", 1}, std::pair{"Astrid", 2},
                                                     std::pair{"Sigrid", 2}, std::pair{"Ulf", 0}));
    EXPECT_EQ(ranks.front().first, "Bjorn");

    auto* chat = ChatManager::sharedChatManager();
    // Lines from before would spoil the exact list of senders expected below.
    chat->ClearList(EChatType::All);
    const auto polls = [this] { return server().requests(Command::ChatRead).size(); };
    // Polls may have been sent before this point, so the checks count from here.
    const std::size_t before = polls();
    // The first two lines are alike in every field and must show as one. The third has the same
    // text and time but another sender, so it has to stay.
    server().answerWith(Command::ChatRead, R"({"noticeDatas": [], "guildDatas": [], "globalDatas": [
        {"user_uuid": "b", "user_name": "Bjorn", "type": 1, "text": "Skal!", "time": 1800000000000},
        {"user_uuid": "b", "user_name": "Bjorn", "type": 1, "text": "Skal!", "time": 1800000000000},
        {"user_uuid": "c", "user_name": "Sigrid", "type": 1, "text": "Skal!", "time": 1800000000000}]})");
    chat->ChatStart();
    player.waitUntil([&] { return polls() == before + 1; }, "the first poll");
    player.waitUntil([&] { return !chat->getChatList(EChatType::All).empty(); }, "the chat lines");
    std::vector<std::string> senders;
    for (const ChatSet& line : chat->getChatList(EChatType::All)) senders.push_back(line.m_senderName);
    EXPECT_THAT(senders, testing::ElementsAre("Bjorn", "Sigrid"));
    // No second poll within 29 seconds and exactly one after two more, which puts the interval at
    // about half a minute.
    player.wait(29);
    EXPECT_EQ(polls(), before + 1);
    player.wait(2);
    EXPECT_EQ(polls(), before + 2);

    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    // The limits are read from the templates, so the test follows the data if they change.
    const int allowed = globals.m_chatBlockCount;
    const auto blockedFor = [](int seconds) { return Target(formatText(TextId{58502}, seconds)); };
    // CheckBlocked answers true when a line may be sent, the reverse of what its name suggests,
    // and a call counts as a line. The call after the allowed number is refused and starts the
    // block.
    for (int line = 0; line < allowed; ++line) EXPECT_TRUE(chat->CheckBlocked()) << line;
    EXPECT_FALSE(chat->CheckBlocked());
    // Taken right after the refusal, before any waiting, so that the later moments can be measured
    // from the start of the block.
    const double blockStart = Util::getMillisecondNow();
    player.waitFor(PopupType::Message);
    EXPECT_TRUE(player.sees(blockedFor(static_cast<int>(globals.m_chatBlockTime))));

    // During the block the box counts the whole seconds left; after it, a line opens a new window as its first.
    const auto waitTillIntoTheBlock = [&](double seconds) {
        // Waits only for what is left until that moment. If 3 seconds have gone by since the block
        // began, a target of 10.5 gives -3 + 10.5, a wait of 7.5 seconds.
        player.wait(static_cast<float>((blockStart - Util::getMillisecondNow()) / 1000 + seconds));
    };
    // The half second keeps clear of the edge where the shown number changes. For a block of 60
    // seconds, 49.5 would be left, and the cast cuts it to 49.
    waitTillIntoTheBlock(10.5);
    EXPECT_FALSE(chat->CheckBlocked());
    player.waitUntil([&] { return player.sees(blockedFor(static_cast<int>(globals.m_chatBlockTime - 10.5))); },
                     "the seconds left");
    // Counted from the first refusal. The refused call at 10.5 seconds must not have made the
    // block longer, or the next lines would still be held back.
    waitTillIntoTheBlock(globals.m_chatBlockTime + 0.5);
    for (int line = 0; line < allowed; ++line) EXPECT_TRUE(chat->CheckBlocked()) << line;
    // The full allowance is back after the block, and no more than that: one line beyond it is
    // refused again.
    EXPECT_FALSE(chat->CheckBlocked());
}

TEST_F(ModestateJourney, TheDailyResetAsksForAttendanceAndTheTreeOnce) {
    const Player player = logIn();
    auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    // Both request counts as a pair, so that one comparison covers attendance and tree together.
    const auto asked = [this] {
        return std::pair(server().requests(Command::Attendance).size(), server().requests(Command::IdunInfo).size());
    };
    // The reset lies 60,000 milliseconds, one minute, ahead of the server's time.
    rewards->setResetTime(GameDataManager::sharedGameDataManager()->getServerTime() + 60'000);
    const auto before = asked();
    // Before the reset, an update must ask for nothing. It is passed 0, so it is the clock that
    // has to bring the reset about.
    rewards->update(0);
    player.wait(1);
    EXPECT_EQ(asked(), before);
    // Carries the clock well past the minute.
    player.wait(90);
    rewards->update(0);
    // The second update in a row finds the reset already handled and must not ask again.
    rewards->update(0);
    player.waitUntil([&] { return asked().first == before.first + 1; }, "the attendance");
    // Leaves time for a surplus request to show up before the counts are compared.
    player.wait(1);
    EXPECT_EQ(asked(), std::pair(before.first + 1, before.second + 1));
}

}  // namespace
