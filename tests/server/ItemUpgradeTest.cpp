/*
 * Checks that an upgrade changes a piece in place: it keeps its unique id and its wearer while its
 * template moves on by 10, one tier. Refused upgrades must leave both the piece and the gold as
 * they were.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kWarrior = 110101011;
constexpr int kSword = 160401111;

class ServerItemUpgrade : public ServerTest {
protected:
    ServerItemUpgrade() { logIn(); }
};

TEST_F(ServerItemUpgrade, APieceUpgradesIntoTheNextTierForGoldAndStaysOnItsHero) {
    const std::string sword = give(kSword);
    const std::string warrior = give(kWarrior);
    setAmount(Resource::Gold, 799);
    ASSERT_EQ(errorOf(send(Command::Equip, object({{"unique_id", array({warrior, sword})}, {"slot_no", 1}}))),
              Error::None);

    const Json::Value first = send(Command::ItemUpgrade, object({{"unique_id", sword}}))["data"];
    EXPECT_EQ(first["item"]["unique_id"], sword);
    EXPECT_EQ(first["item"]["template_id"], kSword + 10);
    // The upgrade costs 200 of the 799, and the 599 left do not cover the next tier.
    EXPECT_EQ(first["resources"][0]["variation"][2], 599);
    EXPECT_EQ(thing(sword).wornBy, warrior);
    EXPECT_EQ(errorOf(send(Command::ItemUpgrade, object({{"unique_id", sword}}))), Error::CannotAfford);
    EXPECT_EQ(thing(sword).templateId, kSword + 10);

    const std::string topSword = give(kSword + 50);
    const struct {
        std::string uniqueId;
        Error error;
    } refusals[]{{topSword, Error::LimitReached}, {warrior, Error::NotAllowed}, {"none", Error::NotFound}};
    // Gold is plentiful here, so each refusal comes from the item itself, and the unchanged
    // balance shows that nothing was charged.
    setAmount(Resource::Gold, 1'000'000);
    for (const auto& [uniqueId, error] : refusals) {
        EXPECT_EQ(errorOf(send(Command::ItemUpgrade, object({{"unique_id", uniqueId}}))), error) << uniqueId;
    }
    EXPECT_EQ(amountOf(Resource::Gold), 1'000'000);
}

}  // namespace
}  // namespace server
