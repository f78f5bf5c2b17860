/*
 * Plays sieges through the server's commands and checks the replies together with the siege record
 * kept for an account. A siege has a fixed order: a match names an opponent, a start with that
 * opponent's uuid hands out a play key, and a result spends the key and moves points on both
 * sides. Commands speak for the account that logged in last, so tests with two sides switch by
 * calling logIn again; without arguments it returns to Astrid. Some tests write the stored record
 * directly, and limits of day and season are reached through m_now.
 */
#include "server/families/Siege.h"
#include "server/model/Inventory.h"
#include "server/model/Seasons.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// The tower ids are those of level 1. Each level has an id of its own, so kArrowTower + 1 is the
// arrow tower at level 2 and kArrowTower + 4 is its last level.
constexpr int kArrowTower = 131202001;
constexpr int kCannonTower = 131201001;
constexpr int kCastle = 131203001;
constexpr int kWarrior = 110101011;
// Another template than kWarrior, yet it counts as the same kind of hero when the server looks for
// doubles among the defenders.
constexpr int kSecondWarrior = 110101012;
constexpr int kArcher = 110103011;
constexpr int kWizard = 110105011;
constexpr int kWarlord = 110107011;
// Has to equal the server's own limit: the test that uses up the day writes this count and expects
// the next match to be refused.
constexpr int kPlaysPerDay = 10;

// Holds an integer, a whole number written as a real and a long fraction. JsonCpp compares types
// before values, so a replay whose 12.0 came back as the integer 12 would no longer equal this
// one.
const Json::Value kReplay =
    parseJson(R"({"random_seed": 7, "event_data": [{"update_count": 12.0, "float_value": 301.123456789}]})");

struct SiegeTest : ServerTest {
    SiegeTest() { logIn(); }

    // Sets the deck of one tower and leaves the others out of the request. The whole reply is
    // returned, so that a caller can read either its error or its data.
    Json::Value defend(int towerId, const std::vector<std::string>& units) {
        Json::Value ids = array();
        for (const std::string& unit : units) ids.append(unit);
        return send(Command::WarfareSetDefenseUnits,
                    object({{"defense_data", array({object({{"tower_id", towerId}, {"level", 1}, {"units", ids}})})}}));
    }
    // Asks the server afresh on each call, so it shows what was stored and not what a reply
    // claimed. A tower that is not listed gives null, and the units of null are not equal to an
    // empty array, so a check for an empty deck cannot pass on a missing tower.
    Json::Value towerOf(int towerId) {
        const Json::Value decks = send(Command::WarfareGetDecksInfo)["data"]["defense_unit_data"];
        for (const Json::Value& tower : decks) {
            if (tower["tower_id"].asInt() == towerId) return tower;
        }
        return Json::nullValue;
    }
    /// Matches, starts and reports one siege; answers the result's reply.
    Json::Value besiege(bool win) {
        // The start accepts only the opponent of the latest match, so the uuid has to come from
        // this reply.
        const Json::Value opponent = send(Command::WarfareMatch)["data"];
        const Json::Value started =
            send(Command::WarfareStart, object({{"enemy_uuid", opponent["uuid"]}, {"deck_number", 1}}))["data"];
        // The result has to carry the key that the start just gave out. Each call of this helper
        // therefore uses up one of the day's plays, whether it is won or lost.
        return send(Command::WarfareResult, object({{"play_key", started["play_key"]},
                                                    {"enemy_uuid", opponent["uuid"]},
                                                    {"is_win", win},
                                                    {"client_version", "1.1.122"},
                                                    {"replay", kReplay}}));
    }
    // Reads the stored score of an account by name, so it also works for one that is not logged
    // in. The name must exist, because the pointer found is dereferenced unchecked.
    int scoreOf(const std::string& name) {
        int score = 0;
        m_service->edit([&](World& world) { score = siegeOf(*world.findAccountByName(name))["score"].asInt(); });
        return score;
    }
};

TEST_F(SiegeTest, ANewBaseHasTwoEmptyTowersAndACastle) {
    const Json::Value decks = send(Command::WarfareGetDecksInfo)["data"];
    ASSERT_EQ(decks["defense_unit_data"].size(), 3u);
    // The castle is listed like a tower and starts without defenders too.
    for (const int tower : {kArrowTower, kCannonTower, kCastle}) EXPECT_EQ(towerOf(tower)["units"], array());
    EXPECT_EQ(decks["play_count"].asInt(), 0);
    // Plays are counted by the calendar day, so the reset falls on the next start of a day and not
    // 24 hours after the first play.
    EXPECT_EQ(decks["reset_time"].asInt64(), startOfNextDay(m_now));
    EXPECT_EQ(decks["badge_count"].asInt(), 0);
}

