/*
 * Checks the collections: owned heroes and items are recorded, complete sets are listed, and
 * masteries and item sets pay a reward once. The info commands tell each member's state and each
 * complete set's reward day, and the reward commands move these on. A hero's state goes from 1,
 * newly collected, to 2, already told, then 3, mastered and unpaid, and 4, paid. Asking is itself
 * a step, since an info command turns the 1 it has just told into a 2, so the order of calls
 * matters.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

// A new account owns this hero and kFirstTank from the start, so no test grants them.
constexpr int kWarrior = 110101011;
constexpr int kArcher = 110102011;
constexpr int kFirstTank = 120101001;
constexpr int kRunedSword = 160401131;
// This and the next are ids of sets in the table below, not of things to own.
constexpr int kBothHeroes = 520000001;
constexpr int kTheSword = 520000101;

class CollectionsTest : public ServerTest {
protected:
    // The table holds two sets of heroes (type 0) and one of items (type 1). The second hero set
    // needs 110103012, which no test grants, so it stays incomplete and must not be listed.
    CollectionsTest()
        : ServerTest({{"collection", R"([
              {"id": 520000001, "type": 0, "class": 1, "count": 2, "template1_id": 110101011, "template2_id": 110102011},
              {"id": 520000002, "type": 0, "class": 1, "count": 2, "template1_id": 110101011, "template2_id": 110103012},
              {"id": 520000101, "type": 1, "class": 1, "count": 1, "template1_id": 160401131,
               "reward_item": 160602001, "reward_item_count": 50}])"}}) {
        logIn();
    }

    void give(int templateId) {
        withAccount([=](World& world, Account& account) { Inventory(world, account).grant(templateId); });
    }

    /// The states of the members that the reply lists, by template id.
    static std::map<int, int> membersIn(const Json::Value& reply) {
        std::map<int, int> members;
        for (const Json::Value& entry : reply["data"]["collection_list"]) {
            members[entry["template_id"].asInt()] = entry["status"].asInt();
        }
        return members;
    }

    // An empty string means a complete set whose reward is unclaimed; a set that is missing from
    // the map was not listed at all.
    static std::map<int, std::string> setsIn(const Json::Value& reply) {
        std::map<int, std::string> sets;
        for (const Json::Value& entry : reply["data"]["set_reward_list"]) {
            sets[entry["template_id"].asInt()] = entry["reward_date"].asString();
        }
        return sets;
    }
};

TEST_F(CollectionsTest, AHeroIsNewlyCollectedUntilTheGameHasHeardOfIt) {
    const Json::Value first = send(Command::CollectionUnitInfo);
    ASSERT_EQ(errorOf(first), Error::None);
    EXPECT_EQ(membersIn(first), (std::map<int, int>{{kWarrior, 1}, {kFirstTank, 1}}));

    give(kArcher);
    give(kRunedSword);
    // This is the second question, so warrior and tank have moved from 1 to 2, while the archer
    // granted in between starts at 1.
    EXPECT_EQ(membersIn(send(Command::CollectionUnitInfo)),
              (std::map<int, int>{{kWarrior, 2}, {kArcher, 1}, {kFirstTank, 2}}));
    // The sword was already owned when the heroes were asked for and is still new here, so asking
    // for one kind does not mark the other as told.
    EXPECT_EQ(membersIn(send(Command::CollectionItemInfo)), (std::map<int, int>{{kRunedSword, 1}}));
}

TEST_F(CollectionsTest, WhatWasOnceOwnedStaysCollected) {
    give(kArcher);
    // The archer was granted last and so is at the back. No info command ran while it was owned,
    // so the record cannot depend on one.
    withAccount(
        [](World& world, Account& account) { Inventory(world, account).remove(account.things.back().uniqueId); });
    EXPECT_EQ(membersIn(send(Command::CollectionUnitInfo)),
              (std::map<int, int>{{kWarrior, 1}, {kArcher, 1}, {kFirstTank, 1}}));
}

TEST_F(CollectionsTest, OnlyCompleteSetsOfTheAskedKindAreListedWithTheirRewardDay) {
    EXPECT_TRUE(setsIn(send(Command::CollectionUnitInfo)).empty());

    give(kArcher);
    give(kRunedSword);
    // The sword's set is complete too, but this command lists the hero sets alone.
    EXPECT_EQ(setsIn(send(Command::CollectionUnitInfo)), (std::map<int, std::string>{{kBothHeroes, ""}}));

    withAccount([](World&, Account& account) {
        // The day is stored as text under the set's id, and the reply repeats it unchanged.
        account.sections["collections"]["rewarded"][std::to_string(kTheSword)] = "2027-01-02 10:00:00";
    });
    EXPECT_EQ(setsIn(send(Command::CollectionItemInfo)),
              (std::map<int, std::string>{{kTheSword, "2027-01-02 10:00:00"}}));
}

TEST_F(CollectionsTest, AHeroIsMasteredAtTheHighestEnchantLevelAndItsMasteryPaysOnce) {
    const Json::Value master = object({{"template_id", kWarrior}});
    EXPECT_EQ(errorOf(send(Command::CollectionRewardMaster, master)), Error::NotAllowed);

    withAccount([](World&, Account& account) {
        // Level 5 counts as mastered. The search yields the first warrior, the one the account
        // began with.
        std::ranges::find(account.things, kWarrior, &Thing::templateId)->enchantLevel = 5;
    });
    EXPECT_EQ(membersIn(send(Command::CollectionUnitInfo))[kWarrior], 3);
    EXPECT_EQ(membersIn(send(Command::CollectionUnitInfo))[kWarrior], 3);  // Until it is paid.

    const int diamonds = amountOf(Resource::Diamond);
    const Json::Value paid = send(Command::CollectionRewardMaster, master);
    ASSERT_EQ(errorOf(paid), Error::None);
    EXPECT_EQ(paid["data"]["template_id"].asInt(), kWarrior);
    // The mastery pays 30 diamonds, and the refused second claim below must leave the same sum.
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds + 30);
    EXPECT_EQ(paid["data"]["resources"][0]["template_id"].asInt(), 160602001);
    EXPECT_EQ(membersIn(send(Command::CollectionUnitInfo))[kWarrior], 4);
    EXPECT_EQ(errorOf(send(Command::CollectionRewardMaster, master)), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds + 30);
}

TEST_F(CollectionsTest, ACompleteItemSetPaysOnceAndKeepsTheDay) {
    const Json::Value claim = object({{"template_id", kTheSword}});
    EXPECT_EQ(errorOf(send(Command::CollectionRewardItemSet, claim)), Error::NotAllowed);

    give(kRunedSword);
    give(kArcher);
    // The archer has completed this hero set, so the refusal is due to its kind and not to a
    // missing member.
    EXPECT_EQ(errorOf(send(Command::CollectionRewardItemSet, object({{"template_id", kBothHeroes}}))),
              Error::NotAllowed);  // A set of heroes is not paid as one of items.
    const int diamonds = amountOf(Resource::Diamond);
    const Json::Value paid = send(Command::CollectionRewardItemSet, claim);
    ASSERT_EQ(errorOf(paid), Error::None);
    EXPECT_EQ(paid["data"]["template_id"].asInt(), kTheSword);
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds + 50);
    // A set that was not listed would read as empty too, so this proves both the listing and the
    // stored day.
    EXPECT_FALSE(setsIn(send(Command::CollectionItemInfo))[kTheSword].empty());
    EXPECT_EQ(errorOf(send(Command::CollectionRewardItemSet, claim)), Error::AlreadyClaimed);
}

TEST_F(CollectionsTest, TheBadgesCountTheMasteriesAndTheSetRewardsThatWaitOnEachTab) {
    // The heroes' tab comes first in the pair, the equipment's second.
    const auto badges = [this] {
        const Json::Value data = send(Command::BadgeInfo)["data"];
        return std::pair{data["cnt_collection_unit"].asInt(), data["cnt_collection_equipment"].asInt()};
    };
    EXPECT_EQ(badges(), std::pair(0, 0));

    give(kArcher);
    give(kRunedSword);
    withAccount([](World&, Account& account) {
        std::ranges::find(account.things, kWarrior, &Thing::templateId)->enchantLevel = 5;
    });
    // The warrior's mastery and the set of both heroes wait on the first tab, the sword's set on
    // the second. Claiming the mastery and the sword's set then leaves 1 and 0, since the hero set
    // is still unclaimed.
    EXPECT_EQ(badges(), std::pair(2, 1));

    send(Command::CollectionRewardMaster, object({{"template_id", kWarrior}}));
    send(Command::CollectionRewardItemSet, object({{"template_id", kTheSword}}));
    EXPECT_EQ(badges(), std::pair(1, 0));
}

}  // namespace
}  // namespace server
