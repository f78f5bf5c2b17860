/*
 * Takes an account through the rewards that depend on the day, the hour or the level: attendance,
 * level gifts, fruits, the jeweller and the Rich King. The tests move the clock m_now to reach
 * another time, and the server's replies follow it. Days and months turn at midnight in the
 * server's zone, not in UTC. A repeated claim gets an error from some commands and from others a
 * normal reply whose flag says that nothing was given.
 */
#include "server/model/Developers.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// This is 09:00 in UTC, so the zones are nine hours apart and their months turn at different
// moments.
constexpr Millis kLastDayOfJanuaryEvening = 1'769'850'000'000;  // 31 January 2026, 18:00 in the server's zone.
// A reward id, which the claim must send as text.
constexpr int kTenthLevelGift = 191500010;
constexpr int kFirstChest = 160701001;

class DailyRewardsTest : public ServerTest {
protected:
    // The clock is set before the login, so the account begins on this evening.
    DailyRewardsTest() {
        m_now = kLastDayOfJanuaryEvening;
        logIn();
    }

    Json::Value attend() { return send(Command::Attendance)["data"]; }
    // Returns a copy of the stored mailbox, so looking at it sends no command that could change
    // anything.
    Json::Value mail() {
        Json::Value mail;
        withAccount([&](World&, Account& account) { mail = account.sections["mail"]; });
        return mail;
    }
};

// An attendance of 1 means that this visit marked the day. The second visit answers 0, keeps the
// count of days at 1 and mails nothing.
TEST_F(DailyRewardsTest, TheFirstVisitOfADayMarksItAndMailsItsGiftOnce) {
    const Json::Value first = attend();
    EXPECT_EQ(first["attendance"], 1);
    EXPECT_EQ(first["month"], 1);
    EXPECT_EQ(first["days"], 1);
    EXPECT_GT(first["next_time"].asInt64(), m_now);
    ASSERT_EQ(mail().size(), 1u);
    EXPECT_EQ(mail()[0]["template_id"], 160601001);

    const Json::Value again = attend();
    EXPECT_EQ(again["attendance"], 0);
    EXPECT_EQ(again["days"], 1);
    EXPECT_EQ(mail().size(), 1u);
}

TEST_F(DailyRewardsTest, TheMonthTurnsAtMidnightInTheServersZoneAndStartsAFreshBoard) {
    attend();
    m_now += 5 * kHour;  // 23:00 on the 31st there, 14:00 in UTC: still January.
    EXPECT_EQ(attend()["days"], 1);
    m_now += 1 * kHour;  // Midnight of the 1st of February there, still the 31st in UTC.
    const Json::Value february = attend();
    EXPECT_EQ(february["month"], 2);
    EXPECT_EQ(february["days"], 1);
    EXPECT_EQ(february["attendance"], 1);
    // One gift for each of the two days; the visit at 23:00 added none.
    EXPECT_EQ(mail().size(), 2u);
}

TEST_F(DailyRewardsTest, ABoardStopsAtItsLastDayAndEveryWeeksGiftIsDoubledForItsVipGrade) {
    withAccount([](World&, Account& account) { account.vipLevel = 4; });
    m_now -= 30 * kDay;  // The 1st of January.
    // The clock moves on after each visit, so the loop leaves it on the 29th, with the board
    // already full.
    for (int day = 1; day <= 28; ++day, m_now += kDay) EXPECT_EQ(attend()["days"], day);
    const Json::Value twentyNinth = attend();
    EXPECT_EQ(twentyNinth["days"], 28);
    EXPECT_EQ(twentyNinth["attendance"], 0);
    // One mail for each of the 28 days, and a second one in each of the four weeks because of the
    // VIP level. The 29th adds none.
    EXPECT_EQ(mail().size(), 28u + 4u);
}