TEST_F(SiegeTest, ADefenceDeckIsKeptInOrderAndCheckedAcrossAllTowers) {
    const std::string warrior = give(kWarrior);
    const std::string archer = give(kArcher);
    // The archer is named first although it was given second, so the next check would notice a
    // deck sorted by age or by template.
    ASSERT_EQ(errorOf(defend(kArrowTower, {archer, warrior})), Error::None);
    EXPECT_EQ(towerOf(kArrowTower)["units"], array({archer, warrior}));

    const std::string secondWarrior = give(kSecondWarrior);
    struct Case {
        int tower;
        std::vector<std::string> units;
        Error expected;
    };
    // The cases share one state: the first two are refused only because the archer and the warrior
    // still stand in the arrow tower, so a refusal must not alter what is stored. The last case
    // names a single unit twice within one deck.
    const Case cases[] = {
        {kCannonTower, {secondWarrior}, Error::NotAllowed},  // a warrior already stands in the arrow tower
        {kCannonTower, {archer}, Error::NotAllowed},         // one unit in two towers
        {kCannonTower, {"someone else's"}, Error::NotFound},
        {kCannonTower + 1, {}, Error::NotFound},  // a level that was never built
        {kArrowTower, {secondWarrior, secondWarrior}, Error::NotAllowed},
    };
    for (const Case& refused : cases) EXPECT_EQ(errorOf(defend(refused.tower, refused.units)), refused.expected);
    // After all the refusals the first deck must stand unchanged, and nothing may have slipped
    // into the cannon tower.
    EXPECT_EQ(towerOf(kArrowTower)["units"], array({archer, warrior}));
    EXPECT_EQ(towerOf(kCannonTower)["units"], array());
}

TEST_F(SiegeTest, ATowerHoldsNoMoreThanItsCapacity) {
    // Level 1 holds 12; a warlord costs 4, a wizard 3, an archer 2 and a warrior 1.
    const std::vector<std::string> units{give(kWarlord), give(kWizard), give(kArcher), give(kWarrior)};
    // The four cost 4 + 3 + 2 + 1 = 10, which fits into 12. With the golem's 3 the sum is 13, one
    // too many.
    EXPECT_EQ(errorOf(defend(kArrowTower, units)), Error::None);
    std::vector<std::string> tooMany = units;
    tooMany.push_back(give(110106011));  // a golem: 3 more
    EXPECT_EQ(errorOf(defend(kArrowTower, tooMany)), Error::LimitReached);
}

TEST_F(SiegeTest, AnUpgradeNeedsTheLevelAndTheGoldAndKeepsTheDefenders) {
    const std::string archer = give(kArcher);
    defend(kArrowTower, {archer});
    const Json::Value tower = object({{"tower_id", kArrowTower}});

    // Gold is ample here, so that only the account level can be the reason for the refusal. Level
    // 4 is one short of the level 5 that passes below.
    setAmount(Resource::Gold, 5000);
    withAccount([](World&, Account& account) { account.level = 4; });
    EXPECT_EQ(errorOf(send(Command::WarfareTowerUpgrade, tower)), Error::NotAllowed);
    withAccount([](World&, Account& account) { account.level = 5; });
    // One gold short of the price of 2000, with the level now high enough.
    setAmount(Resource::Gold, 1999);
    EXPECT_EQ(errorOf(send(Command::WarfareTowerUpgrade, tower)), Error::CannotAfford);

    // 2500 - 2000 leaves 500, which also shows that the two refused attempts took no gold.
    setAmount(Resource::Gold, 2500);
    const Json::Value upgraded = send(Command::WarfareTowerUpgrade, tower)["data"];
    EXPECT_EQ(amountOf(Resource::Gold), 500);
    EXPECT_FALSE(upgraded["resources"].empty());
    ASSERT_EQ(upgraded["defense_unit_data"].size(), 2u);
    // An upgrade replaces the tower's id with the next one and carries the defenders over to it.
    EXPECT_EQ(towerOf(kArrowTower + 1)["level"].asInt(), 2);
    EXPECT_EQ(towerOf(kArrowTower + 1)["units"], array({archer}));
    // The old id is gone from the base, so a repeated request finds no tower and cannot buy a
    // second level by accident.
    EXPECT_EQ(errorOf(send(Command::WarfareTowerUpgrade, tower)), Error::NotFound);
}

