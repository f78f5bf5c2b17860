/*
 * Checks, through the commands a client sends, how a hero is fed experience, how pieces are put on
 * it and how a draught starts a timed boost. The fixture logs in first, because the tests work on
 * that session's account. Each test gives itself items, sends a command and compares the reply or
 * the stored account with numbers worked out by hand. Refusals are checked for their error and, in
 * several places, for what they left untouched.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kRecruit = 110101011;    // A warrior of tier 1, whose levels end at 40 * level^2 experience.
constexpr int kAle = 161004001;        // 50 experience for 20 gold, times the level's and the tier's factors.
constexpr int kMead = 161004004;       // 3,200 experience for 540 gold.
constexpr int kHonourOre = 161005001;  // A quest token.
constexpr int kWornSword = 160401111;  // A warrior's, for slot 1.
constexpr int kSturdySword = 160401121;
constexpr int kWornHelm = 160402111;  // Slot 2.
constexpr int kDraughtOfWisdom = 160917001;

class ServerHeroGear : public ServerTest {
protected:
    ServerHeroGear() { logIn(); }

    // Looks in the stored inventory, not in a reply, so an entry used up to its last piece shows
    // as gone.
    bool owns(const std::string& uniqueId) {
        bool found = false;
        withAccount([&](World& world, Account& account) { found = Inventory(world, account).find(uniqueId); });
        return found;
    }
    void setGold(int gold) {
        withAccount([=](World&, Account& account) { account.resources[Resource::Gold] = gold; });
    }

    // `materials` holds one id for each piece eaten; the same id twice takes two from one stack.
    Json::Value feed(const std::string& unit, const Json::Value& materials) {
        return send(Command::UseExpItem, object({{"unit", unit}, {"materials", materials}}));
    }
};

TEST_F(ServerHeroGear, FeedingRaisesTheLevelByTheTableAndCostsWhatTheGameShows) {
    setGold(10'000);
    const std::string hero = give(kRecruit);
    const std::string ale = give(kAle, 3);
    // Level 1 ends at 40 experience and level 2 at 160, so 100 lands in level 2. Both ales cost
    // 20, though the first alone already passes level 1: the price follows the level before the
    // feeding.
    const Json::Value fed = feed(hero, array({ale, ale}))["data"];
    EXPECT_EQ(fed["unit"]["level"], 2);
    EXPECT_EQ(fed["unit"]["exp"], 100);
    EXPECT_EQ(amountOf(Resource::Gold), 10'000 - 2 * 20);
    EXPECT_EQ(thing(ale).count, 1);
    EXPECT_TRUE(fed["inven"].isArray());

    // At level 2 the level's factor is 1.1: 540 * 1.1 = 594. 3,300 experience is past the 3,240 that ends level 9.
    const std::string mead = give(kMead);
    EXPECT_EQ(feed(hero, array({mead}))["data"]["unit"]["level"], 10);
    EXPECT_EQ(amountOf(Resource::Gold), 10'000 - 40 - 594);
    EXPECT_FALSE(owns(mead));
}

TEST_F(ServerHeroGear, FeedingStopsAtTheHighestLevelAndIsRefusedThere) {
    setGold(1'000'000);
    const std::string hero = give(kRecruit);
    const std::string meads = give(kMead, 12);
    const Json::Value five = array({meads, meads, meads, meads, meads});
    // Five meads are 16,000 experience, exactly 40 * 20^2: reaching a level's end already counts
    // as the next level. Ten are 32,000, between the ends of level 28 (31,360) and level 29
    // (33,640).
    EXPECT_EQ(feed(hero, five)["data"]["unit"]["level"], 21);
    EXPECT_EQ(feed(hero, five)["data"]["unit"]["level"], 29);
    // Twelve meads make 38,400, past the 36,000 that ends level 30, so the experience is cut to
    // that end.
    const Json::Value fed = feed(hero, array({meads, meads}))["data"];
    EXPECT_EQ(fed["unit"]["level"], 30);
    EXPECT_EQ(fed["unit"]["exp"], 40 * 30 * 30);
    EXPECT_EQ(errorOf(feed(hero, array({give(kAle)}))), Error::LimitReached);
}

TEST_F(ServerHeroGear, FeedingRefusesWhatIsNoExperienceOrMoreThanIsOwned) {
    setGold(10'000);
    const std::string hero = give(kRecruit);
    const std::string ale = give(kAle, 2);
    const Json::Value six = array({ale, ale, ale, ale, ale, ale});
    const struct {
        const char* what;
        Json::Value materials;
        Error error;
    } kCases[] = {
        {"nothing", array(), Error::Malformed},
        {"six at once", six, Error::Malformed},
        {"a quest token", array({give(kHonourOre)}), Error::NotAllowed},
        {"a sword", array({give(kWornSword)}), Error::NotFound},
        {"more than the stack", array({ale, ale, ale}), Error::CannotAfford},
    };
    // The gold would pay for three ales, so the last case fails on the stack of two and not on the
    // price.
    for (const auto& [what, materials, error] : kCases) EXPECT_EQ(errorOf(feed(hero, materials)), error) << what;

    // One gold short of two ales at 20 each; neither the stack nor the hero may change.
    setGold(39);
    EXPECT_EQ(errorOf(feed(hero, array({ale, ale}))), Error::CannotAfford);
    EXPECT_EQ(thing(ale).count, 2);
    EXPECT_EQ(thing(hero).level, 1);
}

TEST_F(ServerHeroGear, OnePieceInTheWrongSlotUndoesAWholeListOfPieces) {
    const std::string hero = give(kRecruit);
    const std::string sword = give(kWornSword);
    const std::string helm = give(kWornHelm);
    const Json::Value list = array({array({1, sword}), array({2, helm})});
    send(Command::Equip, object({{"equip", object({{"unit_uuid", hero}, {"list", list}})}}));
    // The request counts slots from 1, while `wornSlot` counts from 0.
    ASSERT_EQ(thing(helm).wornSlot, 1);

    const std::string sturdy = give(kSturdySword);
    // The first entry is valid by itself. The helm in slot 3 fails after it, and the sturdy sword
    // must then not have replaced the old one.
    const Json::Value wrong = array({array({1, sturdy}), array({3, helm})});
    EXPECT_EQ(errorOf(send(Command::Equip, object({{"equip", object({{"unit_uuid", hero}, {"list", wrong}})}}))),
              Error::NotAllowed);
    EXPECT_TRUE(thing(sturdy).wornBy.empty());
    EXPECT_EQ(thing(sword).wornBy, hero);
}

TEST_F(ServerHeroGear, ADraughtStartsItsBoostAndASecondOneLengthensIt) {
    const std::string first = give(kDraughtOfWisdom);
    const std::string second = give(kDraughtOfWisdom);
    const Json::Value drunk = send(Command::UseBuffItem, object({{"item_uuid", first}}))["data"];
    EXPECT_EQ(drunk["buff"]["exp_boost"]["end_time"].asInt64(), m_now + 3'600'000);
    EXPECT_FALSE(owns(first));
    send(Command::UseBuffItem, object({{"item_uuid", second}}));
    // The clock has not moved, so the second hour is added to the end of the first instead of
    // starting from now. A new login shows that the boost was stored.
    EXPECT_EQ(logIn()["data"]["buff"]["exp_boost"]["end_time"].asInt64(), m_now + 7'200'000);
    EXPECT_EQ(errorOf(send(Command::UseBuffItem, object({{"item_uuid", give(kAle)}}))), Error::NotFound);
}

}  // namespace
}  // namespace server