TEST_F(DailyRewardsTest, LevelsReachedLeaveTheirGiftsWaitingUntilEachIsClaimedOnce) {
    withAccount([](World&, Account& account) { allowCheats(account); });
    send(Command::CheatSetLevel, object({{"level", 12}}));
    // The level jumps straight to 12, yet the gifts of the levels passed on the way, 5 and 10,
    // both wait.
    const Json::Value waiting = send(Command::LevelUpRewardList)["data"]["rewards"];
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0]["level"], 5);
    EXPECT_EQ(waiting[1]["level"], 10);

    const Json::Value claimed = send(Command::LevelUpReward, object({{"reward_id", std::to_string(kTenthLevelGift)}}));
    ASSERT_EQ(errorOf(claimed), Error::None);
    bool chest = false;
    // The chest may stand anywhere among the rewards, so the whole list is searched.
    for (const Json::Value& entry : claimed["data"]["rewards"]) chest |= entry["template_id"] == kFirstChest;
    EXPECT_TRUE(chest);
    EXPECT_EQ(send(Command::LevelUpRewardList)["data"]["rewards"].size(), 1u);

    EXPECT_EQ(errorOf(send(Command::LevelUpReward, object({{"reward_id", std::to_string(kTenthLevelGift)}}))),
              Error::AlreadyClaimed);
    // The id is the claimed one, but as a number it is malformed and not already claimed, so the
    // form is checked first. Text that is no number fails in the same way.
    EXPECT_EQ(errorOf(send(Command::LevelUpReward, object({{"reward_id", kTenthLevelGift}}))), Error::Malformed);
    EXPECT_EQ(errorOf(send(Command::LevelUpReward, object({{"reward_id", "chest"}}))), Error::Malformed);
}

TEST_F(DailyRewardsTest, EachFruitIsPickedOnceInItsHoursAndTheBlessingAfterAllThree) {
    // A pick that yields nothing is not an error; the reply then has false in idun_reward.
    const auto pick = [this] { return send(Command::IdunReward)["data"]; };
    const auto picked = [this] { return send(Command::IdunInfo)["data"]["info"].size(); };
    const Millis midnight = startOfDay(m_now);

    m_now = midnight + 10 * kHour;  // Between the morning's and the midday's hours.
    EXPECT_FALSE(pick()["idun_reward"].asBool());

    // One hour inside each of the three periods. A second pick within the first two yields
    // nothing.
    for (const int hour : {7, 13, 19}) {
        m_now = midnight + hour * kHour;
        const Json::Value fruit = pick();
        EXPECT_TRUE(fruit["idun_reward"].asBool()) << hour;
        EXPECT_FALSE(fruit["resources"].empty()) << hour;
        // After the third fruit another pick would bring the blessing, which is checked on its own
        // below.
        if (hour != 19) {
            EXPECT_FALSE(pick()["idun_reward"].asBool()) << hour;
        }
    }
    EXPECT_EQ(picked(), 3u);

    // The clock still stands at 19:00. With three fruits picked, the same command gives the
    // blessing, which counts as a fourth entry, and after it nothing more that day.
    const Json::Value blessing = pick();
    EXPECT_TRUE(blessing["idun_reward"].asBool());
    EXPECT_EQ(picked(), 4u);
    EXPECT_FALSE(pick()["idun_reward"].asBool());

    m_now = midnight + kDay + 7 * kHour;  // A new day, a new tree.
    EXPECT_EQ(picked(), 0u);
    EXPECT_TRUE(pick()["idun_reward"].asBool());
}

TEST_F(DailyRewardsTest, TheJewellersSeriesGrowsDayByDayAndItsBoxesOpenOnceADay) {
    // Asking counts as the day's visit: the first question starts the series at 1, a second on the
    // same day leaves it there, and one on the next day makes it 2.
    const auto series = [this] { return send(Command::JewellerInfo)["data"]["continued"].asInt(); };
    EXPECT_EQ(series(), 1);
    EXPECT_EQ(series(), 1);
    m_now += kDay;
    EXPECT_EQ(series(), 2);

    const int diamonds = amountOf(Resource::Diamond);
    const Json::Value opened = send(Command::JewellerReward)["data"];
    ASSERT_EQ(opened["rewards"].size(), 2u);
    // Both rewards are paid in diamonds, so their sum must equal what the account gained.
    const int total = opened["rewards"][0]["item_count"].asInt() + opened["rewards"][1]["item_count"].asInt();
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds + total);
    // The opened rewards stay in the info for that day, which lets the game show them again.
    EXPECT_EQ(send(Command::JewellerInfo)["data"]["rewards"].size(), 2u);
    EXPECT_EQ(errorOf(send(Command::JewellerReward)), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds + total);

    // The last visit was two days ago, so the series begins again at 1 instead of going on to 3.
    m_now += 2 * kDay;  // A day missed.
    EXPECT_EQ(series(), 1);
    EXPECT_TRUE(send(Command::JewellerInfo)["data"]["rewards"].empty());
}