TEST_F(SiegeTest, TheLastLevelGoesNoFurther) {
    // An account level that is too low is also answered with NotAllowed. The high level and the
    // large sum of gold keep those causes out, so that the refusal comes from the tower's last
    // level. The first entry of the defence is turned into that tower directly, without playing
    // through the upgrades.
    withAccount([](World&, Account& account) {
        account.level = 60;
        siegeOf(account)["defense"][0]["tower_id"] = kArrowTower + 4;
    });
    setAmount(Resource::Gold, 100000);
    EXPECT_EQ(errorOf(send(Command::WarfareTowerUpgrade, object({{"tower_id", kArrowTower + 4}}))), Error::NotAllowed);
}

TEST_F(SiegeTest, AMatchFindsASeededBaseWithTwoMannedTowers) {
    const Json::Value opponent = send(Command::WarfareMatch)["data"];
    ASSERT_FALSE(opponent["uuid"].asString().empty());
    // These have to be ASSERTs: the loops below would pass without checking anything if the list
    // of towers were empty.
    ASSERT_EQ(opponent["defense_unit_data"].size(), 2u);
    // Towers name their defenders only by unique id, so each id must be found among the units sent
    // along with the opponent.
    std::set<std::string> listed;
    for (const Json::Value& unit : opponent["units"]) listed.insert(unit["unique_id"].asString());
    for (const Json::Value& tower : opponent["defense_unit_data"]) {
        EXPECT_FALSE(tower["units"].empty());
        for (const Json::Value& unit : tower["units"]) EXPECT_TRUE(listed.contains(unit.asString()));
    }
    EXPECT_GT(opponent["warfare_id"].asInt(), 0);
    EXPECT_GT(opponent["total_user"].asInt(), 0);
}

TEST_F(SiegeTest, OnlyTheMatchedOpponentCanBeAttackedAndEachKeyCountsOnce) {
    const Json::Value opponent = send(Command::WarfareMatch)["data"];
    // The refused start must not cost a play, which is why the count after the valid start is 1
    // and not 2.
    EXPECT_EQ(errorOf(send(Command::WarfareStart, object({{"enemy_uuid", "someone"}}))), Error::NotAllowed);
    const Json::Value started = send(Command::WarfareStart, object({{"enemy_uuid", opponent["uuid"]}}))["data"];
    EXPECT_EQ(started["play_count"].asInt(), 1);
    // Neither the replay nor the client version is sent here, and the result is accepted without
    // them.
    const Json::Value result =
        object({{"play_key", started["play_key"]}, {"enemy_uuid", opponent["uuid"]}, {"is_win", true}});
    EXPECT_EQ(errorOf(send(Command::WarfareResult, result)), Error::None);
    // The first result spent the key, so sending the same win again cannot bring points twice.
    EXPECT_EQ(errorOf(send(Command::WarfareResult, result)), Error::PlayKeyInvalid);
}

