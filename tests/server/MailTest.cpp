/*
 * Checks the mailbox: numbering, expiry, claiming and the season rewards that wait in it. Tests
 * write mails straight into the account with post(), list them with mails() and hand the listed
 * ids to claim(). The listing has to come before the claim, since a posted mail carries no id
 * until then. Amounts are compared with a reading taken just before the claim, so the starting
 * gold does not matter.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kGold = 160601001;
constexpr int kWarrior = 110101011;
constexpr Error kBarracksFull{51};
constexpr Error kPartlyDelivered{52};
constexpr int kArenaChampionMail = 401000001;
constexpr int kSiegeSeasonMail = 406900001;

class MailTest : public ServerTest {
protected:
    MailTest() { logIn(); }

    // Appends a mail as stored data, without an id. A sentAt in the past makes an old mail, and a
    // template and count of 0 make one without goods, which is listed as type "N".
    void post(int templateId, int count, Millis sentAt, const std::string& note = "a gift", int rewardMailId = 0) {
        withAccount([&](World&, Account& account) {
            account.sections["mail"].append(object({{"template_id", templateId},
                                                    {"count", count},
                                                    {"ment", note},
                                                    {"sent_at", sentAt},
                                                    {"reward_mail_id", rewardMailId}}));
        });
    }

    Json::Value mails() { return send(Command::MailList, object({{"last_mail", 0}}))["data"]["list"]; }

    // The order of the ids matters, because a claim stops at the first mail that does not fit.
    Json::Value claim(const Json::Value& ids) { return send(Command::MailReward, object({{"list", ids}})); }

    void fillBarracks() {
        withAccount([](World& world, Account& account) {
            // The loop ends because each warrior takes up room; afterwards one more unit cannot be
            // delivered.
            Inventory inventory(world, account);
            while (inventory.unitRoom() > 0) inventory.grant(kWarrior);
        });
    }
};

TEST_F(MailTest, MailsAreNumberedOnceAndGoneAfterAMonth) {
    // At 31 days this mail is past the 30 that a mail lives, so three are posted and two are
    // listed.
    post(kGold, 100, m_now - 31 * kDay, "too old");
    post(kGold, 100, m_now - kDay);
    post(0, 0, m_now, "news");
    const Json::Value list = mails();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["mail_type"], "P");
    EXPECT_EQ(list[0]["item_id"], kGold);
    // The end counts from the sending and not from the listing: sent a day ago, the mail has 29
    // days left.
    EXPECT_EQ(list[0]["end_date"].asInt64(), m_now - kDay + 30 * kDay);
    EXPECT_EQ(list[1]["mail_type"], "N");
    EXPECT_NE(list[0]["mail_id"], list[1]["mail_id"]);
    // A second listing must give the same id, or an id that a client holds would stop working.
    EXPECT_EQ(mails()[0]["mail_id"], list[0]["mail_id"]);
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_mail"], 2);
}

TEST_F(MailTest, AMailIsClaimedOnce) {
    post(kGold, 100, m_now);
    post(kWarrior, 1, m_now);
    const Json::Value list = mails();
    const int gold = amountOf(Resource::Gold);
    const Json::Value reply = claim(array({list[0]["mail_id"], list[1]["mail_id"]}));
    ASSERT_EQ(errorOf(reply), Error::None);
    // Gold is reported under resources and the unit under rewards, so each list has one entry.
    EXPECT_EQ(reply["data"]["resources"].size(), 1u);
    EXPECT_EQ(reply["data"]["rewards"].size(), 1u);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 100);
    EXPECT_EQ(mails().size(), 0u);
    // A claimed mail has left the list, yet its id is still known: the answer is AlreadyClaimed
    // and not NotFound.
    EXPECT_EQ(errorOf(claim(array({list[0]["mail_id"]}))), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 100);
}

TEST_F(MailTest, AFullBarracksStopsTheClaimAndKeepsWhatWasDelivered) {
    post(kGold, 100, m_now);
    post(kWarrior, 1, m_now);
    post(kGold, 50, m_now);
    fillBarracks();
    const Json::Value list = mails();
    const int gold = amountOf(Resource::Gold);

    // With nothing delivered the answer is kBarracksFull; once an earlier mail has gone through,
    // it is kPartlyDelivered.
    EXPECT_EQ(errorOf(claim(array({list[1]["mail_id"]}))), kBarracksFull);
    // The first mail pays 100, the warrior stops the claim, and the last mail's 50 are not paid
    // although gold would fit. Two mails are left.
    const Json::Value reply = claim(array({list[0]["mail_id"], list[1]["mail_id"], list[2]["mail_id"]}));
    EXPECT_EQ(errorOf(reply), kPartlyDelivered);
    EXPECT_EQ(reply["data"]["resources"].size(), 1u);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 100);
    EXPECT_EQ(mails().size(), 2u);
}

TEST_F(MailTest, ASeasonsRewardIsWaitingUntilItsMailIsClaimed) {
    post(kGold, 100, m_now, "arena season", kArenaChampionMail);
    post(kGold, 100, m_now, "siege season", kSiegeSeasonMail);
    post(kGold, 100, m_now);
    // Maps each mode to true while its reward waits, which the reply shows by a null reward_date.
    const auto waiting = [&] {
        std::map<std::string, bool> modes;
        const Json::Value reply = send(Command::RewardWhetherOrNot);
        for (const Json::Value& mode : reply["data"]["reward"]) {
            modes[mode["name"].asString()] = mode["reward_date"].isNull();
        }
        return modes;
    };
    using Modes = std::map<std::string, bool>;
    // Whole maps are compared, so a missing or additional mode fails too. The third mail has
    // reward id 0 and belongs to no mode.
    EXPECT_EQ(waiting(), (Modes{{"ARENA", true}, {"WARFARE", true}, {"WORLDBOSS", false}}));

    // The loop runs over its own copy of the list, so claiming inside it does not disturb the
    // iteration.
    for (const Json::Value& mail : mails()) {
        if (mail["reward_mail_id"] == kArenaChampionMail) {
            EXPECT_EQ(errorOf(claim(array({mail["mail_id"]}))), Error::None);
        }
    }
    EXPECT_EQ(waiting(), (Modes{{"ARENA", false}, {"WARFARE", true}, {"WORLDBOSS", false}}));
}

}  // namespace
}  // namespace server