TEST_F(DailyRewardsTest, TheRichKingPlaysThriceADayWithARestBetweenAndPaysTheSlotItTells) {
    const Json::Value info = send(Command::RichKingRewardInfo)["data"];
    EXPECT_EQ(info["no"], 0);
    ASSERT_EQ(info["slots"].size(), 5u);
    // An end of 0 means that no bonus time has been won yet.
    EXPECT_EQ(info["resources"][0]["bonus_gold_time"]["end"].asInt64(), 0);

    for (int play = 1; play <= 3; ++play) {
        const Json::Value won = send(Command::RichKingReward)["data"];
        EXPECT_EQ(won["no"], play);
        int winners = 0;
        // A winning slot adds 1, so the sum proves that there is exactly one.
        for (const Json::Value& slot : won["slots"]) winners += slot["reward"].asBool();
        EXPECT_EQ(winners, 1);
        const Json::Value& resources = won["resources"];
        // The bonus time just won is in the last entry of the resources.
        EXPECT_GT(resources[resources.size() - 1]["bonus_gold_time"]["end"].asInt64(), m_now);
        // Tried again at once: after the first two plays the rest is the reason for the refusal,
        // after the third the day's limit. Half an hour later the next play is open.
        EXPECT_EQ(errorOf(send(Command::RichKingReward)), play < 3 ? Error::NotAllowed : Error::LimitReached);
        m_now += 30 * kMinute;
    }
    // Three half hours have brought the clock from 18:00 to 19:30, still the same day, so the
    // limit holds even after a rest.
    EXPECT_EQ(errorOf(send(Command::RichKingReward)), Error::LimitReached);
    m_now += kDay;
    EXPECT_EQ(send(Command::RichKingRewardInfo)["data"]["no"], 0);
}

TEST_F(DailyRewardsTest, EnteringTheGameTellsEveryStallAsItsOwnCommandWouldAndIsADayOfTheJewellersSeries) {
    withAccount([](World&, Account& account) { allowCheats(account); });
    send(Command::CheatSetLevel, object({{"level", 12}}));
    // The first day of the series. The play after it gives the Rich King's count something to lose
    // by the next day.
    send(Command::JewellerInfo);
    send(Command::RichKingReward);
    m_now += kDay;

    // Entering comes first on the new day and JewellerInfo is not sent on it at all. The 2 here,
    // and the 3 on the following day, therefore rest on the entry being counted as a visit.
    const Json::Value entered = send(Command::EnterGameInfo)["data"];
    EXPECT_EQ(entered["levelup_reward_list"], send(Command::LevelUpRewardList)["data"]["rewards"]);
    EXPECT_EQ(entered["richking_info"], send(Command::RichKingRewardInfo)["data"]);
    EXPECT_EQ(entered["reward_reset_time_info"], send(Command::RewardResetTime)["data"]);
    EXPECT_EQ(entered["jeweller_info"]["continued"], 2);
    // Must be an empty array; a null would not compare equal to it.
    EXPECT_EQ(entered["jeweller_info"]["rewards"], Json::Value(Json::arrayValue));

    m_now += kDay;  // Entering the game kept the series going.
    EXPECT_EQ(send(Command::EnterGameInfo)["data"]["jeweller_info"]["continued"], 3);
    EXPECT_EQ(send(Command::JewellerInfo)["data"]["continued"], 3);
}

}  // namespace
}  // namespace server