TEST_F(SiegeTest, ResultsMovePointsBothWaysAndAreLoggedOnBothSides) {
    // Astrid begins without points, so her score after this win is also the amount gained. The
    // comparison with the log entry further down rests on that.
    const Json::Value won = besiege(true)["data"];
    const int gained = won["score"].asInt();
    EXPECT_GT(gained, 0);
    EXPECT_GT(won["warfare_id"].asInt(), 0);
    EXPECT_GT(won["rank"].asInt(), 0);
    EXPECT_FALSE(won["resources"].empty());
    EXPECT_GT(amountOf(Resource::HonorPoint), 0);

    const Json::Value lost = besiege(false)["data"];
    EXPECT_LT(lost["score"].asInt(), gained);
    // A lost siege counts as a play as well.
    EXPECT_EQ(lost["play_count"].asInt(), 2);

    const Json::Value info = send(Command::WarfareGetMyInfo)["data"];
    EXPECT_EQ(info["attack_count"].asInt(), 2);
    EXPECT_EQ(info["attack_win_count"].asInt(), 1);
    ASSERT_EQ(info["log_list"].size(), 2u);
    // The log runs from the oldest siege to the newest, so index 0 is the one that was won.
    const Json::Value& first = info["log_list"][0];
    EXPECT_EQ(first["changed_warfarepoint"].asInt(), gained);
    EXPECT_EQ(first["attacker_name"], "Astrid");

    // The defender of the first siege lost what Astrid gained, and has it in the history it sees at login.
    const std::string defender = first["defender_name"].asString();
    // Both numbers are checked as at least 1, so the test also holds if the two sieges met the
    // same defender.
    int defenderHistory = 0;
    m_service->edit([&](World& world) {
        Account& account = *world.findAccountByName(defender);
        defenderHistory = unreadHistory(account);
        EXPECT_GE(siegeOf(account)["defense_count"].asInt(), 1);
    });
    EXPECT_GE(defenderHistory, 1);
    // A replay is fetched by the key in the log entry, not by the play key of the siege.
    const Json::Value replay = send(Command::WarfareReplayData, object({{"replay_key", first["replay_key"]}}))["data"];
    EXPECT_EQ(replay["replay"], kReplay);
    EXPECT_TRUE(replay["is_win"].asBool());
}

TEST_F(SiegeTest, AReplayIsKeptWhileALogOfEitherSideCanListItsBattle) {
    logIn("rival", "Rurik");
    // Rurik only has to exist. Astrid is logged in again because the sieges below must be hers.
    logIn();
    m_service->edit([](World& world) {
        Account& astrid = *world.findAccountByName("Astrid");
        Account& rurik = *world.findAccountByName("Rurik");
        // The log keeps 30 entries, and this fills it exactly. The entries are written directly,
        // since 30 sieges would run into the limit of 10 plays a day.
        for (int battle = 1; battle <= 30; ++battle) {
            const std::string key = fmt::format("old-{}", battle);
            // Only the first battle names Rurik and goes into his history as well. The defender of
            // the others matches no account, so their replays hang on Astrid's log alone.
            const Json::Value entry = object({{"replay_key", key},
                                              {"attacker_uuid", astrid.uuid},
                                              {"defender_uuid", battle == 1 ? rurik.uuid : "long gone"}});
            siegeOf(astrid)["log"].append(entry);
            if (battle == 1) siegeOf(rurik)["history"].append(entry);
            world.store().put(kSiegeReplays, key, object({{"replay", kReplay}}));
        }
    });
    // Two more sieges push the two oldest entries out of the log: old-1 and old-2 leave it, and
    // old-3 becomes the oldest one left.
    besiege(true);
    besiege(false);
    const auto kept = [&](const char* key) {
        return errorOf(send(Command::WarfareReplayData, object({{"replay_key", key}}))) == Error::None;
    };
    EXPECT_TRUE(kept("old-1"));  // Out of Astrid's log, but still in Rurik's history.
    EXPECT_FALSE(kept("old-2"));
    EXPECT_TRUE(kept("old-3"));
    const Json::Value logs = send(Command::WarfareGetMyInfo)["data"]["log_list"];
    ASSERT_EQ(logs.size(), 30u);
    // Index 29 is the newest entry, so this is the replay that the second siege just brought.
    EXPECT_TRUE(kept(logs[29]["replay_key"].asCString()));
}

TEST_F(SiegeTest, ADeletedAccountTakesTheReplaysThatOnlyItsLogsList) {
    // Rurik stays logged in, because the replays are asked for after Astrid's account is gone.
    logIn("rival", "Rurik");
    m_service->edit([](World& world) {
        Account& astrid = *world.findAccountByName("Astrid");
        Account& rurik = *world.findAccountByName("Rurik");
        // Both entries name Rurik as the defender, but only the shared one stands in his log. What
        // keeps a replay is being listed, not being named in the entry.
        for (const char* key : {"shared", "hers"}) {
            const Json::Value entry =
                object({{"replay_key", key}, {"attacker_uuid", astrid.uuid}, {"defender_uuid", rurik.uuid}});
            siegeOf(astrid)["log"].append(entry);
            // The key is a plain character pointer, and == between two of those would compare
            // addresses. The string_view makes it compare the text.
            if (std::string_view(key) == "shared") siegeOf(rurik)["log"].append(entry);
            world.store().put(kSiegeReplays, key, object({{"replay", kReplay}}));
        }
        // The reference to Astrid must not be used after this call.
        world.deleteAccount(astrid);
    });
    const auto kept = [&](const char* key) {
        return errorOf(send(Command::WarfareReplayData, object({{"replay_key", key}}))) == Error::None;
    };
    EXPECT_TRUE(kept("shared"));
    EXPECT_FALSE(kept("hers"));
}

