/*
 * Plays the guild raid through commands as two members of one guild, and checks the shared boss,
 * the damage ranking, the rewards, the daily plays and the reset. The fixture founds the guild and
 * leaves Astrid, its master, logged in; asBera and asAstrid change who sends the next command. A
 * fight is a start followed by a result that carries the start's play key. Boss ids change with a
 * respawn or a reset, so tests that look past one keep the old id for comparison. Time moves only
 * when a test changes m_now.
 */
#include "server/model/Seasons.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// A beaten boss gives 22 when a fight is started, and a boss from before the reset gives 24 when
// its log is asked for. A player without a guild gets 103, and one without plays left gets 108.
constexpr Error kBossGone{22};
constexpr Error kNewBosses{24};
constexpr Error kNoLongerMember{103};
constexpr Error kNoPlaysLeft{108};

// Names the kind of boss. The commands take the boss_uuid instead, which differs for each new boss
// of the same slot.
constexpr int kFirstSlotBoss = 650500001;
constexpr int kFirstSlotMail = 405000001;  // 5,000 gold and 10 diamonds.
constexpr int kFirstSlotPoints = 100;
constexpr int kFirstSlotRespawn = 30;  // Diamonds.

/// Astrid founds a guild that anyone may join, and Bera joins it.
class ServerGuildRaid : public ServerTest {
protected:
    // Bera logs in first so that her account exists. Level and gold let Astrid found the guild,
    // and the diamonds pay for the recharges and respawns in the tests. Free joining makes Bera a
    // member without an approval. The guild's id must be read while Astrid is logged in, because
    // Bera needs it to join.
    ServerGuildRaid() {
        logIn("bera", "Bera");
        logIn();
        withAccount([](World&, Account& account) {
            account.level = 12;
            account.resources[Resource::Gold] = 100000;
            account.resources[Resource::Diamond] = 1000;
        });
        send(Command::GuildCreate, object({{"guild_name", "Ravens"},
                                           {"guild_intro", "Shields up"},
                                           {"guild_icon_b", 2},
                                           {"guild_icon_f", 103},
                                           {"guild_option_freeJoin", true}}));
        m_guildId = send(Command::GuildMyInfo)["data"]["guild_uuid"].asString();
        asBera();
        send(Command::GuildJoin, object({{"guild_uuid", m_guildId}}));
        asAstrid();
    }

    void asBera() { logIn("bera", "Bera"); }
    void asAstrid() { logIn(); }

    Json::Value list() { return send(Command::GuildRaidList)["data"]; }
    // Asks the server anew on each call, so after a respawn or a reset it gives the new boss's id.
    std::string firstBoss() { return list()["guild_boss_list"][0]["boss_uuid"].asString(); }

    /// A whole fight: its start and its result.
    Json::Value fight(const std::string& bossId, int damage) {
        const Json::Value started = send(Command::GuildRaidStart, object({{"boss_uuid", bossId}, {"deck_number", 1}}));
        // A refused start has no play key to go on with. Its reply is returned as it is, so the
        // caller can read the error from the same value as after a full fight.
        if (errorOf(started) != Error::None) return started;
        return send(Command::GuildRaidResult, object({{"play_key", started["data"]["play_key"]},
                                                      {"boss_uuid", bossId},
                                                      {"damage", damage},
                                                      {"gain_gold", 0}}));
    }

    // Counts the entries of the mail section, where a letter with two items takes up two.
    int mailsOf(const std::string& name) {
        int count = 0;
        m_service->edit([&](World& world) { count = world.findAccountByName(name)->sections["mail"].size(); });
        return count;
    }

    std::string m_guildId;
};

TEST_F(ServerGuildRaid, TheListNamesOnlyTheOpenSlotsWithTheirSharedHpAndTheNextReset) {
    const Json::Value raid = list();
    // The rows are indexed next, so a wrong count must stop the test here.
    ASSERT_EQ(raid["guild_boss_list"].size(), 1u) << "a new guild is of level 1";
    const Json::Value& boss = raid["guild_boss_list"][0];
    EXPECT_EQ(boss["template_id"].asInt(), kFirstSlotBoss);
    EXPECT_GT(boss["max_hp"].asInt(), 0);
    EXPECT_EQ(boss["cur_hp"], boss["max_hp"]);
    EXPECT_FALSE(boss.isMember("rank")) << "no one has fought it yet";
    EXPECT_EQ(raid["remain_count"].asInt(), 3);
    EXPECT_EQ(raid["recharge_count"].asInt(), 0);
    // The reset falls on the next start of a day, not a full day after the first look at the list.
    EXPECT_EQ(raid["reset_time"].asInt64(), startOfDay(m_now) + kDay);

    asBera();
    // The reference still points into Astrid's reply, so her boss id is compared with the one Bera
    // is shown.
    EXPECT_EQ(list()["guild_boss_list"][0]["boss_uuid"], boss["boss_uuid"]) << "the guild's members share the boss";
}

