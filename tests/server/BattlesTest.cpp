/*
 * Checks what a single-player battle costs and yields, by starting stage 1, reporting a result and
 * comparing the account before and after. The fixtures hand small game-data tables to the base
 * class, so that the numen's price and the sizes of the buffs are fixed by the tests. A battle
 * needs a start, whose play key goes into the result; a numen can be paid for during the battle or
 * with the result. Events and boosts are placed in the world directly and run against the shared
 * clock m_now.
 */
#include <fmt/format.h>

#include "server/model/Events.h"
#include "server/model/Inventory.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kSummonItem = 161004001;
constexpr int kHeimdallr = 110317101;  // The numen's unit.

struct BattlesTest : ServerTest {
    // To fmt the doubled braces are literal ones, and the two single pairs take the item and the
    // unit. This gives a table with one numen, id 1, priced at two summon items.
    BattlesTest()
        : ServerTest(
              {{"numen", fmt::format(R"([{{"id": 1, "use_item_id": {}, "use_item_count": 2, "character_id": {}}}])",
                                     kSummonItem, kHeimdallr)}}) {
        logIn();
    }

    void ownDiamonds(int amount) {
        withAccount([&](World&, Account& account) { account.resources[Resource::Diamond] = amount; });
    }
    Json::Value loseWithNumen() {
        const Json::Value key = send(Command::SingleStart, object({{"stage", 1}}))["data"]["play_key"];
        // The result leaves is_win out, which is how this battle is lost.
        return send(Command::SingleResult, object({{"play_key", key}, {"stage", 1}, {"call_numen_template_id", 1}}));
    }
};

TEST_F(BattlesTest, AManaChargeIsPaidOrRefused) {
    // A charge costs 10, so 19 pays for one and the 9 left do not pay for another; the refusal
    // takes nothing.
    ownDiamonds(19);
    EXPECT_EQ(errorOf(send(Command::ChargeMana)), Error::None);
    EXPECT_EQ(errorOf(send(Command::ChargeMana)), Error::CannotAfford);
    EXPECT_EQ(amountOf(Resource::Diamond), 9);
}

TEST_F(BattlesTest, ANumenTakesSummonItemsAndThenDiamonds) {
    ownDiamonds(50);
    withAccount([](World& world, Account& account) { Inventory(world, account).grant(kSummonItem, 3); });
    EXPECT_TRUE(loseWithNumen()["data"]["inven"].isArray());
    EXPECT_EQ(amountOf(Resource::Diamond), 50);

    // One item is left where two are needed, so the call is paid wholly in diamonds, 50 down to
    // 10, and the single item stays.
    EXPECT_EQ(errorOf(loseWithNumen()), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 10);
    withAccount([](World& world, Account& account) { EXPECT_EQ(Inventory(world, account).count(kSummonItem), 1); });
}

TEST_F(BattlesTest, ANumenCalledInBattleIsPaidThereOnceAndNotAgainWithTheResult) {
    ownDiamonds(50);
    withAccount([](World& world, Account& account) { Inventory(world, account).grant(kSummonItem, 2); });
    const auto call = [&](int numen) { return send(Command::CallNumen, object({{"template_id", numen}})); };
    EXPECT_EQ(errorOf(call(1)), Error::NotAllowed) << "without a battle";

    // From here a battle is open, so the same refusal has another cause: the player does not own
    // the numen's unit yet.
    const Json::Value key = send(Command::SingleStart, object({{"stage", 1}}))["data"]["play_key"];
    EXPECT_EQ(errorOf(call(1)), Error::NotAllowed) << "without the numen";
    give(kHeimdallr);
    EXPECT_EQ(errorOf(call(2)), Error::NotFound);
    EXPECT_TRUE(call(1)["data"]["inven"].isArray());
    // The first call took both items. A second one in the same battle is refused and does not fall
    // back on diamonds.
    EXPECT_EQ(errorOf(call(1)), Error::LimitReached);
    EXPECT_EQ(countOf(kSummonItem), 0);

    // The result names the numen that was already paid for, and the diamonds must still be 50
    // afterwards.
    send(Command::SingleResult, object({{"play_key", key}, {"stage", 1}, {"call_numen_template_id", 1}}));
    EXPECT_EQ(amountOf(Resource::Diamond), 50);
    // The next battle's result pays for a numen of its own.
    EXPECT_EQ(errorOf(loseWithNumen()), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 10);
}