TEST_F(SiegeTest, TheDefenderSeesAttacksUntilTheBadgeIsReset) {
    const std::string archer = give(kArcher);
    defend(kArrowTower, {archer});
    // Sets a known score, against which the points for a held defence can be measured.
    withAccount([](World&, Account& account) { siegeOf(account)["score"] = 500; });
    logIn("rival", "Rurik");
    std::string astrid;
    // A match might pick another base. Writing the opponent into Rurik's record makes Astrid the
    // one that his start is allowed to attack.
    m_service->edit([&](World& world) {
        astrid = world.findAccountByName("Astrid")->uuid;
        siegeOf(*world.findAccountByName("Rurik"))["opponent"] = astrid;
    });
    const Json::Value started = send(Command::WarfareStart, object({{"enemy_uuid", astrid}}))["data"];
    send(Command::WarfareResult,
         object({{"play_key", started["play_key"]}, {"enemy_uuid", astrid}, {"is_win", false}}));
    // The attacker lost, so the defender is the one who gains points.
    EXPECT_GT(scoreOf("Astrid"), 500);

    const Json::Value login = logIn()["data"];
    ASSERT_EQ(login["warfare_history"].size(), 1u);
    EXPECT_EQ(login["warfare_history"][0]["attacker_name"], "Rurik");
    // The raid alarm reads the same attack: Rurik lost, and carried nothing off.
    ASSERT_EQ(login["defenceLog"].size(), 1u);
    const Json::Value& alarm = login["defenceLog"][0];
    EXPECT_EQ(alarm["attacker_info"]["name"], "Rurik");
    EXPECT_EQ(alarm["attacker_info"]["trophy"], login["warfare_history"][0]["changed_warfarepoint"]);
    // The amount is told from the attacker's side, so it is below zero although Astrid gained by
    // the same raid.
    EXPECT_LT(alarm["attacker_info"]["trophy"].asInt(), 0);
    EXPECT_EQ(alarm["attacker_info"]["plunder_gold"], 0);
    EXPECT_EQ(alarm["attacker_info"]["plunder_key"], 0);
    EXPECT_EQ(alarm["saveTime"], login["warfare_history"][0]["reg_date"]);
    // GetData carries the same two lists as the login, and the login has already used them up.
    const Json::Value again = send(Command::GetData)["data"];
    EXPECT_EQ(again["warfare_history"].size(), 0u);  // Each attack is told at one login.
    EXPECT_EQ(again["defenceLog"].size(), 0u);
    // The badge is kept apart from the history told at login: reading the history leaves it at 1,
    // and only the reset command brings it to 0.
    EXPECT_EQ(send(Command::WarfareGetDecksInfo)["data"]["badge_count"].asInt(), 1);
    send(Command::WarfareResetHistoryBadge);
    EXPECT_EQ(send(Command::WarfareGetDecksInfo)["data"]["badge_count"].asInt(), 0);
}