TEST_F(ServerGuildRaid, MembersWearTheSameBossDownAndAreRankedByTheirDamage) {
    const std::string bossId = firstBoss();
    // Read before any fight, as the base for the sums below: 300 from Astrid and 500 from Bera
    // leave the full HP less 800.
    const int fullHp = list()["guild_boss_list"][0]["max_hp"].asInt();
    EXPECT_EQ(fight(bossId, 300)["data"]["cur_hp"].asInt(), fullHp - 300);
    asBera();
    EXPECT_EQ(fight(bossId, 500)["data"]["cur_hp"].asInt(), fullHp - 800);
    // The rank is the asking player's own. Bera's 500 stand before Astrid's 300, so the same boss
    // shows 1 to her and 2 to Astrid.
    EXPECT_EQ(list()["guild_boss_list"][0]["rank"].asInt(), 1);

    asAstrid();
    EXPECT_EQ(list()["guild_boss_list"][0]["rank"].asInt(), 2);
    const Json::Value log = send(Command::GuildRaidLog, object({{"boss_uuid", bossId}}))["data"]["battle_log"];
    ASSERT_EQ(log.size(), 2u);
    // The log runs from the highest damage to the lowest, not in the order of the fights.
    EXPECT_EQ(log[0]["name"], "Bera");
    EXPECT_EQ(log[0]["accrue_damage"].asInt(), 500);
    EXPECT_EQ(log[1]["name"], "Astrid");
    EXPECT_EQ(log[1]["play_count"].asInt(), 1);
}

TEST_F(ServerGuildRaid, TheFinalBlowRewardsEveryoneWhoFoughtAndTheBeatenBossTakesNoFights) {
    const std::string bossId = firstBoss();
    const int fullHp = list()["guild_boss_list"][0]["max_hp"].asInt();
    asBera();
    // Ten damage is enough to make Bera one of those who fought, and so to bring her the mail.
    fight(bossId, 10);
    asAstrid();
    const int pointsBefore = amountOf(Resource::GuildPoint);
    // Twice the full HP is more than the boss has. The reply counts only what was left, the full
    // HP less Bera's 10, and the HP stops at 0.
    const Json::Value result = fight(bossId, fullHp * 2)["data"];
    EXPECT_EQ(result["status"], "win");
    EXPECT_EQ(result["cur_hp"].asInt(), 0);
    EXPECT_EQ(result["damage"].asInt(), fullHp - 10) << "no more damage than the boss had left";
    EXPECT_EQ(amountOf(Resource::GuildPoint), pointsBefore + kFirstSlotPoints);
    // The mail reaches both fighters, though only Astrid struck the last blow and Bera is not
    // logged in.
    EXPECT_EQ(mailsOf("Astrid"), 2);
    EXPECT_EQ(mailsOf("Bera"), 2) << "the mail's two items";
    (void)kFirstSlotMail;

    EXPECT_EQ(errorOf(send(Command::GuildRaidStart, object({{"boss_uuid", bossId}, {"deck_number", 1}}))), kBossGone);
}

