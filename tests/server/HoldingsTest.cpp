/*
 * Checks the commands that report what an account holds: the regenerating resources and the
 * inventory, whole or by kind. The answers are compared with what `GetData` shows for the same
 * account, so the separate commands cannot drift from it. Requests with values out of range or of
 * the wrong type must come back as `Malformed`.
 */
#include <set>

#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kWarrior = 110101011;
constexpr int kArcher = 110103011;
constexpr int kHeimdallr = 110317101;  // A numen.
constexpr int kSword = 160401111;
constexpr int kOre = 161005013;

class ServerHoldings : public ServerTest {
protected:
    ServerHoldings() { logIn(); }

    // A multiset keeps duplicates, so two swords count as two and order does not matter.
    static std::multiset<int> templatesIn(const Json::Value& entries) {
        std::multiset<int> templates;
        for (const Json::Value& entry : entries) templates.insert(entry["template_id"].asInt());
        return templates;
    }
};

TEST_F(ServerHoldings, HeartsAndBattlePointsComeAsTheyHaveRegenerated) {
    // Both resources are emptied first, so an amount above zero a day later can only come from
    // regeneration.
    withAccount([](World& world, Account& account) {
        Wallet wallet(world, account);
        wallet.pay(Resource::Heart, wallet.amount(Resource::Heart));
        wallet.pay(Resource::BattlePoint, wallet.amount(Resource::BattlePoint));
    });
    m_now += kDay;
    // Taken after the clock moves and before the loop, so both sides of the comparison belong to
    // the same moment.
    const Json::Value shown = send(Command::GetData)["data"];
    const struct {
        Command command;
        const char* key;
        Resource resource;
    } cases[]{
        {Command::HeartInfo, "heart", Resource::Heart},
        {Command::BattlePointInfo, "battlepoint", Resource::BattlePoint},
    };
    for (const auto& [command, key, resource] : cases) {
        SCOPED_TRACE(key);
        const Json::Value entry = send(command, object({{key, 0}}))["data"]["resources"][0];
        EXPECT_EQ(entry["class"], static_cast<int>(resource));
        // The third number of `variation` is the amount held now, the one that `GetData` shows
        // under the same key.
        EXPECT_GT(entry["variation"][2].asInt(), 0);
        EXPECT_EQ(entry["variation"][2], shown[key]);
        EXPECT_EQ(errorOf(send(command, object({{key, -1}}))), Error::Malformed);
        EXPECT_EQ(errorOf(send(command, object({{key, "full"}}))), Error::Malformed);
    }
}

TEST_F(ServerHoldings, TheInventoryComesWholeOrOneKindAsTheGameKeepsIt) {
    for (const int templateId : {kWarrior, kArcher, kHeimdallr, kSword, kSword, kOre}) give(templateId);
    const Json::Value whole = send(Command::InvenList1)["data"];
    ASSERT_TRUE(whole.isArray());
    EXPECT_EQ(whole, send(Command::GetData)["data"]["inven"]);

    const auto kind = [&](int type, int unitClass) {
        return send(Command::InvenList2, object({{"type", type}, {"class", unitClass}}))["data"];
    };
    const Json::Value warriors = kind(1, 1);
    EXPECT_EQ(warriors["type"], 1);
    EXPECT_EQ(warriors["class"], 1);
    // Tested by membership, so heroes the account holds besides the given ones do no harm. The
    // numen is listed among the warriors, and the archer is not.
    const std::multiset<int> heroes = templatesIn(warriors["inven"]);
    EXPECT_TRUE(heroes.contains(kWarrior) && heroes.contains(kHeimdallr));
    EXPECT_FALSE(heroes.contains(kArcher));
    for (const Json::Value& entry : warriors["inven"]) EXPECT_EQ(entry["type"], 1);

    // Equipment of every slot comes together, as the game keeps it in one list.
    EXPECT_EQ(templatesIn(kind(4, 3)["inven"]).count(kSword), 2u);
    // Whole equality: the one ore given must come alone, with no sword or hero beside it.
    EXPECT_EQ(templatesIn(kind(8, 0)["inven"]), std::multiset<int>{kOre});
    for (const int type : {0, 3, 6, 7, 11}) {
        EXPECT_EQ(errorOf(send(Command::InvenList2, object({{"type", type}, {"class", 1}}))), Error::Malformed) << type;
    }
}

}  // namespace
}  // namespace server
