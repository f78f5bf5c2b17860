/*
 * Checks what can be done with items: opening chests and horns, handing in quest tokens,
 * enchanting, selling and equipping. Enchanting is normally a matter of chance, so the main
 * fixture loads a rate table whose outcomes are certain, and two derived fixtures add a table that
 * changes the price. The tests follow each request from its reply to the stored counts and gold,
 * so they catch both a wrong answer and a wrong charge.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kRaggedChest = 160701001;
constexpr int kWarriorHorn = 160702001;
constexpr int kSturdyWarriorHero = 110101012;
constexpr int kWornSword = 160401111;
constexpr int kSturdySword = 160401121;
constexpr int kSturdyHelm = 160402121;
constexpr int kRunedSword = 160401131;
constexpr int kRunedDagger = 160401231;
constexpr int kHonourOre = 161005001;  // A class-5 token.
constexpr int kAle = 161004001;

class ServerItems : public ServerTest {
protected:
    // Tier 2 takes a tier-2 material for certain and a tier-1 one never, with a bonus of 7.5 for the failure.
    explicit ServerItems(std::map<std::string, std::string> tables = {}) : ServerTest(withRates(std::move(tables))) {
        logIn();
    }

    // Static, because it runs before the base class is built. `emplace` does not overwrite, so a
    // rate table passed in by a derived fixture would win over this one.
    static std::map<std::string, std::string> withRates(std::map<std::string, std::string> tables) {
        tables.emplace(
            "item_enchant_rate",
            R"([{"id": 460000002, "type": 2, "tier1": 0, "tier1_bonus": 7.5, "tier2": 100, "tier2_bonus": 20}])");
        return tables;
    }

    // Asks the inventory afresh on each call, which lets `fillBarracks` stop as soon as enough
    // heroes are in.
    int unitRoom() {
        int room = 0;
        withAccount([&](World& world, Account& account) { room = Inventory(world, account).unitRoom(); });
        return room;
    }

    /// Fills the barracks but for `left` places.
    void fillBarracks(int left) {
        while (unitRoom() > left) give(kSturdyWarriorHero);
    }

    // Each entry of `materials` is the unique id of a piece to be consumed.
    Json::Value enchant(const std::string& target, const Json::Value& materials) {
        return send(Command::ItemEnchant, object({{"unique_id", target}, {"materials", materials}}));
    }

    Json::Value sell(const Json::Value& ids) { return send(Command::ShopSell, object({{"unique_id", ids}})); }
};

TEST_F(ServerItems, AChestGivesOnePieceOfItsTierAndOpeningAllSpendsEveryChest) {
    give(kRaggedChest);
    const std::string chest = give(kRaggedChest);
    // A `unique_id` opens a single chest and leaves the other; a `template_id`, used further down,
    // opens all chests of that kind.
    const Json::Value one = send(Command::OpenBox, object({{"unique_id", chest}}))["data"];
    ASSERT_EQ(one["rewards"].size(), 1u);
    const int piece = one["rewards"][0]["template_id"].asInt();
    // For the worn sword, 160401111 / 100000 is 1604, which marks equipment, and 160401111 / 10 %
    // 10 is 1, its tier. The sturdy sword 160401121 gives 2.
    EXPECT_EQ(piece / 100000, 1604) << piece;
    EXPECT_EQ(piece / 10 % 10, 1) << "tier";
    EXPECT_EQ(countOf(kRaggedChest), 1);

    give(kRaggedChest);
    const Json::Value all = send(Command::OpenBox, object({{"template_id", kRaggedChest}}))["data"];
    EXPECT_EQ(all["rewards"].size(), 2u);
    EXPECT_EQ(countOf(kRaggedChest), 0);
    EXPECT_TRUE(all["inven"].isArray());
    // A kind that can be opened but is not owned is `NotFound`; a kind that cannot be opened is
    // `NotAllowed`.
    EXPECT_EQ(errorOf(send(Command::OpenBox, object({{"template_id", kRaggedChest}}))), Error::NotFound);
    EXPECT_EQ(errorOf(send(Command::OpenBox, object({{"template_id", kWornSword}}))), Error::NotAllowed);
}

TEST_F(ServerItems, AHornCallsItsHeroOnlyWhileTheBarracksHaveRoom) {
    const std::string horn = give(kWarriorHorn);
    give(kWarriorHorn);
    fillBarracks(1);
    // Two horns need two places and only one is free. The request is refused as a whole instead of
    // calling one hero, and both horns stay.
    EXPECT_EQ(errorOf(send(Command::OpenBox, object({{"template_id", kWarriorHorn}}))), Error::InventoryFull);
    EXPECT_EQ(countOf(kWarriorHorn), 2);

    const Json::Value called = send(Command::OpenBox, object({{"unique_id", horn}}))["data"];
    EXPECT_EQ(called["rewards"][0]["template_id"], kSturdyWarriorHero);
    EXPECT_EQ(unitRoom(), 0);
    EXPECT_EQ(countOf(kWarriorHorn), 1);
}

TEST_F(ServerItems, AQuestTokenIsHandedInButNoOtherMaterial) {
    const std::string token = give(kHonourOre, 2);
    const std::string ale = give(kAle);
    // The ale is owned, so the refusal is about its kind. The token stack then shrinks by one, not
    // by the whole entry.
    EXPECT_EQ(errorOf(send(Command::QuestGetFromItem, object({{"iid", ale}}))), Error::NotAllowed);
    EXPECT_TRUE(send(Command::QuestGetFromItem, object({{"iid", token}}))["data"]["inven"].isArray());
    EXPECT_EQ(countOf(kHonourOre), 1);
    EXPECT_EQ(countOf(kAle), 1);
}

TEST_F(ServerItems, AFailedEnchantSpendsTheMaterialsAndLeavesTheBonusForTheNextTry) {
    setAmount(Resource::Gold, 10'000);
    const std::string sword = give(kSturdySword);
    const std::string worn = give(kWornSword);
    // A tier-1 material on a tier-2 sword has a rate of 0 and must fail. The material and the gold
    // are gone all the same, and the row's 7.5 is kept on the sword as points.
    const Json::Value failed = enchant(sword, array({worn}))["data"];
    EXPECT_FALSE(failed["result"].asBool());
    EXPECT_EQ(failed["item"]["enchant_level"], 0);
    EXPECT_DOUBLE_EQ(failed["item"]["enchant_point"].asDouble(), 7.5);
    // Tier 2 costs 200 a material for its first level, which scales by 1 there.
    EXPECT_EQ(amountOf(Resource::Gold), 10'000 - 200);
    EXPECT_EQ(countOf(kWornSword), 0);

    // Two tier-2 materials, each at 100, make success certain. A helm serves for a sword, so the
    // slot does not matter. Success clears the points, and the gold is again charged for each
    // material.
    const Json::Value succeeded = enchant(sword, array({give(kSturdyHelm), give(kSturdySword)}))["data"];
    EXPECT_TRUE(succeeded["result"].asBool());
    EXPECT_EQ(succeeded["item"]["enchant_level"], 1);
    EXPECT_EQ(succeeded["item"]["enchant_point"].asDouble(), 0);
    EXPECT_EQ(amountOf(Resource::Gold), 10'000 - 200 - 2 * 200);
    EXPECT_EQ(thing(sword).enchantLevel, 1);
}

// Equipment's enchant gold scales by this row, whose first level here has a factor of four decimals, or by none.
class ServerItemsAtAnOddFactor : public ServerItems {
protected:
    ServerItemsAtAnOddFactor() : ServerItems({{"constant", R"([{"id": 320000008, "lv1": 1.2375}])"}}) {}
};

class ServerItemsWithoutAFactor : public ServerItems {
protected:
    // An empty table, so the lookup of the price factor finds no row.
    ServerItemsWithoutAFactor() : ServerItems({{"constant", "[]"}}) {}
};

TEST_F(ServerItemsAtAnOddFactor, AnEnchantCostsWhatTheGameShowsEachMaterialDroppingTheFraction) {
    setAmount(Resource::Gold, 10'000);
    const std::string sword = give(kSturdySword);
    ASSERT_TRUE(enchant(sword, array({give(kSturdyHelm), give(kSturdySword)}))["data"]["result"].asBool());
    // 200 × 1.2375 is 247.5 a material; a rounded factor or a rounded price would make 496 or 495.
    EXPECT_EQ(amountOf(Resource::Gold), 10'000 - 2 * 247);
}

TEST_F(ServerItemsWithoutAFactor, AnEnchantWhosePriceNoRowScalesCostsNothingAsTheGameShowsIt) {
    setAmount(Resource::Gold, 10'000);
    // The enchant must really have gone through; otherwise the unchanged gold would prove nothing.
    ASSERT_TRUE(enchant(give(kSturdySword), array({give(kSturdyHelm)}))["data"]["result"].asBool());
    EXPECT_EQ(amountOf(Resource::Gold), 10'000);
}

TEST_F(ServerItems, AnEnchantIsRefusedForWrongMaterialsTooLittleGoldOrTheHighestLevel) {
    setAmount(Resource::Gold, 10'000);
    const std::string sword = give(kSturdySword);
    // Reused in several cases and again below, which works only because a refused enchant does not
    // consume its materials.
    const std::string other = give(kSturdySword);
    const std::string higher = give(kRunedSword);
    const struct {
        const char* what;
        Json::Value materials;
        Error error;
    } kCases[] = {
        {"none", array(), Error::Malformed},
        {"itself", array({sword}), Error::NotAllowed},
        {"twice the same", array({other, other}), Error::Malformed},
        {"a higher tier", array({higher}), Error::NotAllowed},
        {"no equipment", array({give(kAle)}), Error::NotFound},
        {"six",
         array({other, give(kWornSword), give(kWornSword), give(kWornSword), give(kWornSword), give(kWornSword)}),
         Error::Malformed},
    };
    for (const auto& [what, materials, error] : kCases) EXPECT_EQ(errorOf(enchant(sword, materials)), error) << what;

    // One gold less than the 200 that a single material costs. Both sturdy swords, target and
    // material, must still be there.
    setAmount(Resource::Gold, 199);
    EXPECT_EQ(errorOf(enchant(sword, array({other}))), Error::CannotAfford);
    EXPECT_EQ(countOf(kSturdySword), 2);

    setAmount(Resource::Gold, 10'000);
    // The level is written straight into the account, since ten successful enchants would be
    // needed to reach it. The gold is restored first, so that only the level can be the reason for
    // the refusal.
    withAccount(
        [&](World& world, Account& account) { found(Inventory(world, account).find(sword)).enchantLevel = 10; });
    EXPECT_EQ(errorOf(enchant(sword, array({other}))), Error::LimitReached);
}

TEST_F(ServerItems, SellingPaysEachEntrysPriceAndSparesTheSelectedParty) {
    setAmount(Resource::Gold, 0);
    const std::string sword = give(kWornSword);
    const std::string ale = give(kAle, 5);
    // An entry is sold with its whole stack: the sword brings 50 and five ales bring 2 each.
    const Json::Value sold = sell(array({sword, ale}))["data"];
    EXPECT_EQ(sold["sell_items"].size(), 2u);
    // The second number of `variation` is the change, while the third, read in other tests, is the
    // resulting amount.
    EXPECT_EQ(sold["gainGold"]["variation"][1], 50 + 10);
    EXPECT_EQ(amountOf(Resource::Gold), 60);
    EXPECT_EQ(countOf(kAle), 0);

    std::string leader;
    withAccount([&](World&, Account& account) { leader = account.party()[0]; });
    ASSERT_FALSE(leader.empty());
    // The first hero of the selected party cannot be sold, even though the account owns it.
    EXPECT_EQ(errorOf(sell(array({leader}))), Error::NotAllowed);
    const std::string spare = give(kSturdyWarriorHero);
    // A repeated id is refused before anything is sold, so the spare hero is still there to be
    // sold once for 200. A third attempt no longer finds it.
    EXPECT_EQ(errorOf(sell(array({spare, spare}))), Error::Malformed);
    EXPECT_EQ(sell(array({spare}))["data"]["gainGold"]["variation"][1], 200);
    EXPECT_EQ(errorOf(sell(array({spare}))), Error::NotFound);
}

TEST_F(ServerItems, APieceGoesOnlyOnAHeroOfItsClassInItsSlotAndSendsTheOldOneBack) {
    std::string warrior;
    // The party's first hero is a warrior, so the warrior's swords fit and the rogue's dagger does
    // not.
    withAccount([&](World&, Account& account) { warrior = account.party()[0]; });
    const std::string worn = give(kWornSword);
    const std::string sturdy = give(kSturdySword);
    // The short form of the command: the hero's id comes first, then the item's, with one slot for
    // the pair.
    const auto wear = [&](const std::string& item, int slot) {
        return send(Command::Equip, object({{"unique_id", array({warrior, item})}, {"slot_no", slot}}));
    };
    EXPECT_EQ(errorOf(wear(worn, 2)), Error::NotAllowed);
    EXPECT_EQ(errorOf(wear(give(kRunedDagger), 1)), Error::NotAllowed) << "a rogue's";
    EXPECT_TRUE(wear(worn, 1)["data"]["inven"].isArray());
    EXPECT_EQ(thing(worn).wornBy, warrior);
    EXPECT_EQ(errorOf(wear(worn, 1)), Error::NotAllowed) << "worn already";

    // The list form puts on several pieces at once, each as a slot and an id. Slot 1 is taken, so
    // the old sword loses its wearer but stays in the inventory, as the count at the end shows.
    const Json::Value list = array({array({1, sturdy}), array({2, give(kSturdyHelm)})});
    send(Command::Equip, object({{"equip", object({{"unit_uuid", warrior}, {"list", list}})}}));
    EXPECT_EQ(thing(sturdy).wornBy, warrior);
    EXPECT_TRUE(thing(worn).wornBy.empty());
    EXPECT_EQ(countOf(kWornSword), 1);
}

}  // namespace
}  // namespace server
