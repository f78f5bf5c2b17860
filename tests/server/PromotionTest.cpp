/*
 * Checks the two ways a hero grows by using up other units: promotion, which needs three
 * materials, and transcendence, which needs a twin. Tests put things straight into the account
 * with give(), set the gold to an exact sum, send the command and look at a copy of the account.
 * Promotion replaces the hero by a new thing with a new id, while transcendence keeps the hero and
 * its id.
 */
#include <algorithm>

#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kWarrior3 = 110101013;
constexpr int kWarrior4 = 110101014;
constexpr int kWarrior6 = 110101016;
constexpr int kArcher3 = 110103013;
constexpr int kArcher2 = 110103012;
constexpr int kRunedSword = 160401131;

class ServerPromotion : public ServerTest {
protected:
    ServerPromotion() { logIn(); }

    // Takes the last of the account's things for the one just granted, so the changes to back()
    // must follow the grant directly. The returned id is what the commands and later checks use.
    std::string give(int templateId, int level = 1, int enchant = 0) {
        std::string uniqueId;
        withAccount([&](World& world, Account& account) {
            Inventory(world, account).grant(templateId);
            account.things.back().level = level;
            account.things.back().enchantLevel = enchant;
            uniqueId = account.things.back().uniqueId;
        });
        return uniqueId;
    }

    // Sets the sum instead of adding to it, so a test can hold exactly the price or one coin less.
    void setGold(int gold) {
        withAccount([=](World&, Account& account) { account.resources[Resource::Gold] = gold; });
    }

    // A copy taken now does not follow later commands; call this again after each one that
    // matters.
    Account account() {
        Account copy;
        withAccount([&](World&, Account& account) { copy = account; });
        return copy;
    }

    // Sends the ids as given, repeated ones included, which the refusal cases rely on.
    Json::Value promote(const std::string& unit, const std::vector<std::string>& materials) {
        Json::Value list(Json::arrayValue);
        for (const std::string& material : materials) list.append(material);
        return send(Command::UnitUpgrade, object({{"unique_id", unit}, {"materials", list}}));
    }
};

TEST_F(ServerPromotion, AHeroIsPromotedOnlyFullyGrownWithTheRightMaterialsAndGold) {
    // One level below the hero and otherwise equal, so the level alone decides its refusal.
    const std::string young = give(kWarrior3, 29, 5);
    const std::string hero = give(kWarrior3, 30, 5);
    const std::string a = give(kArcher3);
    const std::string b = give(kArcher3);
    const std::string c = give(kWarrior3);
    const std::string weak = give(kArcher2);
    setGold(20000);
    // Counted after the last grant, so an unchanged count later shows that no refusal used
    // anything up.
    const std::size_t owned = account().things.size();

    struct Case {
        std::string unit;
        std::vector<std::string> materials;
        Error error;
    };
    // Each case departs in one point from the call that succeeds, hero with a, b and c. In turn: a
    // unit at level 29, two materials, one material twice, the hero as its own material, a lower
    // archer, and an id that does not exist.
    for (const Case& refused :
         {Case{young, {a, b, c}, Error::NotAllowed}, Case{hero, {a, b}, Error::NotAllowed},
          Case{hero, {a, a, b}, Error::NotAllowed}, Case{hero, {a, b, hero}, Error::NotAllowed},
          Case{hero, {a, b, weak}, Error::NotAllowed}, Case{hero, {a, b, "nobody"}, Error::NotFound}}) {
        EXPECT_EQ(errorOf(promote(refused.unit, refused.materials)), refused.error);
    }
    // The price is 20000: one coin less is refused, and the exact sum leaves 0.
    setGold(19999);
    EXPECT_EQ(errorOf(promote(hero, {a, b, c})), Error::CannotAfford);
    EXPECT_EQ(account().things.size(), owned);

    setGold(20000);
    const Json::Value reply = promote(hero, {a, b, c})["data"];
    EXPECT_EQ(reply["upgrade"]["template_id"], kWarrior4);
    EXPECT_EQ(reply["upgrade"]["level"], 1);
    EXPECT_TRUE(reply["inven"].isArray());
    EXPECT_TRUE(reply["bucket"].isArray());
    EXPECT_EQ(amountOf(Resource::Gold), 0);
    const Account after = account();
    // The hero's own id goes as well as those of the materials, because the promoted hero has a
    // new one.
    for (const std::string& gone : {hero, a, b, c}) {
        EXPECT_EQ(std::ranges::count(after.things, gone, &Thing::uniqueId), 0) << gone;
    }
}

