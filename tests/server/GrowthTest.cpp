// The rules of the war machine's skills, the forge, the altar and the war-machine collections.
#include "support/ServerTest.h"

namespace server {
namespace {

// The helpers find the player's war machine by this template id, so the tests rely on a new
// account owning one.
constexpr int kFirstTank = 120101001;
constexpr int kGriffonTank = 120110001;
constexpr int kOre = 161005013;
constexpr int kHide = 161005023;
// The sword, its recipe, the ore and the hide appear again as plain numbers in the fixture's JSON.
// Change both places together.
constexpr int kRunedSword = 160401131;
constexpr int kSwordRecipe = 590000001;
constexpr int kPiece = 162002002;  // The rogue of the second tier takes ten and 1,000 gold.
constexpr int kWarrior = 110101011;
constexpr int kArcher = 110102011;
constexpr int kRogue = 110102012;
constexpr int kTankSet = 520000001;
constexpr int kHeroSet = 520000002;

class GrowthTest : public ServerTest {
protected:
    // The recipe takes two ore, one hide and 300 gold. The first set needs only the warrior, which
    // a new account already owns, so it is complete from the start. The second also needs the
    // archer, which a test must give first.
    GrowthTest()
        : ServerTest({
              {"manufacture", R"([{"id": 590000001, "type": 1, "tier": 3, "gain_item_id": 160401131,
                  "material_item01_id": 161005013, "material_item01_count": 2,
                  "material_item02_id": 161005023, "material_item02_count": 1,
                  "resource_type": 1, "resource_value": 300}])"},

              {"collection", R"([
                  {"id": 520000001, "type": 0, "count": 1, "template1_id": 110101011, "reward_item": 120110001,
                   "reward_item_count": 1},
                  {"id": 520000002, "type": 0, "count": 2, "template1_id": 110101011, "template2_id": 110102011,
                   "reward_item": 161005013, "reward_item_count": 5}])"},
          }) {
        logIn();
    }

    // Sets the amount rather than adding to it, so the tests can count on exact figures whatever a
    // new account starts with.
    void setGold(int gold) {
        withAccount([=](World&, Account& account) { account.resources[Resource::Gold] = gold; });
    }

    // Returns a copy, so call it again after each command to see the new state. If no such war
    // machine is found, the result is a default Thing.
    Thing tank() {
        Thing found;
        withAccount([&](World&, Account& account) {
            for (const Thing& thing : account.things) {
                if (thing.templateId == kFirstTank) found = thing;
            }
        });
        return found;
    }

    // Writes the level straight into the account, without going through a command or paying for
    // it.
    void setTankLevel(int level) {
        withAccount([=](World&, Account& account) {
            for (Thing& thing : account.things) {
                if (thing.templateId == kFirstTank) thing.level = level;
            }
        });
    }

    // Slots count from 0 on the wire and match the indexes of skillLevels: slot 2 raises the third
    // skill.
    Json::Value raiseSkill(int wireSlot) {
        return send(Command::TankSkillLevelUp, object({{"unique_id", tank().uniqueId}, {"slot_no", wireSlot}}));
    }
};

TEST_F(GrowthTest, ASkillRisesWhenTheWarMachineIsHighEnoughAndUpToItsLastLevel) {
    // With this much gold a refusal below must come from a level limit and not from the price.
    setGold(1'000'000);
    // Level 2 of a skill needs a war machine of level 5.
    EXPECT_EQ(errorOf(raiseSkill(0)), Error::LimitReached);
    EXPECT_EQ(tank().skillLevels[0], 1);

    // High enough for every skill level up to the last, so the war machine's level no longer
    // stands in the way.
    setTankLevel(50);
    const Json::Value raised = raiseSkill(2);
    ASSERT_EQ(errorOf(raised), Error::None);
    EXPECT_EQ(tank().skillLevels, (std::array<int, 3>{1, 1, 2}));
    EXPECT_LT(amountOf(Resource::Gold), 1'000'000);
    EXPECT_FALSE(raised["data"]["inven"].empty());

    // The skill is at 2 after the first raise, and eight more bring it to 10. The next try is
    // refused because 10 is the last level.
    for (int level = 3; level <= 10; ++level) ASSERT_EQ(errorOf(raiseSkill(2)), Error::None);
    EXPECT_EQ(errorOf(raiseSkill(2)), Error::LimitReached);
    // Only slots 0 to 2 exist, so 3 is an error in the request itself and not a limit reached.
    EXPECT_EQ(errorOf(raiseSkill(3)), Error::Malformed);
}

