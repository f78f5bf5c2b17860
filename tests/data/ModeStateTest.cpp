/*
 * Plays the server's part for the managers of the game modes, rewards, social features and
 * missions. A test loads the template rows it needs, hands over a reply as JSON, sets the clock if
 * time matters, and reads the state that the manager worked out. Rows go in before init or the
 * reply, because the managers match the two by id, type or class. The managers live as long as the
 * process, so several tests clear or initialise one before they count anything.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/GuideDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "templates/screens/GuideTemplate.h"
#include "ui/PopupManager.h"

using testing::ElementsAre;
using UtilJson::str2json;

namespace {

class ModeState : public EngineTest {
protected:
    static constexpr double kHour = 3'600'000;
    // In UTC this is 15:00, so adding n hours gives n o'clock on the day in UTC+9.
    static constexpr double kNow = 1'800'025'200'000;  // Midnight in UTC+9.

    // Sets the clock anew for each test, since the player object outlives them and a test may have
    // moved the time on.
    ModeState() { player().setServerCurTime(kNow); }
    static GameDataManager& player() { return *GameDataManager::sharedGameDataManager(); }
};

TEST_F(ModeState, ServersAreOfferedNewFirstAndDeadLastInTheGroupOfTheLatestLogin) {
    auto* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    EXPECT_EQ(servers->getSelectedHost(), "");
    servers->responseServerInfoData(str2json(R"({"a": {"serverList": {"1": {"ALIVE": true}}}, "b": {"serverList": {
        "1": {"NAME": "dead", "LAST_LOGIN_TIME": 1},
        "2": {"NAME": "ABD", "ALIVE": true, "USER_LEVEL": 40},
        "3": {"NAME": "abc", "ALIVE": true},
        "4": {"NAME": "low", "ALIVE": true, "USER_LEVEL": 2, "LAST_LOGIN_TIME": 4},
        "5": {"NAME": "high", "ALIVE": true, "USER_LEVEL": 30, "LAST_LOGIN_TIME": 3},
        "6": {"NAME": "last", "ALIVE": true, "HOST": "home", "LAST_LOGIN_TIME": 5},
        "7": {"NAME": "new", "ALIVE": true, "NEW_MARK": true},
        "8": {"ALIVE": true}}}})"));

    // A server without a name sorts before the named ones: a rule that called it equal to every name would leave the
    // sort without an order.
    std::vector<std::string> names;
    // Group b is chosen because its latest login, 5, beats group a, which has none. The server
    // marked new leads, then the one last played, although it states no level. The others with a
    // login go by level, so 30 stands before 2 despite the older login. Servers without a login
    // follow by name regardless of case, where a level of 40 gains ABD nothing. The dead one is
    // last even though it has a login.
    for (const auto& server : servers->getCurGroupInfoData()->m_servers) names.push_back(server.m_name);
    EXPECT_THAT(names, ElementsAre("new", "last", "high", "low", "", "abc", "ABD", "dead"));
    EXPECT_EQ(servers->getSelectedHost(), "home");
}

TEST_F(ModeState, TheGroupOfferedIsTheFirstWithTheLatestLogin) {
    auto* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    // {5, 3, 9} catches a search that gives up at the first smaller value, and {9, 3, 9} shows
    // that a tie goes to the earlier group. With no login or no group at all the index is 0.
    for (const auto& [logins, chosen] : std::vector<std::pair<std::vector<int>, int>>{
             {{0, 9}, 1}, {{4, 9}, 1}, {{5, 3, 9}, 2}, {{9, 3, 9}, 0}, {{0, 0}, 0}, {{}, 0}}) {
        Json::Value groups(Json::objectValue);
        for (std::size_t i = 0; i < logins.size(); ++i) {
            // The keys g0, g1 and g2 sort in the order they are made, so the index of a group
            // equals its place in the list of logins.
            Json::Value& server = groups[fmt::format("g{}", i)]["serverList"]["1"];
            server["LAST_LOGIN_TIME"] = logins[i];
            // A list that names no host would not replace one that an earlier test of the process left.
            server["HOST"] = "home";
        }
        servers->responseServerInfoData(groups);
        EXPECT_EQ(servers->getLastGroupIndex(), chosen) << testing::PrintToString(logins);
    }
}

TEST_F(ModeState, ASweepGivesEveryHeroThatGainedTheLargestGain) {
    loadRows(TemplateType::Character, R"([{"id": 1, "type": 1, "class": 1}, {"id": 2, "type": 1, "class": 2},
        {"id": 3, "type": 1, "class": 3}])");
    auto* owned = ItemDataManager::sharedItemDataManager();
    for (const int unitClass : {1, 2, 3}) {
        // Each hero starts with 100 experience, the figure the gains below are measured from.
        owned->createItemDataUnit(ItemCategory::Unit, unitClass, fmt::format("u{}", unitClass), unitClass, 4, 100, 0, 0,
                                  0, {});
    }
    auto* temple = TempleManager::sharedInstance();
    // The real gains are 120, 0 and 80. The last entry names class 9 with the id of a hero of
    // class 1; if it counted, its 9000 would be the largest gain.
    temple->setSweepResult(str2json(R"({"units": [{"class": 1, "unique_id": "u1", "level": 5, "exp": 220},
        {"class": 2, "unique_id": "u2", "level": 4, "exp": 100}, {"class": 3, "unique_id": "u3", "level": 4, "exp": 180},
        {"class": 9, "unique_id": "u1", "exp": 9000}],
        "sweep_plus_rewards": [[{"item": 7, "count": 2}, {"item": 8, "count": 1}], null]})"));
    const auto& result = temple->getSweepResultData();
    std::vector<int> gains;
    for (const int unitClass : {1, 2, 3}) gains.push_back(result.m_units[unitClass].m_gainedExp);
    // The third hero gained 80 but is given the largest gain, 120. The second did not move and
    // stays at 0.
    EXPECT_THAT(gains, ElementsAre(120, 0, 120));
    // The result keeps the experience from before the sweep, not the 180 of the reply.
    EXPECT_EQ(result.m_units[3].m_exp, 100);
    EXPECT_EQ(owned->getItemDataUnit(1, "u1")->m_level, 5);
    // The null group of rewards is left out, not kept as an empty one.
    ASSERT_EQ(result.m_plusRewards.size(), 1u);

    // The largest gain is taken among the heroes that moved, even when every one of them lost experience.
    temple->setSweepResult(str2json(R"({"units": [{"class": 1, "unique_id": "u1", "level": 5, "exp": 190},
        {"class": 2, "unique_id": "u2", "level": 4, "exp": 100}, {"class": 3, "unique_id": "u3", "level": 4, "exp": 40}]})"));
    gains.clear();
    for (const int unitClass : {1, 2, 3}) gains.push_back(temple->getSweepResultData().m_units[unitClass].m_gainedExp);
    // The first sweep left the heroes at 220, 100 and 180, so they change by -30, 0 and -140. Had
    // the unmoved hero been counted, the largest would be 0.
    EXPECT_THAT(gains, ElementsAre(-30, 0, -30));
}

TEST_F(ModeState, TheTreesWindowFollowsTheHourInUtcPlusNine) {
    loadRows(TemplateType::Tower, R"([{"id": 1, "type": 11, "class": 6, "kind": 0},
        {"id": 2, "type": 11, "class": 6, "kind": 1, "tier": 1, "reward_start_time": 6, "reward_last_time": 12},
        {"id": 3, "type": 11, "class": 6, "kind": 2, "tier": 1, "reward_start_time": 12, "reward_last_time": 18},
        {"id": 4, "type": 11, "class": 6, "kind": 3, "tier": 1, "reward_start_time": 18, "reward_last_time": 24}])");
    auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    rewards->init();
    rewards->setIntegratedRewardOpenInfo(IntegratedRewardType::IdunTree, true);
    // Puts the daily reset beyond the hours tried, so that update does not run into it.
    rewards->setResetTime(kNow + 48 * kHour);
    // A window includes its start and excludes its end: 12.0 already belongs to the second. At
    // 24.5 the hour has wrapped to half past midnight, where no window is open.
    for (const auto& [hour, window] : {std::pair{0.5, 0}, {6.0, 1}, {11.9, 1}, {12.0, 2}, {23.5, 3}, {24.5, 0}}) {
        player().setServerCurTime(kNow + hour * kHour);
        // The window is worked out in update and not when it is read, so the new clock needs this
        // call.
        rewards->update(0);
        EXPECT_EQ(rewards->getIdunTreeState(), window) << hour << " o'clock";
    }
}

TEST_F(ModeState, TheTreesBlessingRipensOnceTheThreeFruitsArePickedAndIsLostWithAMissedOne) {
    loadRows(TemplateType::Tower, R"([{"id": 1, "type": 11, "class": 6, "kind": 0},
        {"id": 2, "type": 11, "class": 6, "kind": 1, "tier": 1, "reward_start_time": 6, "reward_last_time": 12},
        {"id": 3, "type": 11, "class": 6, "kind": 2, "tier": 1, "reward_start_time": 12, "reward_last_time": 18},
        {"id": 4, "type": 11, "class": 6, "kind": 3, "tier": 1, "reward_start_time": 18, "reward_last_time": 24}])");
    auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    rewards->init();
    rewards->setIntegratedRewardOpenInfo(IntegratedRewardType::IdunTree, true);
    using State = IdunTreeState;
    struct Case {
        double hour;
        std::vector<int> picked;
        State midday;
        State blessing;
        bool waiting;
    };
    // Kinds 1 to 3 are the day's fruits and 0 is the blessing. At 13 o'clock with nothing picked,
    // the morning fruit is gone, so the blessing is missed, but the midday one can still be had
    // and something is waiting. With 1 and 3 picked at 19 o'clock the midday fruit was missed, and
    // nothing is left to wait for.
    for (const Case& given : std::vector<Case>{
             {7, {}, State::NotYet, State::NotYet, true},
             {13, {}, State::Available, State::Missed, true},
             {13, {1}, State::Available, State::NotYet, true},
             {19, {1, 2}, State::Received, State::NotYet, true},
             {19, {1, 2, 3}, State::Received, State::Available, true},
             {19, {1, 2, 3, 0}, State::Received, State::Received, false},
             {19, {1, 3}, State::Missed, State::Missed, false},
         }) {
        player().setServerCurTime(kNow + given.hour * kHour);
        Json::Value picked(Json::arrayValue);
        for (const int kind : given.picked) {
            Json::Value fruit;
            fruit["kind"] = kind;
            fruit["randitem_id"] = 7;
            picked.append(fruit);
        }
        // The clock is set first and no update follows: the states have to be right from the hour
        // and the picked list alone.
        rewards->setIdunTreeRewardState(picked);
        const auto trace = fmt::format("{} o'clock, {} picked", given.hour, given.picked.size());
        EXPECT_EQ(rewards->getIdunTreeRewardState(2)->m_state, given.midday) << trace;
        EXPECT_EQ(rewards->getIdunTreeRewardState(0)->m_state, given.blessing) << trace;
        EXPECT_EQ(rewards->IsIntergatedReward(IntegratedRewardType::IdunTree), given.waiting) << trace;
    }
}

TEST_F(ModeState, LevelGiftsWaitAsListedAndTheStallsFollowTheirReplies) {
    loadRows(TemplateType::Global, R"([{"id": 1, "type": 3001, "value": 10}])");
    loadRows(TemplateType::UserLevel, R"([{"id": 1, "type": 3, "reward_item_id": 5},
        {"id": 2, "type": 6, "reward_item_id": 5}, {"id": 3, "type": 8, "reward_item_id": 0}])");
    player().setLevel(4);
    auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    rewards->init();
    rewards->setResetTime(kNow + 48 * kHour);
    for (const IntegratedRewardType kind :
         {IntegratedRewardType::LevelUp, IntegratedRewardType::Diamond, IntegratedRewardType::RichKing}) {
        rewards->setIntegratedRewardOpenInfo(kind, true);
    }

    EXPECT_TRUE(rewards->isRewardLevel(6));
    // Level 8 has a row, but its reward item is 0, so it is no reward level.
    EXPECT_FALSE(rewards->isRewardLevel(8));
    rewards->setLevelUpRewardState(str2json(R"([{"level": 3}, {"level": 7}])"));
    using enum LevelUpRewardState;
    // The reply lists the gifts still to be fetched. Level 3 is behind the player, who is at 4,
    // and so waits. Level 7 has no row and is dropped, and level 6 appears from its row as not yet
    // reached.
    EXPECT_THAT(rewards->getLevelUpRewardState(), ElementsAre(std::pair{3, Waiting}, std::pair{6, NotReached}));
    EXPECT_TRUE(rewards->IsIntergatedReward(IntegratedRewardType::LevelUp));
    // An empty list means that nothing is left to fetch, so level 3 turns to received. The gift of
    // level 6 does not count as waiting before it is reached.
    rewards->setLevelUpRewardState(str2json("[]"));
    EXPECT_EQ(rewards->getLevelUpRewardState(3), Received);
    EXPECT_FALSE(rewards->IsIntergatedReward(IntegratedRewardType::LevelUp));

    // The jeweller has boxes waiting until the day's are opened; a closed stall waits for nothing.
    rewards->setDiamondRewardState(str2json("[]"));
    EXPECT_TRUE(rewards->IsIntergatedReward(IntegratedRewardType::Diamond));
    rewards->setDiamondRewardState(str2json(R"([{"item_count": 3}, {"item_count": 4}])"));
    EXPECT_EQ(rewards->getDiamondRewardTotal(), 7);
    EXPECT_FALSE(rewards->IsIntergatedReward(IntegratedRewardType::Diamond));
    rewards->setIntegratedRewardOpenInfo(IntegratedRewardType::Diamond, false);
    rewards->setDiamondRewardState(str2json("[]"));
    // The stall was closed before the empty reply came, so the reply was ignored and the 3 + 4
    // boxes still stand.
    EXPECT_EQ(rewards->getDiamondRewardTotal(), 7);

    // With no play left the rich king is used up, whatever his rest.
    rewards->setRichKingRemainCount(rewards->getRichKingMaxCount());
    // The state follows the count only when update runs; a step of 0 is enough.
    rewards->update(0);
    EXPECT_EQ(rewards->getRichKingState(), RichKingState::UsedUp);
    EXPECT_FALSE(rewards->IsIntergatedReward(IntegratedRewardType::RichKing));
}

TEST_F(ModeState, ASiegeLogIsSeenFromThePlayersSide) {
    // Has to come before the log, as the entries are told apart by comparing the attacker with
    // this id.
    NetworkManager::sharedNetworkManager()->saveUUID("me");
    auto* siege = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    siege->responseMultiBattleInfo(str2json(R"({"log_list": [
        {"reg_date": 1, "attacker_uuid": "me", "defender_name": "Bjorn", "changed_warfarepoint": -12},
        {"reg_date": 2, "attacker_uuid": "x", "attacker_name": "Sigrid", "changed_warfarepoint": -12, "replay_key": "k"}
    ]})"));
    const auto summary = [&](int index) {
        const auto& entry = *siege->getMultiBattleInfoData(index);
        return std::tuple(entry.m_name, entry.m_pointChange, entry.m_revengePossible, entry.m_replayPossible);
    };
    // The later entry comes first although the reply lists it second. The player was the defender,
    // so the other side's name is the attacker's and the change of -12 turns into +12. Revenge is
    // open only after being attacked, and a replay needs its key.
    EXPECT_EQ(summary(0), std::tuple("Sigrid", 12, true, true));
    EXPECT_EQ(summary(1), std::tuple("Bjorn", -12, false, false));
}

TEST_F(ModeState, ASiegeTierIsEarnedByRankPercentileOrPoints) {
    loadRows(TemplateType::Global,
             R"([{"id": 1, "type": 7023, "value": 2000}, {"id": 2, "type": 7022, "value": 1000}])");
    loadRows(TemplateType::Warfare, R"([
        {"id": 1, "type": 1, "class": 1, "kind": 1, "range_point_min": 1, "range_point_max": 200},
        {"id": 2, "type": 2, "class": 1, "kind": 2, "range_point_min": 0, "range_point_max": 50},
        {"id": 3, "type": 2, "class": 2, "kind": 3, "range_point_min": 0, "range_point_max": 1000}])");
    auto* siege = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    // 999 points earn row 3 by points even at rank 5. From 2000 points, rank 100 earns row 1, but
    // rank 101 falls to row 2 although the range of row 1 runs to 200, so that range is not the
    // only limit. Rank 600 of 1000 lies beyond the 50 percent of row 2, and 1500 points lie above
    // row 3, which leaves no row.
    for (const auto [score, rank, tier] : {std::array{2500, 100, 1}, {2500, 101, 2}, {999, 5, 3}, {1500, 600, 0}}) {
        const WarfareTemplate* row = siege->getWarfareTemplateIdByScore(score, rank, 1000);
        EXPECT_EQ(row ? row->id : 0, tier) << score << " points, rank " << rank;
    }

    siege->setMyWarfareTemplate(3);
    using enum TierGradeState;
    // Each step is compared with the tier before it, so the call also has to store the new one. A
    // different type is a change of tier; a different class within a type is a change of grade.
    for (const auto& [tier, change] : {std::pair{2, GradeUp}, {1, TierUp}, {2, TierDown}, {3, GradeDown}}) {
        siege->tierGradeEffectState(tier);
        EXPECT_EQ(siege->getTierGradeState(), change);
    }
}

TEST_F(ModeState, ThePlayersStandingIsKeptOnlyWithAKnownTier) {
    loadPackagedTables();
    // Goes in after the packaged tables so that the lookup below finds row 4 and finds no row 9.
    loadRows(TemplateType::Warfare, R"([{"id": 4, "type": 3, "class": 2}])");
    auto* siege = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    const auto tierText = [&] { return siege->createTierInfoLabel()->getText(); };

    siege->setMyMultiBattleInfoData(str2json(R"({"warfare_id": 4, "warfarepoint": 1200,
        "warfare_info": {"rank": 1, "total": 300, "play_count": 2, "reset_time": 1.9e12}})"));
    // The share counts the players ahead: rank 1 of 300 has none, hence 0.0 percent.
    EXPECT_EQ(tierText(), "1200 pts / 1st place (0.0%)");
    // The badge shows the plays left. The limit is read from the loaded globals, so a new value in
    // the tables does not break the test.
    EXPECT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::SiegePlays),
              TemplateManager::sharedTemplateManager()->globals().m_warfarePlayCount - 2);
    // The emblem, five places for marks, and the four marks of the second grade.
    EXPECT_EQ(siege->createTierIconSprite(1, 1, {10, 0})->getChildren().size(), 10u);

    siege->setMyRanking(31);
    // 30 players out of 300 are ahead, which makes 10.0 percent; 31 out of 300 would give 10.3.
    EXPECT_EQ(tierText(), "1200 pts / 31st place (10.0%)");
    siege->setMyRanking(1234);
    // 1233 out of 300 would be 411 percent, so the share is held at 100.
    EXPECT_EQ(tierText(), "1200 pts / 1,234th place (100.0%)") << "a rank below every player counted";

    siege->setMyMultiBattleInfoData(
        str2json(R"({"warfare_id": 9, "warfarepoint": 1200, "warfare_info": {"rank": 1}})"));
    // An unknown tier also takes away the standing from before, and both builders answer null
    // instead of drawing stale data.
    EXPECT_EQ(siege->createTierInfoLabel(), nullptr);
    EXPECT_EQ(siege->createTierIconSprite(1, 1, {}), nullptr);
}

TEST_F(ModeState, ChapterBossesListOpenOnesFirstAndEqualDamageSharesARank) {
    auto* bosses = BigBossManager::getInstance();
    const auto add = [&](const char* uuid, int hp, double hoursLeft, std::vector<JoinUserData> users = {}) {
        // The manager takes over ownership of the log entry.
        bosses->add(std::make_unique<BigbossLogData>(BigbossLogData{
            .m_bossUuid = uuid, .m_curHp = hp, .m_endTime = kNow + hoursLeft * kHour, .m_joinUsers = users}));
    };
    add("expired", 5, -1);
    add("defeated", 0, 9);
    add("soon", 5, 1);
    // The users are given out of order, so their rank has to come from the damage and not from
    // their place in the list.
    add("late", 5, 2, {{"d", "", 100}, {"b", "", 300}, {"a", "", 500}, {"c", "", 300}});
    bosses->SortBossList();

    std::vector<std::string> order;
    for (int i = 0; i < bosses->getBossLogCount(); ++i) order.push_back(bosses->getBossLogData(i)->m_bossUuid);
    // Among the open bosses the one with more time left comes first. The defeated one has nine
    // hours left but no health, and still stands before the one whose time is over.
    EXPECT_THAT(order, ElementsAre("late", "soon", "defeated", "expired"));
    // b and c share rank 2 with 300 damage, so d is fourth and rank 3 is not given. A user who did
    // not take part gets -1.
    for (const auto& [user, rank] : {std::pair{"a", 1}, {"b", 2}, {"c", 2}, {"d", 4}, {"stranger", -1}}) {
        EXPECT_EQ(bosses->getBossLogData(0)->getRanking(user), rank);
    }
}

TEST_F(ModeState, ADayBossIsDeadUntilItsRespawnTime) {
    loadRows(TemplateType::Character, R"([{"id": 110000001, "hp": 1000}])");
    loadRows(TemplateType::DayBoss, R"([{"id": 1, "type": 3, "boss_id": 110000001},
        {"id": 2, "type": 3, "boss_id": 110000001}, {"id": 3, "type": 3, "boss_unlock_stage": 1}, {"id": 4, "type": 4}])");
    player().setMaxStage(1);
    auto* bosses = DayBossDataManager::getInstance();
    // The reply says week 3, so only rows of type 3 are taken. Boss 4 is of type 4 and stays out
    // although the reply lists it.
    bosses->responseDayBossList(str2json(R"({"data": {"current_week": 3, "day_boss_list": [
        {"boss_id": 1, "damage": 300}, {"boss_id": 2, "damage": 1, "respawn_time": 2e12}, {"boss_id": 4}]}})"));
    ASSERT_EQ(bosses->getDayBossDataCount(), 3);
    // One point of damage did not kill it; the respawn time, which lies ahead of the clock, makes
    // it count as dead.
    EXPECT_EQ(bosses->getDayBossData(1)->getState(), DayBossState::Dead);
    // The unlock stage equals the highest stage of the player, and the boss is still locked.
    EXPECT_EQ(bosses->getDayBossData(2)->getState(), DayBossState::Locked);

    DayBossData& hurt = *bosses->getDayBossData(0);
    // The reply tells the damage done, so the health is 1000 - 300.
    EXPECT_EQ(hurt.getCurHp(), 700);
    hurt.setData(700, 1200, kNow + kHour, kNow);
    // 700 less 1200 would fall below zero, and the health stops at 0.
    EXPECT_EQ(std::pair(hurt.getStartHp(), hurt.getCurHp()), std::pair(700, 0));
}

TEST_F(ModeState, TempleMarksKeepTheirFloorsAndTheLastClassHasFloors) {
    loadRows(TemplateType::Stage, R"([{"id": 10, "type": 3, "class": 1, "kind": 1},
        {"id": 20, "type": 3, "class": 3, "kind": 1}, {"id": 21, "type": 3, "class": 3}, {"id": 22, "type": 3, "class": 3}])");
    auto* temple = TempleManager::sharedInstance();
    // Floor 2 is null but has to keep its place. If it were skipped, the mark of floor 3 would
    // move down to 2.
    temple->setVecTempleStageInfo(
        str2json(R"({"sanctuary_info": {"3": {"1": {"star": 1}, "2": null, "3": {"star": 1, "play_count": 2}}}})"));
    temple->setCurrentStageIDByClass(3);
    EXPECT_EQ(temple->getMaxFloorOnStage(), 3);
    // The first floor without a star is the one to play.
    EXPECT_EQ(temple->getCurFloor(), 2);
    EXPECT_EQ(temple->getPlayCount(3, 3), 2);
    // The game data says nothing of class 1, which therefore starts at its first floor.
    EXPECT_EQ(temple->getMyFloorByClass(1), 1);

    // A floor that the game data left out takes no mark until the next game data names it.
    temple->setTempleClearInfoOnStage(1);
    EXPECT_EQ(temple->getMyFloorOnStage(), 2);
    // The same data with floor 2 named, so the star set next has somewhere to go.
    temple->setVecTempleStageInfo(str2json(
        R"({"sanctuary_info": {"3": {"1": {"star": 1}, "2": {"star": 0}, "3": {"star": 1, "play_count": 2}}}})"));
    temple->setTempleClearInfoOnStage(1);
    temple->setCurFloor(temple->getMyFloorOnStage());
    // All three floors now have a star. The floor stays at the last one and does not run on to a
    // fourth.
    EXPECT_EQ(temple->getCurFloor(), 3);

    // Clears the plays of the day, so the 2 read for floor 3 has to be gone.
    temple->resetTemplePlayInfo();
    EXPECT_EQ(temple->getPlayCount(3, 3), 0);
}

TEST_F(ModeState, ATemplesRechargeAddsItsScalingRowToItsPriceAndCountsPlaysLeftOnTheFloor) {
    loadRows(TemplateType::Constant, R"([{"id": 7, "lv1": 0, "lv2": 20.9, "lv3": 45}])");
    loadRows(TemplateType::Stage, R"([{"id": 10, "type": 3, "class": 1, "kind": 1, "play_count": 3,
        "recharge_dia": 50, "recharge_dia_cid": 7}, {"id": 11, "type": 3, "class": 1, "kind": 2, "play_count": 3,
        "recharge_dia": 50, "recharge_dia_cid": 99}])");
    auto* temple = TempleManager::sharedInstance();
    temple->setCurrentStageIDByClass(1);
    temple->setCurFloor(1);
    // The column is the number of recharges made plus one: none made adds lv1 = 0. One made adds
    // 20.9, and 70.9 is cut to 70, not rounded to 71.
    for (const auto& [done, price] : {std::pair{0, 50}, {1, 70}, {2, 95}}) {
        temple->setRechargeCount(1, 1, done);
        EXPECT_EQ(temple->getRechargePriceCurFloor(), price) << done << " recharges made";
    }
    temple->setPlayCount(1, 1, 2);
    // The row allows 3 plays and 2 were made.
    EXPECT_EQ(temple->getPlaysLeftCurFloor(), 1);

    temple->setCurFloor(2);  // Its scaling row is missing, so it has no price.
    // No value at all instead of 50 or 0, so that a caller cannot offer the recharge at a wrong
    // price.
    EXPECT_EQ(temple->getRechargePriceCurFloor(), std::nullopt);
    EXPECT_EQ(temple->getPlaysLeftCurFloor(), 3);
}

TEST_F(ModeState, AGuildBuffOfManyWeeksIsStillRunning) {
    loadRows(TemplateType::Buff, R"([{"id": 7, "type": 4}, {"id": 8, "type": 4}, {"id": 9, "type": 1}])");
    Json::Value info;
    // 30 days are 2,592,000,000 ms, more than a signed 32-bit number holds. Time left that was
    // squeezed into one would turn negative and the buff would look ended.
    info["guild_buff"]["7"] = kNow + 30 * 24 * kHour;
    info["guild_buff"]["8"] = kNow - 1;
    info["guild_buff"]["9"] = kNow + kHour;
    const GuildData guild = GuildData::fromJson(info);
    EXPECT_TRUE(guild.hasActiveBuff(7));
    // Buff 8 ended a millisecond ago. Buff 9 still runs but its row has type 1, so it is not
    // counted as a guild buff.
    EXPECT_EQ(guild.getActiveBuffCount(), 1);
}

TEST_F(ModeState, ANewGuildMasterIsAnnouncedOnlyWithinTwoWeeksOfTheChange) {
    auto* guilds = GuildDataManager::sharedGuildDataManager();
    // The new master is given by id only, so the member has to be known for the name to be found.
    guilds->addGuildMemberData({.m_uuid = "m", .m_name = "Astrid"});
    const auto changedDaysAgo = [&](double days) {
        // The check lowers this flag when it is done, so it has to be raised again for each call.
        guilds->setCheckMyGuildInfo(true);
        Json::Value data;
        data["guild_info"]["guild_master"] = "m";
        data["guild_info"]["change_guild_master_time"] = kNow - days * 24 * kHour;
        guilds->checkChangeGuildMaster(data);
        // A message box that was asked for holds the request slot, so a later request is dropped.
        auto* popups = PopupManager::sharedPopupManager();
        popups->showPopup(PopupType::Guild);
        const bool announced = !popups->isRequestedPopup(PopupType::Guild);
        // Empties the request slot, or the next call would take this request for an announcement.
        popups->releaseAllPopup();
        return announced;
    };
    EXPECT_FALSE(changedDaysAgo(15));
    // A change that is too old for an announcement is still remembered.
    EXPECT_EQ(player().getChangeGuildMasterTime(), kNow - 15 * 24 * kHour);
    EXPECT_FALSE(guilds->isCheckMyGuildInfo());
    // Age goes by whole days: 14.5 counts as 14 and is within two weeks.
    EXPECT_TRUE(changedDaysAgo(14.5));
    // The time is the same as the one just stored, so the change is not news any more.
    EXPECT_FALSE(changedDaysAgo(14.5));
}

TEST_F(ModeState, APortraitIsMaskedInTheSizeOfItsStyleAndNeedsTheRowOfItsLevel) {
    loadPackagedTables();
    using Portraits = ProfileImageDataManager;
    auto* portraits = Portraits::sharedProfileImageDataManager();
    portraits->init();

    // The call with a style and a level builds a portrait; the one that takes a node finds the
    // picture inside a finished portrait.
    const engine::Node* own = portraits->getMaskedProfileSprite(EProfileType::SmallOwn, 1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getChildren().size(), 3u);  // Background, picture and the badge that says it is the player's.
    ASSERT_TRUE(Portraits::getMaskedProfileSprite(own));
    EXPECT_FLOAT_EQ(Portraits::getMaskedProfileSprite(own)->getScale(), 0.51f);
    EXPECT_FLOAT_EQ(
        Portraits::getMaskedProfileSprite(portraits->getMaskedProfileSprite(EProfileType::Large, 1))->getScale(),
        0.72f);

    const engine::Node* bare = portraits->getMaskedProfileSprite(EProfileType::Bare, 1);
    ASSERT_TRUE(Portraits::getProfileBackground(bare));
    // The background is there but has no width, so code that looks for it in a bare portrait still
    // gets a node.
    EXPECT_EQ(Portraits::getProfileBackground(bare)->getContentSize().width, 0);

    // Level 0 has no row, so no portrait is built and the caller has to expect null.
    EXPECT_FALSE(portraits->getMaskedProfileSprite(EProfileType::Small, 0));
    EXPECT_FALSE(portraits->getProfileImage(0));
    EXPECT_FLOAT_EQ(portraits->getProfileImage(1)->getScale(), 0.85f);
    // Both finders pass null through, so the result of a failed build can be handed on to them
    // unchecked.
    EXPECT_FALSE(Portraits::getProfileBackground(nullptr));
    EXPECT_FALSE(Portraits::getMaskedProfileSprite(nullptr));
}

TEST_F(ModeState, ChatDropsRepeatedTalkAndKeepsFiftyLines) {
    auto* chat = ChatManager::sharedChatManager();
    for (const EChatStyle style : {EChatStyle::Acquisition1, EChatStyle::Talk, EChatStyle::Talk}) {
        chat->AddNewChat(EChatType::All, ChatSet{.m_senderUuid = "a", .m_style = style, .m_time = 1});
    }
    // The second talk line repeats the sender, style and time of the one before it and is dropped.
    // The acquisition line differs in style and stays.
    EXPECT_EQ(chat->getChatList(EChatType::All).size(), 2u);
    for (int time = 2; time <= 51; ++time) chat->AddNewChat(EChatType::All, ChatSet{.m_time = 1.0 * time});
    // Fifty more lines make 52, so the two oldest, both of time 1, give way and the front is the
    // line of time 2.
    EXPECT_EQ(chat->getChatList(EChatType::All).front().m_time, 2);

    // Without an interval there is no next time to work out, so no schedule comes back.
    EXPECT_FALSE(ScheduleNoticeSet::fromJson(str2json(R"({"start_time": 100})"), 1000));
    // From 100 in steps of 400 the times are 500, 900 and 1300. The last is the first one after
    // 1000.
    EXPECT_EQ(ScheduleNoticeSet::fromJson(str2json(R"({"start_time": 100, "notice_inverval": 400})"), 1000)->m_nextTime,
              1300);
}

TEST_F(ModeState, ARepeatingNoticeKeepsItsFirstScheduleAndStopsWhenTheServerDropsIt) {
    auto* chat = ChatManager::sharedChatManager();
    // The list is shared by the process, and lines from another test would upset the counts.
    chat->ClearList(EChatType::All);
    chat->AddNoticeSchedule(
        {.m_id = 4, .m_senderName = "Odin", .m_text = "first", .m_nextTime = kNow - 1, .m_interval = kHour});
    // Has the id of the notice above, so it is ignored, text included.
    chat->AddNoticeSchedule({.m_id = 4, .m_text = "second", .m_nextTime = kNow - 1, .m_interval = kHour});
    chat->NoticeUpdate(0);
    chat->NoticeUpdate(0);  // Due again only an interval later.
    std::vector<ChatSet> lines = chat->getChatList(EChatType::All);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().m_text, "first");
    EXPECT_EQ(lines.front().m_senderName, "Odin");
    EXPECT_EQ(lines.front().m_style, EChatStyle::RepeatingNotice);
    EXPECT_EQ(lines.front().m_serial, 4);
    EXPECT_GE(lines.front().m_time, kNow);

    // The next time is one interval after kNow - 1, so it has just passed.
    player().setServerCurTime(kNow + kHour);
    chat->NoticeUpdate(0);
    EXPECT_EQ(chat->getChatList(EChatType::All).size(), 2u);
    // Takes the ids that the server still runs. None are named, so notice 4 is removed and stays
    // silent three hours on.
    chat->ProcessNoticeEnd({});
    player().setServerCurTime(kNow + 3 * kHour);
    chat->NoticeUpdate(0);
    EXPECT_EQ(chat->getChatList(EChatType::All).size(), 2u);
}

// Nine minutes away from a notice of every minute: one line on the return, and the next a minute after its own beat.
TEST_F(ModeState, ARepeatingNoticeMissedWhileAwayComesOnceOnTheReturn) {
    constexpr double kMinute = 60'000;
    auto* chat = ChatManager::sharedChatManager();
    chat->ClearList(EChatType::All);
    chat->AddNoticeSchedule({.m_id = 7, .m_text = "to arms", .m_nextTime = kNow, .m_interval = kMinute});
    // The beats of minutes 0 to 8 have all passed, nine in number, and the next is one second
    // away.
    player().setServerCurTime(kNow + 9 * kMinute - 1000);
    // Twelve updates would be enough to deliver all nine, one at a time, if the missed ones were
    // queued.
    for (int frame = 0; frame < 12; ++frame) chat->NoticeUpdate(0);
    EXPECT_EQ(chat->getChatList(EChatType::All).size(), 1u);

    // One second past the ninth minute. Counted from the return, the next line would not be due
    // for another 58 seconds.
    player().setServerCurTime(kNow + 9 * kMinute + 1000);
    chat->NoticeUpdate(0);
    EXPECT_EQ(chat->getChatList(EChatType::All).size(), 2u) << "due on its own beat, nine minutes after the first";
    chat->NoticeUpdate(0);
    EXPECT_EQ(chat->getChatList(EChatType::All).size(), 2u);
}

TEST_F(ModeState, AGuideMustFitTheBattleAndOneThatDoesNotRepeatShowsOnce) {
    // The draw that the guide of a chance will meet.
    int seed = 0;
    int draw = 0;
    // Looks for a seed whose first draw is at least 2, so that the rate one below it, used for
    // guide 5, is still at least 1.
    while (draw < 2) {
        Util::setRandomSeed(++seed);
        draw = Util::getRandom(100);
    }
    // Guides give their stage as 700, which leads to this global row and its value, stage 12.
    loadRows(TemplateType::Global, R"([{"id": 1, "type": 3001, "value": 50}, {"id": 700, "type": 700, "value": 12}])");
    loadRows(TemplateType::Guide, fmt::format(R"([
        {{"id": 1, "type": 100, "class": 7, "kind": 2, "loop": 1, "stage": 700}},
        {{"id": 2, "type": 101, "class": 8, "kind": 2, "loop": 0, "stage": 700, "end_lv": 5}},
        {{"id": 3, "type": 100, "class": 7, "kind": 2, "loop": 1, "stage": 700}},
        {{"id": 4, "type": 100, "class": 7, "kind": 3, "stage": 700, "rate": {}}},
        {{"id": 5, "type": 100, "class": 7, "kind": 4, "stage": 700, "rate": {}}}])",
                                              draw, draw - 1));
    auto* guides = GuideDataManager::sharedGuideDataManager();
    guides->init();
    player().setLevel(4);
    // getGuide also records that the guide was shown, so the order of the calls below matters.
    const auto shown = [&](bool won, int stage, int kind) {
        const GuideData* guide = guides->getGuide(won, player().getLevel(), stage, kind);
        return guide ? guide->m_template->id : 0;
    };

    // Stage 13 is the wrong stage, and on stage 12 no guide has kind 1.
    EXPECT_EQ(shown(true, 13, 2), 0);
    EXPECT_EQ(shown(true, 12, 1), 0);
    EXPECT_EQ(shown(true, 12, 2), 1);
    EXPECT_EQ(player().getGuideSatateByID(3), GuideData::kShown);  // Every guide of its class counts as shown.
    // Guides 1 and 3 have loop 1 and share a class. Showing one uses up both, so a loop of 1 means
    // once only.
    EXPECT_EQ(shown(true, 12, 2), 0);
    EXPECT_EQ(shown(false, 12, 2), 0);  // Below its level.
    // end_lv works as the lowest level: 4 was refused and 5 is accepted.
    player().setLevel(5);
    EXPECT_EQ(shown(false, 12, 2), 2);
    // Guide 2 has loop 0 and may come again.
    EXPECT_EQ(shown(false, 12, 2), 2);

    Util::setRandomSeed(seed);
    // The draw equals the rate of guide 4, which is enough. Its class is already marked as shown,
    // but without a loop value that does not stop it.
    EXPECT_EQ(shown(true, 12, 3), 4);
    // The last call used up the draw, so the seed is set again to meet the same number. With a
    // rate one lower, guide 5 is refused.
    Util::setRandomSeed(seed);
    EXPECT_EQ(shown(true, 12, 4), 0);
}

TEST_F(ModeState, ARecipeWantsAllItsMaterialsAndTheForgeListsTiersThreeToSix) {
    loadRows(TemplateType::Manufacture, R"([
        {"id": 1, "type": 1, "tier": 3, "material_item01_id": 50, "material_item01_count": 2},
        {"id": 2, "type": 2, "tier": 3, "material_item01_id": 50, "material_item01_count": 3},
        {"id": 3, "type": 1, "tier": 7, "material_item01_id": 50, "material_item01_count": 1},
        {"id": 4, "type": 1, "tier": 2}])");
    auto material = std::make_shared<ItemDataItem>();
    material->m_uniqueId = "ore";
    material->m_category = ItemCategory::Consumable;
    material->m_templateId = 50;
    // Two pieces cover recipe 1, which wants two, but not recipe 2, which wants three.
    material->m_itemCount = 2;
    ASSERT_TRUE(ItemDataManager::sharedItemDataManager()->addItemData(material));

    auto* forge = ManufactureManager::sharedManufactureManager();
    forge->init();
    // The two recipes of this tier share one line, while tier 7 lies outside the list and has
    // none.
    EXPECT_EQ(forge->getScrollViewLineCount(3), 1);
    EXPECT_EQ(forge->getScrollViewLineCount(7), 0);
    EXPECT_EQ(forge->getManufactureTemplatesByTier(3).size(), 2u);
    EXPECT_EQ(forge->getManufactureTemplatesByTier(7).size(), 4u);  // Any other tier answers every recipe.
    // Recipe 4 names no material, so nothing can be lacking. Recipe 99 does not exist and is
    // refused.
    for (const auto& [recipe, enough] : {std::pair{1, true}, {2, false}, {3, true}, {4, true}, {99, false}}) {
        EXPECT_EQ(forge->isEnoughManufactureMaterial(recipe), enough) << recipe;
    }
    EXPECT_EQ(forge->getCountPossibleManufactureByTier(3), 1);
    // Recipe 4 could be made, but tier 2 is outside the list and counts as 0.
    EXPECT_EQ(forge->getCountPossibleManufactureByTier(2), 0);
    // Recipes 1, 3 and 4, whatever their tier. Each is tested against the full stock, so the count
    // does not promise that they can be made one after the other.
    EXPECT_EQ(forge->getCountPossibleManufactureByAllTier(), 3);

    EXPECT_TRUE(
        forge->isGetMaterialInRewards(str2json(R"({"rewards": [{"type": 8, "class": 4}, {"type": 8, "class": 5}]})")));
    // Type 5 is no material even with a class found in the list above. A null reply is simply a
    // no.
    EXPECT_FALSE(forge->isGetMaterialInRewards(str2json(R"({"rewards": [{"type": 5, "class": 5}]})")));
    EXPECT_FALSE(forge->isGetMaterialInRewards(Json::Value()));
}

TEST_F(ModeState, AnEventThatHasEndedOrHasNoRowGivesNothing) {
    loadRows(TemplateType::EventType, R"([{"id": 1, "type": 1, "hot_visible": 1}, {"id": 2, "type": 2}])");
    auto* events = EventManager::sharedEventManager();
    events->setEventInfo(str2json(R"({"1": {"edate": 2e12, "items": {"5": 15}},
        "2": {"edate": 1, "items": {"5": 30}}, "5": {"edate": 2e12, "bonus_rate": 50}})"));
    // Event 1 ends after the current time, so its rate applies. Event 2 ended long ago and gives
    // no bonus, and event 5 still runs but has no row, so its gold bonus is ignored as well.
    EXPECT_EQ(events->getShopDiscountRate(5), 15);
    EXPECT_EQ(events->getCountBonusRechargeDiamond(5), 0);
    EXPECT_EQ(events->getRateBonusGold(), 0);
    EXPECT_EQ(events->getHottimeEventCount(), 1);
}

TEST_F(ModeState, AchievementsStartUncountedAndLockedUntilTheirRequirementIsMet) {
    loadRows(TemplateType::Global, R"([{"id": 1, "type": 6001, "value": 1}, {"id": 900, "type": 900, "value": 50}])");
    // require_user_level leads to the global row 900 and its value, level 50.
    loadRows(TemplateType::Achievement, R"([{"id": 10, "group_id": 0, "grade": 0, "count": 0},
        {"id": 11, "group_id": 1, "grade": 0, "count": 5, "require_user_level": 900}])");
    auto* missions = AchievementManager::sharedAchievementManager();
    missions->InitMissionList();

    EXPECT_EQ(missions->GetMissionState(EMissionType::Achievement, 10), EMissionState::InProgress);
    EXPECT_EQ(missions->GetMissionState(EMissionType::Achievement, 11), EMissionState::Locked);
    // The locked achievement is left out of the list, although its state can be asked for by id.
    const std::vector<MissionSet> shown = missions->getMissionVector(EMissionType::Achievement);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().m_id, 10);
    // The goal is 0, so progress must not be worked out as 0 divided by 0.
    EXPECT_EQ(shown.front().m_progress, 0);
}

TEST_F(ModeState, FriendsAreTheIdsOfTheGameDataOnceEach) {
    auto* friends = FriendManager::sharedFriendManager();
    // The null and the number are passed over and the second "a" is ignored, which leaves a and b.
    friends->init(str2json(R"({"friends": ["a", null, 7, "b", "a"]})"));
    EXPECT_EQ(friends->getFriendCount(), 2);
    EXPECT_TRUE(friends->isMyFriend("b"));
    // Would be true if the null had been stored as empty text.
    EXPECT_FALSE(friends->isMyFriend(""));
    friends->addFriend("b");
    friends->deleteFriend("nobody");
    // Adding a friend twice and deleting a stranger both leave the count as it was.
    EXPECT_EQ(friends->getFriendCount(), 2);
    // Data without the field empties the list, so friends of an earlier login do not stay.
    friends->init(str2json(R"({})"));
    EXPECT_EQ(friends->getFriendCount(), 0);
}

TEST_F(ModeState, MissionsShowReadyFirstAndAdventureGoalsFollowOneAnother) {
    auto* missions = AchievementManager::sharedAchievementManager();
    using enum EMissionState;
    int id = 0;
    for (const auto& [state, progress] :
         {std::pair{Rewarded, 1.0f}, {InProgress, 0.5f}, {Locked, 0}, {InProgress, 0.9f}, {Ready, 1}}) {
        ++id;
        missions->AddMissionSet(EMissionType::Daily,
                                {.m_id = id, .m_group = id, .m_progress = progress, .m_state = state});
    }
    std::vector<int> order;
    for (const MissionSet& entry : missions->getMissionVector(EMissionType::Daily)) order.push_back(entry.m_id);
    // Ready leads, then the missions in progress with the furthest first, 0.9 before 0.5. The
    // rewarded one closes the list, and the locked one is not shown.
    EXPECT_THAT(order, ElementsAre(5, 4, 2, 1));

    loadRows(TemplateType::Adventure, R"([{"id": 1, "grade": 1, "clear_type": 3}, {"id": 2, "grade": 0}])");
    auto* adventure = AdventureDataManager::sharedAdventureDataManager();
    // The goals of these rows, as a login would set them up, whatever an earlier test of the process left.
    adventure->init();
    // Goals are addressed by grade, not by row: grade 0 is the second row. With it cleared and
    // rewarded, the next goal becomes the current one.
    adventure->updateAdventureDataInfo(0, 1, true, true);
    adventure->updateAdventureDataInfo(1, 0, false, false);
    EXPECT_EQ(adventure->getCurAdventureIndex(), 1);
    // Cleared but not yet rewarded: the goal counts as reached, but the whole is finished only
    // once its reward is taken.
    adventure->updateAdventureDataInfo(1, 1, true, false);
    EXPECT_TRUE(adventure->getCurAdventureState(3));
    EXPECT_FALSE(adventure->isFinishReward());
    adventure->updateAdventureDataInfo(1, 1, true, true);
    EXPECT_TRUE(adventure->isFinishReward());
}

}  // namespace
