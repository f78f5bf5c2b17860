/*
 * Enchants heroes by spending other heroes or soul stones together with gold, and checks taking
 * equipment off. UnitEnchant receives a target and a list of materials; the chance follows from
 * the rate table and the tiers, helped by points kept from failed tries. The rates used are 0 and
 * 100, so outcomes are certain and the tests need no control over chance. Things are granted by
 * give() and followed by their unique ids, and the stored state is compared as well as the reply.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kWarrior = 110101011;  // Tier 1; a new account's first hero.
constexpr int kRogue = 110102011;
constexpr int kSecondTierRogue = 110102012;
constexpr int kSecondTierArcher = 110103012;
// Counts as a material of tier 1, as its 12.5 points for a tier-2 hero show below.
constexpr int kSoulStone = 161008001;
constexpr int kSword = 160401111;

class EnchantingTest : public ServerTest {
protected:
    // A tier-1 hero is certain with a tier-1 material; a tier-2 hero never with one, and keeps 12.5 points from it.
    explicit EnchantingTest(std::map<std::string, std::string> tables = {}) : ServerTest(withRates(std::move(tables))) {
        logIn();
        // A known sum, so the tests can state the gold left as a plain difference.
        withAccount([](World&, Account& account) { account.resources[Resource::Gold] = 10000; });
    }

    // Static, because it runs before the base class is constructed. A table already passed in as
    // enchant_rate is kept, since emplace does not overwrite an existing key.
    static std::map<std::string, std::string> withRates(std::map<std::string, std::string> tables) {
        tables.emplace("enchant_rate", R"([
              {"id": 330000001, "type": 1, "tier1": 100, "tier1_bonus": 20},
              {"id": 330000002, "type": 2, "tier1": 0, "tier1_bonus": 12.5, "tier2": 100, "tier2_bonus": 20}])");
        return tables;
    }

    // Returns the unique id, the only way to tell two things of the same template apart.
    std::string give(int templateId) {
        std::string uniqueId;
        withAccount([&](World& world, Account& account) {
            uniqueId = Inventory(world, account).grant(templateId)[0]["unique_id"].asString();
        });
        return uniqueId;
    }

    // Shows whether a material was spent, since a spent one can no longer be found in the
    // inventory.
    bool owns(const std::string& uniqueId) {
        bool owned = false;
        withAccount([&](World& world, Account& account) { owned = Inventory(world, account).find(uniqueId); });
        return owned;
    }

    // Passes the list on as it is, even when empty or with an id repeated, so that refusals come
    // from the server.
    Json::Value enchant(const std::string& target, const std::vector<std::string>& materials) {
        Json::Value ids = array();
        for (const std::string& id : materials) ids.append(id);
        return send(Command::UnitEnchant, object({{"unique_id", target}, {"materials", ids}}));
    }
};

TEST_F(EnchantingTest, ASuccessRaisesTheLevelAndSpendsTheMaterialsAndTheGold) {
    const std::string target = give(kRogue);
    const std::string hero = give(kWarrior);
    const std::string stone = give(kSoulStone);

    // Target and materials are all tier 1, so the try cannot fail.
    const Json::Value reply = enchant(target, {hero, stone});
    ASSERT_EQ(errorOf(reply), Error::None);
    EXPECT_TRUE(reply["data"]["result"].asBool());
    EXPECT_EQ(reply["data"]["item"]["unique_id"].asString(), target);
    EXPECT_EQ(reply["data"]["item"]["enchant_level"].asInt(), 1);
    EXPECT_EQ(thing(target).enchantLevel, 1);
    EXPECT_FALSE(owns(hero));
    EXPECT_FALSE(owns(stone));
    EXPECT_EQ(amountOf(Resource::Gold), 10000 - 2 * 400);  // The first enchant level's gold, once a material.
    EXPECT_EQ(reply["data"]["resources"][0]["template_id"].asInt(), 160601001);
}

// The heroes' enchant gold scales by this row; here its first level has a factor with three decimals.
class EnchantingAtAnOddFactorTest : public EnchantingTest {
protected:
    // The tables are handed to the constructor, so a test with another one needs a fixture of its
    // own. The base class still adds the rates.
    EnchantingAtAnOddFactorTest() : EnchantingTest({{"constant", R"([{"id": 320000008, "lv1": 1.234}])"}}) {}
};

TEST_F(EnchantingAtAnOddFactorTest, ThePriceRoundsTheLevelsFactorToTwoDecimalsAsTheGameShowsIt) {
    const std::string target = give(kRogue);

    // The factor is rounded before it is multiplied, so one stone costs 400 × 1.23 = 492 gold.
    ASSERT_EQ(errorOf(enchant(target, {give(kSoulStone), give(kSoulStone), give(kSoulStone)})), Error::None);
    EXPECT_EQ(amountOf(Resource::Gold), 10000 - 1476);  // 3 × 400 × 1.23, where the bare factor would make 1481.
}

// A tier-2 hero has a chance of 0 with tier-1 materials, so the first try fails for certain. It
// spends both materials all the same and keeps 12.5 points for each, 25 in all.
TEST_F(EnchantingTest, AFailureKeepsTheBonusForTheNextTry) {
    const std::string target = give(kSecondTierRogue);
    const std::string first = give(kWarrior);
    const std::string second = give(kSoulStone);

    const Json::Value reply = enchant(target, {first, second});
    ASSERT_EQ(errorOf(reply), Error::None);
    EXPECT_FALSE(reply["data"]["result"].asBool());
    EXPECT_EQ(reply["data"]["item"]["enchant_level"].asInt(), 0);
    EXPECT_DOUBLE_EQ(reply["data"]["item"]["enchant_point"].asDouble(), 25);
    EXPECT_FALSE(owns(first));
    EXPECT_FALSE(owns(second));

    // Sets the full points directly, where eight materials at 12.5 each would be needed to gather
    // them. A stone whose own chance is 0 then succeeds, so the points alone decide it.
    withAccount(
        [&](World& world, Account& account) { found(Inventory(world, account).find(target)).enchantPoint = 100; });
    const Json::Value again = enchant(target, {give(kSoulStone)});
    EXPECT_TRUE(again["data"]["result"].asBool());
    EXPECT_EQ(thing(target).enchantLevel, 1);
    EXPECT_DOUBLE_EQ(thing(target).enchantPoint, 0);  // Spent on the success.
}

TEST_F(EnchantingTest, WhatCannotBeGivenUpIsRefusedAndNothingChanges) {
    const std::string target = give(kRogue);
    // The materials come from a function, so that things are granted only when their case runs and
    // not while the table is built.
    struct Case {
        const char* what;
        std::function<std::vector<std::string>()> materials;
        Error error;
    };
    // Malformed answers a list whose form is wrong; NotAllowed answers a well-formed list that
    // names something which cannot be given up.
    const std::vector<Case> cases{
        {"a higher tier", [&] { return std::vector{give(kSecondTierArcher)}; }, Error::NotAllowed},
        {"the hero itself", [&] { return std::vector{target}; }, Error::NotAllowed},
        {"the same twice",
         [&] {
             const std::string id = give(kWarrior);
             return std::vector{id, id};
         },
         Error::Malformed},
        {"six at once", [&] { return std::vector<std::string>(6, give(kSoulStone)); }, Error::Malformed},
        {"none", [] { return std::vector<std::string>{}; }, Error::Malformed},
        {"the selected party's hero",
         [&] {
             std::string warrior;
             // This hero came with the account and not from give(), so its id has to be read from
             // the stored party.
             withAccount([&](World&, Account& account) { warrior = account.party()[0]; });
             return std::vector{warrior};
         },
         Error::NotAllowed},
        {"a hero of the arena deck",
         [&] {
             const std::string id = give(kWarrior);
             // The deck is a list of unique ids, so adding the id is enough to put the hero in
             // use.
             withAccount([&](World&, Account& account) { account.sections["arena_deck"].append(id); });
             return std::vector{id};
         },
         Error::NotAllowed},
        {"a hero who wears something",
         [&] {
             const std::string id = give(kWarrior);
             const std::string sword = give(kSword);
             // Wearing is recorded on the item, by the hero's unique id. The hero's own entry is
             // not touched, so the server has to look through the items to find out.
             withAccount(
                 [&](World& world, Account& account) { found(Inventory(world, account).find(sword)).wornBy = id; });
             return std::vector{id};
         },
         Error::NotAllowed},
        {"a piece of equipment", [&] { return std::vector{give(kSword)}; }, Error::NotAllowed},
    };
    for (const Case& refused : cases) {
        const std::vector<std::string> materials = refused.materials();
        EXPECT_EQ(errorOf(enchant(target, materials)), refused.error) << refused.what;
        // A refusal must leave the materials in the inventory, whatever its reason.
        for (const std::string& id : materials) EXPECT_TRUE(owns(id)) << refused.what;
    }
    // One check after all the cases is enough, since a refusal that raised the level or took gold
    // would still show here.
    EXPECT_EQ(thing(target).enchantLevel, 0);
    EXPECT_EQ(amountOf(Resource::Gold), 10000);
}

TEST_F(EnchantingTest, ThereIsNoTryBeyondTheHighestLevelOrWithoutTheGold) {
    const std::string target = give(kRogue);
    // One gold short of the 400 that a single material costs at the first level.
    withAccount([](World&, Account& account) { account.resources[Resource::Gold] = 399; });
    EXPECT_EQ(errorOf(enchant(target, {give(kSoulStone)})), Error::CannotAfford);

    withAccount([&](World& world, Account& account) {
        // The gold is restored so that the second refusal can come only from the level, of which 5
        // is the highest.
        account.resources[Resource::Gold] = 10000;
        found(Inventory(world, account).find(target)).enchantLevel = 5;
    });
    EXPECT_EQ(errorOf(enchant(target, {give(kSoulStone)})), Error::LimitReached);
}

TEST_F(EnchantingTest, TakingEquipmentOffReturnsItToTheItems) {
    const std::string hero = give(kWarrior);
    const std::string other = give(kRogue);
    const std::string sword = give(kSword);
    // The sword is put on by writing the hero's id into it, without an equip command.
    withAccount([&](World& world, Account& account) { found(Inventory(world, account).find(sword)).wornBy = hero; });

    // The unit named must be the one that wears the item; otherwise the request is refused and the
    // sword stays on its hero.
    const Json::Value wrongUnit = object({{"item_uuid", array({sword})}, {"unit_uuid", other}});
    EXPECT_EQ(errorOf(send(Command::Unequip, wrongUnit)), Error::NotAllowed);
    EXPECT_EQ(thing(sword).wornBy, hero);

    const Json::Value reply = send(Command::Unequip, object({{"item_uuid", array({sword})}, {"unit_uuid", hero}}));
    ASSERT_EQ(errorOf(reply), Error::None);
    EXPECT_TRUE(thing(sword).wornBy.empty());
    // The game learns from inven that the sword is back among the items, under the same unique id.
    EXPECT_TRUE(std::ranges::any_of(reply["data"]["inven"],
                                    [&](const Json::Value& entry) { return entry["unique_id"].asString() == sword; }));
}

}  // namespace
}  // namespace server
