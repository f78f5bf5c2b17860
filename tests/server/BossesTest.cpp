/*
 * Tests two kinds of boss fight through server commands: day bosses, which one player wears down
 * and can bring back for diamonds, and chapter bosses, whose hit points friends share. In both, a
 * start hands out a play key and the result reports the damage under it, so a boss can change
 * between the two. Resting and escaping depend on the shared clock m_now, which the tests move by
 * hand. Commands act for the player who logged in last, so a test with two players switches
 * between them with logIn.
 */
#include "server/core/Clock.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr Error kDayHasTurned{24};
constexpr Error kBossIsResting{25};
constexpr Error kBossAlreadyDead{22};

// Friday's bosses: the first two open, the last one after stage 45.
constexpr int kVine = 581000061;
constexpr int kBoar = 581000062;
constexpr int kTyr = 581000064;
constexpr int kFriday = 6;
constexpr int kVineHp = 22000;
constexpr int kFridayPrice = 6;
constexpr int kRespawnPrice = 50;  // And ten more for each before it on one day.

// One player at stage 40, with the first Friday bosses open and the one behind stage 45 still
// shut. The 100 battle points and 1000 diamonds are ample for the fights and respawns below, so a
// refusal there is not about money.
struct DayBossTest : ServerTest {
    DayBossTest() {
        logIn();
        withAccount([](World&, Account& account) { account.maxStage = 40; });
        setAmount(Resource::BattlePoint, 100);
        setAmount(Resource::Diamond, 1000);
    }

    Json::Value start(int boss, int day = kFriday) {
        return send(Command::DayBossStart, object({{"boss_id", boss}, {"day_number", day}}));
    }
    // Takes the whole reply of start, because the play key has to come from that very fight. A win
    // and its damage are reported separately, and a win with damage 0 still beats the boss.
    Json::Value finish(const Json::Value& started, int boss, bool win, int damage) {
        return send(Command::DayBossResult, object({{"play_key", started["data"]["play_key"]},
                                                    {"boss_id", boss},
                                                    {"day_number", kFriday},
                                                    {"is_win", win},
                                                    {"damage", damage},
                                                    {"gain_gold", 30}}));
    }
    Json::Value bossInList(int boss) {
        const Json::Value list = send(Command::DayBossList)["data"]["day_boss_list"];
        for (const Json::Value& entry : list) {
            if (entry["boss_id"].asInt() == boss) return entry;
        }
        // A boss that is not listed gives null, and jsoncpp reads a field of it as 0 when asked
        // for an int.
        return Json::nullValue;
    }
};

TEST_F(DayBossTest, TheListHasTodaysBossesAndTheTimeOfTheNextDay) {
    const Json::Value data = send(Command::DayBossList)["data"];
    EXPECT_EQ(data["current_week"].asInt(), kFriday);
    EXPECT_EQ(data["next_day_time"].asInt64(), startOfNextDay(m_now));
    ASSERT_EQ(data["day_boss_list"].size(), 4u);
    EXPECT_EQ(data["day_boss_list"][0]["boss_id"].asInt(), kVine);
    EXPECT_EQ(data["day_boss_list"][0]["damage"].asInt(), 0);

    // An hour past midnight the list has already changed to the next day's bosses.
    m_now = startOfNextDay(m_now) + kHour;
    EXPECT_EQ(send(Command::DayBossList)["data"]["day_boss_list"].size(), 2u);  // Saturday's.
}

TEST_F(DayBossTest, FightsWearABossDownUntilItRestsAnHour) {
    EXPECT_EQ(errorOf(start(kTyr)), Error::NotAllowed);  // Opens after stage 45.
    // Naming the day before gives an error of its own, so a client whose list is out of date can
    // tell this from a locked boss.
    EXPECT_EQ(errorOf(start(kVine, kFriday - 1)), kDayHasTurned);

    const Json::Value first = start(kVine);
    ASSERT_EQ(errorOf(first), Error::None);
    EXPECT_EQ(amountOf(Resource::BattlePoint), 100 - kFridayPrice);
    const Json::Value hurt = finish(first, kVine, false, 15000);
    ASSERT_EQ(errorOf(hurt), Error::None);
    EXPECT_EQ(hurt["data"]["change_day_boss"]["damage"].asInt(), 15000);
    // A respawn_time of 0 means the boss is still up and can be fought again.
    EXPECT_EQ(hurt["data"]["change_day_boss"]["respawn_time"].asInt64(), 0);

    // More damage than it has left counts as what it had.
    const Json::Value beaten = finish(start(kVine), kVine, true, 99999);
    // After 15000 of 22000 there are 7000 left, so the reported 99999 takes the total to 22000 and
    // no further.
    EXPECT_EQ(beaten["data"]["change_day_boss"]["damage"].asInt(), kVineHp);
    EXPECT_EQ(beaten["data"]["change_day_boss"]["respawn_time"].asInt64(), m_now + kHour);
    EXPECT_TRUE(beaten["data"]["is_win"].asBool());
    EXPECT_EQ(beaten["data"]["boss_reward"]["template_id"].asInt(), 161005025);
    EXPECT_EQ(errorOf(start(kVine)), kBossIsResting);

    // The rest ends exactly at respawn_time: at that very millisecond the damage is gone and a
    // start is accepted.
    m_now += kHour;
    EXPECT_EQ(bossInList(kVine)["damage"].asInt(), 0);
    EXPECT_EQ(errorOf(start(kVine)), Error::None);
}