TEST_F(BattlesTest, AHotTimeAddsItsShareToTheGoldPickedUpAndToTheHeroesExperience) {
    const auto finish = [&](bool won, int gold) {
        const Json::Value key = send(Command::SingleStart, object({{"stage", 1}}))["data"]["play_key"];
        return send(Command::SingleResult,
                    object({{"play_key", key}, {"stage", 1}, {"is_win", won}, {"gain_gold", gold}}))["data"];
    };
    // A unit's exp is a running total, so a gain is the difference between two results.
    const auto expOfFirstHero = [](const Json::Value& result) { return result["units"][0]["exp"].asInt(); };
    const int first = expOfFirstHero(finish(true, 0));
    const int before = expOfFirstHero(finish(true, 0));
    const int plainGain = before - first;
    ASSERT_GT(plainGain, 0);

    m_service->edit([&](World& world) {
        for (const EventType type : {EventType::BonusGold, EventType::BonusExpHero}) {
            scheduleEvent(world, type, m_now, m_now + kHour, object({{"bonus_rate", 50}}));
        }
    });
    EXPECT_EQ(expOfFirstHero(finish(true, 0)) - before, plainGain * 3 / 2);

    // Ten million pays 150,000, just what 100,000 would bring with the half added, so there is a
    // ceiling on what a client can report. A negative amount pays 0 and takes nothing away.
    for (const auto& [picked, paid] : {std::pair{100, 150}, {10'000'000, 150'000}, {-5, 0}}) {
        const int gold = amountOf(Resource::Gold);
        finish(false, picked);
        EXPECT_EQ(amountOf(Resource::Gold) - gold, paid) << picked;
    }
}

// The first level's banner and the experience boost, made large enough to show on a small stage's experience.
struct ExperienceBonusTest : ServerTest {
    ExperienceBonusTest()
        : ServerTest({{"buff", R"([{"id": 230504001, "type": 5, "class": 17, "value": 1.25},
                                   {"id": 230617001, "type": 1, "class": 17, "value": 1.5}])"}}) {
        logIn();
    }
};

TEST_F(ExperienceBonusTest, TheBannerTheBoostAndAHotTimeEachAddTheirShareToTheHeroesExperience) {
    // Wins twice and answers what the second win added; whatever was earned before falls into the
    // first reading.
    const auto gainOfFirstHero = [&] {
        const auto finish = [&] {
            const Json::Value key = send(Command::SingleStart, object({{"stage", 1}}))["data"]["play_key"];
            return send(Command::SingleResult, object({{"play_key", key}, {"stage", 1}, {"is_win", true}}))["data"];
        };
        const int before = finish()["units"][0]["exp"].asInt();
        return finish()["units"][0]["exp"].asInt() - before;
    };
    const int plainGain = gainOfFirstHero();
    // From 8 up, the shares survive integer division and adding can be told from multiplying: with
    // 25 and 50 percent, 8 becomes 14 when they are added but 15 when they are multiplied.
    ASSERT_GE(plainGain, 8);

    withAccount([](World&, Account& account) {
        // Level and gold are set first because the guild has to be founded for its banner to count
        // below.
        account.level = 10;
        account.resources[Resource::Gold] = 100000;
    });
    ASSERT_EQ(errorOf(send(Command::GuildCreate, object({{"guild_name", "Sea Wolves"},
                                                         {"guild_intro", ""},
                                                         {"guild_icon_b", 2},
                                                         {"guild_icon_f", 103},
                                                         {"guild_option_freeJoin", false}}))),
              Error::None);
    EXPECT_EQ(gainOfFirstHero(), plainGain * 125 / 100);

    m_service->edit([&](World& world) {
        scheduleEvent(world, EventType::BonusExpHero, m_now, m_now + kHour, object({{"bonus_rate", 50}}));
    });
    // Shares are added on the plain gain: 100 with 25 and 50 gives 175, and the boost's 50 makes
    // it 225.
    EXPECT_EQ(gainOfFirstHero(), plainGain * 175 / 100);

    const auto boostUntil = [&](Millis end) {
        withAccount([end](World&, Account& account) {
            account.sections["boosts"]["exp_boost"] =
                object({{"template_id", 230617001}, {"end_time", static_cast<Json::Int64>(end)}, {"value", 1.5}});
        });
    };
    boostUntil(m_now + kHour);
    EXPECT_EQ(gainOfFirstHero(), plainGain * 225 / 100);
    boostUntil(m_now - 1);
    EXPECT_EQ(gainOfFirstHero(), plainGain * 175 / 100) << "a boost that has run out";
}

}  // namespace
}  // namespace server