TEST_F(SiegeTest, ARevengeAnswersTheRaidThatItNamesAndOnlyOnce) {
    defend(kArrowTower, {give(kArcher)});
    withAccount([](World&, Account& account) { siegeOf(account)["score"] = 500; });
    std::string astrid;
    m_service->edit([&](World& world) { astrid = world.findAccountByName("Astrid")->uuid; });
    // Each raider's first siege: the numbers of the two raids must still tell them apart.
    for (const auto& [device, name] : {std::pair{"rival", "Rurik"}, {"other", "Sven"}}) {
        logIn(device, name);
        // Each raider gets Astrid as opponent directly, because the start refuses a base that is
        // not the stored opponent.
        m_service->edit([&](World& world) { siegeOf(*world.findAccountByName(name))["opponent"] = astrid; });
        const Json::Value started = send(Command::WarfareStart, object({{"enemy_uuid", astrid}}))["data"];
        send(Command::WarfareResult,
             object({{"play_key", started["play_key"]}, {"enemy_uuid", astrid}, {"is_win", true}}));
    }
    logIn();
    // Fetched anew on each call, because the revenge changes an entry of the list. Raids that
    // Astrid suffered stand in the same log as the sieges she starts.
    const auto raids = [&] { return send(Command::WarfareGetMyInfo)["data"]["log_list"]; };
    const Json::Value before = raids();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_NE(before[0]["idx"], before[1]["idx"]);
    // Finds Sven's raid by name, so the test does not depend on the order of the log.
    const Json::Value sven = before[0]["attacker_name"] == "Sven" ? before[0] : before[1];

    EXPECT_EQ(send(Command::WarfareRevenge, object({{"idx", sven["idx"]}}))["data"]["name"], "Sven");
    for (const Json::Value& raid : raids()) {
        // The date is added only to the raid that was answered. Rurik's entry must stay without
        // it, or his raid could no longer be avenged.
        EXPECT_EQ(raid.isMember("revenge_date"), raid["attacker_name"] == "Sven") << raid["attacker_name"];
    }
    EXPECT_EQ(errorOf(send(Command::WarfareRevenge, object({{"idx", sven["idx"]}}))), Error::AlreadyClaimed);
}

TEST_F(SiegeTest, AVisitShowsTheOtherBaseWithoutAParty) {
    const std::string archer = give(kArcher);
    defend(kArrowTower, {archer});
    std::string astrid;
    m_service->edit([&](World& world) { astrid = world.findAccountByName("Astrid")->uuid; });
    logIn("rival", "Rurik");
    const Json::Value visit = send(Command::UserVisitInfo, object({{"user_uuid", astrid}}))["data"];
    EXPECT_FALSE(visit.isMember("bucket"));
    EXPECT_EQ(visit["name"], "Astrid");
    // The one unit is the archer that stands in the tower.
    EXPECT_EQ(visit["units"].size(), 1u);
    EXPECT_EQ(errorOf(send(Command::UserVisitInfo, object({{"user_uuid", "nobody"}}))), Error::NotFound);
}

TEST_F(SiegeTest, PlaysRunOutForTheDayAndComeBackTheNext) {
    withAccount([&](World&, Account& account) {
        // The count is valid only for the day stored beside it. Once the clock has moved on by a
        // day, that day no longer matches and the old count does not apply.
        account.sections["siege_plays"] = object({{"day", startOfDay(m_now)}, {"count", kPlaysPerDay}});
    });
    EXPECT_EQ(errorOf(send(Command::WarfareMatch)), Error::LimitReached);
    m_now += kDay;
    EXPECT_EQ(errorOf(send(Command::WarfareMatch)), Error::None);
}

TEST_F(SiegeTest, NothingStartsWhileTheSeasonIsTallied) {
    // One minute into the tally, so the test does not hang on how the exact first moment is
    // treated.
    m_now = startOfTally(m_now) + kMinute;
    EXPECT_EQ(errorOf(send(Command::WarfareMatch)), Error::NotAllowed);
}

TEST_F(SiegeTest, ASoldDefenderLeavesItsTower) {
    const std::string archer = give(kArcher);
    defend(kArrowTower, {archer});
    // The hero is taken out through the inventory, without any siege command, and the tower must
    // still not list it afterwards.
    withAccount([&](World& world, Account& account) { Inventory(world, account).remove(archer); });
    EXPECT_EQ(towerOf(kArrowTower)["units"], array());
}

TEST_F(SiegeTest, TiersFollowPointsThenPercentileThenPlace) {
    m_service->edit([](World& world) {
        Tables& tables = world.tables();
        struct Case {
            int score, rank, total, tier;
        };
        // The columns are score, rank, number of ranked players and expected tier. The first case
        // has nobody ranked and must still give a tier although the total is 0. The last two share
        // the score 3100 among 500 players, so only the rank makes the difference: place 3 gets a
        // tier of its own, while place 50, at 10 percent, falls into a lower one.
        for (const Case& c : {Case{0, 0, 0, 670805001}, Case{1990, 5, 10, 670401001}, Case{2500, 1, 100, 670301001},
                              Case{3100, 3, 500, 670102001}, Case{3100, 50, 500, 670203001}}) {
            EXPECT_EQ(warfareIdFor(tables, c.score, c.rank, c.total), c.tier) << c.score << " " << c.rank;
        }
    });
}

}  // namespace
}  // namespace server