TEST_F(DayBossTest, ABeatenBossIsBroughtBackForMoreDiamondsEachTimeUpToTheLimit) {
    EXPECT_EQ(errorOf(send(Command::DayBossRespawn, object({{"boss_id", kBoar}}))), Error::NotAllowed);  // Alive.
    for (int respawn = 0; respawn < 3; ++respawn) {
        // The boss has to be beaten again in each round, since one that is alive cannot be brought
        // back.
        finish(start(kBoar), kBoar, true, 0);
        const int diamonds = amountOf(Resource::Diamond);
        const Json::Value back = send(Command::DayBossRespawn, object({{"boss_id", kBoar}}));
        ASSERT_EQ(errorOf(back), Error::None) << respawn;
        // The price climbs with the respawns already made: 50, then 60, then 70.
        EXPECT_EQ(diamonds - amountOf(Resource::Diamond), kRespawnPrice + 10 * respawn);
        EXPECT_EQ(back["data"]["change_day_boss"]["respawn_count"].asInt(), respawn + 1);
        EXPECT_EQ(back["data"]["change_day_boss"]["respawn_time"].asInt64(), 0);
    }
    // The refused fourth respawn leaves the boss beaten, so the VIP's try below needs no new
    // fight.
    finish(start(kBoar), kBoar, true, 0);
    EXPECT_EQ(errorOf(send(Command::DayBossRespawn, object({{"boss_id", kBoar}}))), Error::LimitReached);

    // A VIP may bring it back once more.
    withAccount([](World&, Account& account) { account.vipLevel = 5; });
    EXPECT_EQ(errorOf(send(Command::DayBossRespawn, object({{"boss_id", kBoar}}))), Error::None);
}

TEST_F(DayBossTest, TheHubCountsOnTodaysBosses) {
    finish(start(kVine), kVine, true, 0);
    const Json::Value hub = send(Command::BossLinkInfo)["data"]["dayboss"];
    EXPECT_EQ(hub["current_week"].asInt(), kFriday);
    EXPECT_EQ(hub["day_boss_list"].size(), 4u);
    // Beaten just before, the first boss shows a respawn time still ahead, so the hub reflects the
    // fight and not only the day's list.
    EXPECT_GT(hub["day_boss_list"][0]["respawn_time"].asInt64(), m_now);
}

// Two friends, Astrid and Bjorn, each with battle points. Bjorn logs in first so that his account
// exists when the friendship is written, and Astrid last so that she is the current player when a
// test begins.
struct ChapterBossTest : ServerTest {
    ChapterBossTest() {
        logIn("other", "Bjorn");
        logIn();
        setAmount(Resource::BattlePoint, 100);
        withAccount([](World& world, Account& account) {
            Account& bjorn = *world.findAccountByName("Bjorn");
            // The friendship is stored on both sides, each account holding the other's uuid.
            account.sections["friends"].append(bjorn.uuid);
            bjorn.sections["friends"].append(account.uuid);
            bjorn.resources[Resource::BattlePoint] = 100;
        });
    }

    /// A boss that came out of Astrid's won stage.
    std::string uncover(int hp = 9000, Millis lasts = kHour) {
        // The counter gives each boss of a test its own uuid, boss-0 and then boss-1. The boss is
        // stored with the current player, who thereby counts as its finder.
        const std::string uuid = "boss-" + std::to_string(m_bosses++);
        withAccount([&](World&, Account& account) {
            account.sections["chapter_bosses"].append(object({{"bigboss_uuid", uuid},
                                                              {"template_id", 280201001},
                                                              {"cur_hp", hp},
                                                              {"max_hp", hp},
                                                              {"end_time", m_now + lasts}}));
        });
        return uuid;
    }
    Json::Value fight(const std::string& uuid, int damage) {
        const Json::Value started = send(Command::BigBossStart, object({{"bigboss_uuid", uuid}}));
        // A refused start is answered as it is, so the caller sees that error and no result is
        // sent.
        if (errorOf(started) != Error::None) return started;
        return send(Command::BigBossResult, object({{"play_key", started["data"]["play_key"]},
                                                    {"bigboss_uuid", uuid},
                                                    {"damage", damage},
                                                    {"gaingold", 10}}));
    }
    int m_bosses = 0;
};