TEST_F(ServerPromotion, ThePromotedHeroTakesTheOldOnesPlacesAndEquipment) {
    const std::string hero = give(kWarrior3, 30, 5);
    const std::string sword = give(kRunedSword);
    // The hero's id is planted wherever it may be referred to: on the sword it wears, in two
    // parties and in the arena deck. After the promotion each must name the new id, or it would
    // point at a thing that is gone.
    withAccount([&](World&, Account& account) {
        std::ranges::find(account.things, sword, &Thing::uniqueId)->wornBy = hero;
        account.party()[0] = hero;
        account.parties[2][0] = hero;
        account.sections["arena_deck"].append(hero);
    });
    const std::vector<std::string> materials{give(kArcher3), give(kArcher3), give(kArcher3)};
    setGold(20000);

    const Json::Value reply = promote(hero, materials)["data"];
    const std::string promoted = reply["upgrade"]["unique_id"].asString();
    EXPECT_EQ(reply["upgrade"]["item"][0]["unique_id"], sword);
    EXPECT_EQ(reply["deck_arena"][0], promoted);
    Account after = account();
    EXPECT_EQ(after.party()[0], promoted);
    EXPECT_EQ(after.parties[2][0], promoted);
}

TEST_F(ServerPromotion, ATwinRaisesTheTranscendenceAndMailsTheStepsReward) {
    const std::string hero = give(kWarrior6, 30, 5);
    const std::string twin = give(kWarrior6);
    const std::string other = give(kWarrior3);
    // Exactly the price of one step, as the 0 left over below shows.
    setGold(24000);
    // Both ids travel in one list, hero first; the first is kept and the second used up.
    const auto transcend = [&](const std::string& material) {
        return send(Command::UnitTranscendence, object({{"unique_id", array({hero, material})}}));
    };
    // A unit of another template is no twin, and neither is the hero itself.
    EXPECT_EQ(errorOf(transcend(other)), Error::NotAllowed);
    EXPECT_EQ(errorOf(transcend(hero)), Error::NotAllowed);

    const Json::Value reply = transcend(twin)["data"];
    EXPECT_EQ(reply["item"]["unique_id"], hero);
    EXPECT_EQ(reply["item"]["transcendence_level"], 1);
    EXPECT_EQ(amountOf(Resource::Gold), 0);
    const Account after = account();
    EXPECT_EQ(std::ranges::count(after.things, twin, &Thing::uniqueId), 0);
    // Nothing was mailed to this account by the test, so the single mail is the step's reward.
    ASSERT_EQ(after.sections["mail"].size(), 1u);
    EXPECT_EQ(after.sections["mail"][0]["template_id"], 160601001);

    // The cap of a transcended hero's level rises by two a step.
    withAccount(
        [&](World&, Account& account) { std::ranges::find(account.things, hero, &Thing::uniqueId)->level = 31; });
    // More than enough gold, so the refusal below is about the level and not the price.
    setGold(10000000);
    // One step makes the cap 30 + 2 = 32: from 31 one level is still gained, and the next is
    // refused.
    EXPECT_EQ(send(Command::LevelUp, object({{"unique_id", hero}}))["data"]["item"]["level"], 32);
    EXPECT_EQ(errorOf(send(Command::LevelUp, object({{"unique_id", hero}}))), Error::LimitReached);
}

}  // namespace
}  // namespace server
