/*
 * Checks buying inventory room, trading selection tickets for equipment and levelling the war
 * machine. Each test sets the exact currency or fills the inventory so that a request lands just
 * inside or just outside a limit, then looks at the balance or the counts to see that a refusal
 * took nothing.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kGearTicket = 161006013;
constexpr int kOutfitTicket = 161006023;
constexpr int kWarriorGear = 910500013;
constexpr int kRunedSword = 160401131;
constexpr int kRunedDagger = 160401231;

class ServerInventory : public ServerTest {
protected:
    // One row replaces the tank table, so the upgrade prices checked below rest on a base of 100
    // gold.
    ServerInventory()
        : ServerTest({{"tank", R"([{"id": 120101001, "class": 1, "upgrade_gold": 100,
                                                  "upgrade_gold_cid": 320000005}])"}}) {
        logIn();
    }

    // With `all` false one step is bought; with it true, the remaining steps together.
    Json::Value extend(Command command, bool all) { return send(command, object({{"full_unlock", all}})); }

    // `member` names the single piece wanted and stays 0 when a whole series is taken.
    Json::Value choose(Command command, const std::string& ticket, int series, int member = 0) {
        return send(command, object({{"ticket_uuid", ticket}, {"series_id", series}, {"unit_id", member}}));
    }
};

TEST_F(ServerInventory, RoomIsBoughtByTheStepOrAllAtOnceUpToTheLargestSize) {
    // The first step costs 20 and leaves 879, one short of the 880 that the other eleven cost
    // together.
    setAmount(Resource::Diamond, 20 + 880 - 1);
    EXPECT_EQ(extend(Command::ShopInvenUnlock, false)["data"]["inven_size"], 80);
    EXPECT_EQ(errorOf(extend(Command::ShopInvenUnlock, true)), Error::CannotAfford);

    setAmount(Resource::Diamond, 880 + 20);  // Steps 2 to 12 cost 30, 40 ... 130.
    const Json::Value all = extend(Command::ShopInvenUnlock, true)["data"];
    EXPECT_EQ(all["inven_size"], 300);
    EXPECT_EQ(all["inven_unlock_count"], 12);
    EXPECT_EQ(errorOf(extend(Command::ShopInvenUnlock, false)), Error::LimitReached);

    // Room for units has its own steps: it starts again at the first price of 20, which is just
    // what is left.
    EXPECT_EQ(extend(Command::ShopUnitInvenUnlock, false)["data"]["inven_unit_size"], 80);
    EXPECT_EQ(amountOf(Resource::Diamond), 0);
}

TEST_F(ServerInventory, ATicketBuysOnlyWhatItOffersAndOnlyOnce) {
    const std::string ticket = give(kGearTicket);
    const Command single = Command::UseSingleSelectionItem;
    // None of these refusals may use up the ticket, since the same one buys the sword below.
    EXPECT_EQ(errorOf(choose(single, ticket, kWarriorGear, kRunedDagger)), Error::NotAllowed);
    EXPECT_EQ(errorOf(choose(single, ticket, kWarriorGear + 1, kRunedSword + 10)), Error::NotAllowed);
    EXPECT_EQ(errorOf(choose(Command::UseSetSelectionItem, ticket, kWarriorGear)), Error::NotAllowed);

    EXPECT_EQ(choose(single, ticket, kWarriorGear, kRunedSword)["data"]["rewards"][0]["template_id"], kRunedSword);
    EXPECT_EQ(errorOf(choose(single, ticket, kWarriorGear, kRunedSword)), Error::NotFound);
    EXPECT_EQ(countOf(kRunedSword), 1);
}

TEST_F(ServerInventory, AWholeSeriesNeedsRoomForEveryPiece) {
    const std::string tickets = give(kOutfitTicket, 2);
    // After the first six pieces there are 55; another six would make 61. The refusal must come
    // before the second ticket is spent.
    give(kRunedDagger, 49);
    EXPECT_EQ(choose(Command::UseSetSelectionItem, tickets, kWarriorGear)["data"]["rewards"].size(), 6u);
    EXPECT_EQ(errorOf(choose(Command::UseSetSelectionItem, tickets, kWarriorGear)), Error::InventoryFull);
    EXPECT_EQ(countOf(kOutfitTicket), 1);
}

TEST_F(ServerInventory, AWarMachineLevelsUpAsFarAsItsOwnersLevelAllows) {
    Json::Value request;
    withAccount([&](World&, Account& account) { request["unique_id"] = account.tank; });
    setAmount(Resource::Gold, 1000);
    // Level 2 costs 100 * 2 and level 3 costs 100 * 3. The 500 left would cover 400 for a fourth
    // level, so the next refusal comes from the level limit.
    EXPECT_EQ(send(Command::LevelUp, request)["data"]["item"]["level"], 2);
    EXPECT_EQ(send(Command::LevelUp, request)["data"]["item"]["level"], 3);
    EXPECT_EQ(errorOf(send(Command::LevelUp, request)), Error::LimitReached);
    EXPECT_EQ(amountOf(Resource::Gold), 1000 - 200 - 300);
    EXPECT_EQ(errorOf(send(Command::LevelUp, object({{"unique_id", give(kRunedSword)}}))), Error::NotAllowed);
}

}  // namespace
}  // namespace server