TEST_F(ChapterBossTest, TheListShowsTheFinderAndWhoFoughtHowHard) {
    const std::string uuid = uncover();
    fight(uuid, 1000);
    int level = 0;
    // The level rises between the two fights, so the list can show whether it keeps the old level
    // or looks up the present one.
    withAccount([&](World&, Account& account) { level = ++account.level; });
    fight(uuid, 500);
    const Json::Value list = send(Command::BigBossList)["data"]["list"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["user_name"].asString(), "Astrid");
    // The fights took 1000 and 500 off 9000. They share one entry for the player, with the damage
    // added up and two plays counted.
    EXPECT_EQ(list[0]["cur_hp"].asInt(), 7500);
    ASSERT_EQ(list[0]["users"].size(), 1u);
    EXPECT_EQ(list[0]["users"][0]["accrue_damage"].asInt(), 1500);
    EXPECT_EQ(list[0]["users"][0]["play_count"].asInt(), 2);
    EXPECT_EQ(list[0]["users"][0]["level"].asInt(), level);  // As the player is now.
    EXPECT_EQ(list[0]["users"][0]["user_name"].asString(), "Astrid");
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_bigboss"].asInt(), 1);

    // The boss lasts an hour, so this lands exactly on its end_time, which already counts as
    // escaped.
    m_now += kHour;  // Escaped: still listed, no longer counted or fought.
    EXPECT_EQ(send(Command::BigBossList)["data"]["list"].size(), 1u);
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_bigboss"].asInt(), 0);
    EXPECT_EQ(errorOf(fight(uuid, 10)), Error::NotAllowed);
    // A day after its end the boss leaves the list too.
    m_now += kDay;
    EXPECT_EQ(send(Command::BigBossList)["data"]["list"].size(), 0u);
}

TEST_F(ChapterBossTest, FriendsShareTheHpAndTheKillingBlowMailsTheRewards) {
    const std::string uuid = uncover(1000);
    logIn("other", "Bjorn");
    EXPECT_EQ(fight(uuid, 600)["data"]["cur_hp"].asInt(), 400);
    // Bjorn opens a second fight and leaves it unfinished, to be reported once the boss is dead.
    const Json::Value started = send(Command::BigBossStart, object({{"bigboss_uuid", uuid}}));
    ASSERT_EQ(errorOf(started), Error::None);
    EXPECT_EQ(started["data"]["cur_hp"].asInt(), 400);

    logIn();
    // Astrid reports 5000, but 400 were left. Counting only those keeps Bjorn's 600 the highest
    // damage, which the mail counts below depend on.
    const Json::Value killed = fight(uuid, 5000);
    ASSERT_EQ(errorOf(killed), Error::None);
    EXPECT_EQ(killed["data"]["status"].asString(), "win");
    EXPECT_EQ(killed["data"]["cur_hp"].asInt(), 0);
    int astridsMail = 0;
    int bjornsMail = 0;
    withAccount([&](World& world, Account& account) {
        astridsMail = static_cast<int>(account.sections["mail"].size());
        bjornsMail = static_cast<int>(world.findAccountByName("Bjorn")->sections["mail"].size());
    });
    // The mail is counted per role, so one player can get several: the finder, a fighter and the
    // one with the most damage are each rewarded.
    EXPECT_EQ(astridsMail, 2);  // Found it and fought it.
    EXPECT_EQ(bjornsMail, 2);   // Fought it and dealt the most.

    // The fight begun before the boss fell ends on a boss already dead.
    logIn("other", "Bjorn");
    const Json::Value late =
        send(Command::BigBossResult,
             object({{"play_key", started["data"]["play_key"]}, {"bigboss_uuid", uuid}, {"damage", 10}}));
    // The key was handed out while the boss was alive, yet the result is refused, as is a new
    // start.
    EXPECT_EQ(errorOf(late), kBossAlreadyDead);
    EXPECT_EQ(errorOf(send(Command::BigBossStart, object({{"bigboss_uuid", uuid}}))), kBossAlreadyDead);
}

}  // namespace
}  // namespace server