TEST_F(GrowthTest, ASkillThatCannotBePaidForStaysAsItWas) {
    // Lifts the level requirement, which leaves the missing gold as the only reason to refuse.
    setTankLevel(50);
    setGold(0);
    EXPECT_EQ(errorOf(raiseSkill(1)), Error::CannotAfford);
    EXPECT_EQ(tank().skillLevels[1], 1);
}

TEST_F(GrowthTest, TheForgeTakesTheMaterialsAndThePriceForItsItem) {
    // One ore more than the recipe needs, to show that only the required number goes: 3 - 2 leaves
    // 1 ore, 1 - 1 leaves no hide, and 1000 - 300 leaves 700 gold.
    give(kOre, 3);
    give(kHide, 1);
    setGold(1000);
    // The request names the recipe, not the item it makes; the sword's own id comes back in the
    // rewards.
    const Json::Value made = send(Command::Manufacture, object({{"template_id", kSwordRecipe}}));
    ASSERT_EQ(errorOf(made), Error::None);
    EXPECT_EQ(made["data"]["rewards"][0]["template_id"].asInt(), kRunedSword);
    EXPECT_EQ(countOf(kRunedSword), 1);
    EXPECT_EQ(countOf(kOre), 1);
    EXPECT_EQ(countOf(kHide), 0);
    EXPECT_EQ(amountOf(Resource::Gold), 700);

    // One ore short: nothing is taken.
    EXPECT_EQ(errorOf(send(Command::Manufacture, object({{"template_id", kSwordRecipe}}))), Error::CannotAfford);
    EXPECT_EQ(countOf(kOre), 1);
    EXPECT_EQ(countOf(kRunedSword), 1);
    EXPECT_EQ(amountOf(Resource::Gold), 700);
}

TEST_F(GrowthTest, TheAltarMakesAHeroFromPiecesAndSaysHowManyAreLeft) {
    give(kPiece, 12);
    setGold(1000);
    // The altar's combine_id goes out as text, unlike the forge's numeric template_id.
    const Json::Value made = send(Command::SoulstoneMake, object({{"combine_id", "870002002"}}));
    ASSERT_EQ(errorOf(made), Error::None);
    // The soulstone part of the reply reports the pieces left over, 12 - 10 = 2, while the hero
    // arrives under rewards.
    EXPECT_EQ(made["data"]["soulstone"]["template_id"].asInt(), kPiece);
    EXPECT_EQ(made["data"]["soulstone"]["count"].asInt(), 2);
    EXPECT_EQ(made["data"]["rewards"][0]["template_id"].asInt(), kRogue);
    EXPECT_EQ(countOf(kRogue), 1);
    EXPECT_EQ(countOf(kPiece), 2);
    EXPECT_EQ(amountOf(Resource::Gold), 0);

    // Two pieces and no gold are left, so neither part of the price can be met.
    EXPECT_EQ(errorOf(send(Command::SoulstoneMake, object({{"combine_id", "870002002"}}))), Error::CannotAfford);
    // Text that is not a whole number is answered like an unknown id.
    EXPECT_EQ(errorOf(send(Command::SoulstoneMake, object({{"combine_id", "6x"}}))), Error::NotFound);
    EXPECT_EQ(countOf(kPiece), 2);
}

TEST_F(GrowthTest, ACompleteSetRewardsOnceAndItsWarMachineIsAnnouncedUntilClaimed) {
    // The badge lists the id of the set, not that of the war machine it rewards. The hero set is
    // still incomplete and does not appear.
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["tanks"], arrayOf(std::vector<int>{kTankSet}));

    const Json::Value claim = send(Command::CollectionRewardUnitSet, object({{"template_id", kTankSet}}));
    ASSERT_EQ(errorOf(claim), Error::None);
    EXPECT_EQ(claim["data"]["template_id"].asInt(), kTankSet);
    EXPECT_EQ(countOf(kGriffonTank), 1);
    EXPECT_TRUE(send(Command::BadgeInfo)["data"]["tanks"].empty());
    // A set already claimed has its own error, and the count below shows that no second war
    // machine was handed out.
    EXPECT_EQ(errorOf(send(Command::CollectionRewardUnitSet, object({{"template_id", kTankSet}}))),
              Error::AlreadyClaimed);
    EXPECT_EQ(countOf(kGriffonTank), 1);

    // The archer is still missing. The same request succeeds as soon as he is given, because the
    // warrior was there from the start.
    EXPECT_EQ(errorOf(send(Command::CollectionRewardUnitSet, object({{"template_id", kHeroSet}}))), Error::NotAllowed);
    give(kArcher);
    ASSERT_EQ(errorOf(send(Command::CollectionRewardUnitSet, object({{"template_id", kHeroSet}}))), Error::None);
    EXPECT_EQ(countOf(kOre), 5);
}

}  // namespace
}  // namespace server