TEST_F(ServerGuildRaid, PlaysRunOutAndDiamondsWinThemBackAFewTimesADay) {
    const std::string bossId = firstBoss();
    // One damage per fight keeps the boss standing, so the fourth fight is refused for want of
    // plays and not because the boss is beaten.
    for (int play = 0; play < 3; ++play) fight(bossId, 1);
    EXPECT_EQ(list()["remain_count"].asInt(), 0);
    EXPECT_EQ(errorOf(fight(bossId, 1)), kNoPlaysLeft);

    const Json::Value recharged = send(Command::GuildRaidRechargeCount)["data"];
    // The first recharge costs 50 diamonds and brings the count from 0 back to 3.
    EXPECT_EQ(recharged["remain_count"].asInt(), 3);
    EXPECT_EQ(recharged["recharge_count"].asInt(), 1);
    EXPECT_EQ(amountOf(Resource::Diamond), 1000 - 50);
    send(Command::GuildRaidRechargeCount);
    // Two recharges have been sent by now; the third meets the daily limit.
    EXPECT_EQ(errorOf(send(Command::GuildRaidRechargeCount)), Error::LimitReached);

    // Goes to one minute past the next start of a day, whatever time of day the test clock shows.
    m_now = startOfDay(m_now) + kDay + kMinute;
    EXPECT_EQ(list()["remain_count"].asInt(), 3) << "a new day";
}

TEST_F(ServerGuildRaid, OnlyTheMasterBringsABeatenBossBackAndPaysForIt) {
    const std::string bossId = firstBoss();
    EXPECT_EQ(errorOf(send(Command::GuildRaidRespawn, object({{"boss_uuid", bossId}}))), Error::NotAllowed)
        << "it still stands";
    // Far more than the boss has, to beat it in one fight.
    fight(bossId, 1'000'000'000);

    asBera();
    // The boss is beaten now, so this refusal is about Bera's standing in the guild, though the
    // code is the same as above.
    EXPECT_EQ(errorOf(send(Command::GuildRaidRespawn, object({{"boss_uuid", bossId}}))), Error::NotAllowed);
    asAstrid();
    const int diamonds = amountOf(Resource::Diamond);
    EXPECT_EQ(errorOf(send(Command::GuildRaidRespawn, object({{"boss_uuid", bossId}}))), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds - kFirstSlotRespawn);
    const Json::Value boss = list()["guild_boss_list"][0];
    // The boss that returns has a new id, and nothing done to the old one carries over to it.
    EXPECT_NE(boss["boss_uuid"].asString(), bossId);
    EXPECT_EQ(boss["cur_hp"], boss["max_hp"]);
    EXPECT_FALSE(boss.isMember("rank")) << "the new boss has a log of its own";
}

TEST_F(ServerGuildRaid, TheResetBringsNewBossesWithTheNextResetTime) {
    const std::string bossId = firstBoss();
    fight(bossId, 100);
    const Millis reset = list()["reset_time"].asInt64();
    m_now = reset + kSecond;
    const Json::Value raid = list();
    // The next reset is counted from the last one, not from the moment of asking, so the extra
    // second does not shift it.
    EXPECT_EQ(raid["reset_time"].asInt64(), reset + kDay);
    EXPECT_NE(raid["guild_boss_list"][0]["boss_uuid"].asString(), bossId);
    EXPECT_EQ(raid["guild_boss_list"][0]["cur_hp"], raid["guild_boss_list"][0]["max_hp"]);
    // An id from before the reset gets its own error, which tells the player that new bosses have
    // come.
    EXPECT_EQ(errorOf(send(Command::GuildRaidLog, object({{"boss_uuid", bossId}}))), kNewBosses);
}

TEST_F(ServerGuildRaid, TheBadgesCountTheBossesStillStanding) {
    // The two replies spell the key differently: cnt_guild_boss in the badges and cnt_guildboss on
    // the guild's page.
    const auto badge = [this] { return send(Command::BadgeInfo)["data"]["cnt_guild_boss"].asInt(); };
    const auto guildPage = [this] {
        return send(Command::GuildInfo, object({{"guild_uuid", m_guildId}}))["data"]["cnt_guildboss"].asInt();
    };
    EXPECT_EQ(badge(), 1);
    EXPECT_EQ(guildPage(), 1);
    fight(firstBoss(), 1'000'000'000);
    EXPECT_EQ(badge(), 0);
    EXPECT_EQ(guildPage(), 0);
}

TEST_F(ServerGuildRaid, APlayerOutsideTheGuildIsRefused) {
    logIn("carl", "Carl");
    EXPECT_EQ(errorOf(send(Command::GuildRaidList)), kNoLongerMember);
    // No boss has the id x, yet the error is about the guild: membership is checked before the
    // boss is looked up.
    EXPECT_EQ(errorOf(send(Command::GuildRaidStart, object({{"boss_uuid", "x"}, {"deck_number", 1}}))),
              kNoLongerMember);
}

}  // namespace
}  // namespace server
