/*
 * Checks how resource amounts grow with time, stay within their limits and lead to a popup when
 * they run short. The first tests log in with chosen JSON, move the clock with wait() and read
 * amounts through the resource manager. The last two load the packaged tables instead, and check
 * that prices, icons and level ranges in that data fit together.
 */
#include "data/Durations.h"
#include "engine/core/Files.h"
#include "support/PlayerTest.h"
#include "templates/ItemTemplate.h"
#include "templates/progress/UserLevelTemplate.h"

using enum ResourceType;

namespace {

using ResourceManagerTest = PlayerTest;

TEST_F(ResourceManagerTest, HeartsComeBackOnTheBeatOfTheLastOne) {
    logIn(R"({"heart_stime": 5, "resources": [{"template_id": 160603001, "count": 3, "heart_time": {"start": 0}}]})");
    EXPECT_EQ(resources().GetGenTimeToString(Heart), "05:00");
    EXPECT_FALSE(resources().IsEnough(Heart, 4, false));

    // 950 s holds three whole beats of 300 s, so 3 hearts become 6. The last beat stays at 900 s
    // rather than moving to the time of the query, which leaves 250 s, shown as 04:10.
    wait(950'000);
    EXPECT_TRUE(resources().IsEnough(Heart, 6, false));
    EXPECT_EQ(resources().GetResourceToString(Heart), "6/10");
    EXPECT_EQ(resources().GetLastGenTime(Heart), kLoginTime + 900'000);
    EXPECT_EQ(resources().GetGenTimeToString(Heart), "04:10");

    // At 10 of 10 the clock stops: a whole day adds nothing, and the countdown is a single space,
    // not an empty string.
    resources().SetResource(Heart, 10);
    wait(kDayMs);
    EXPECT_FALSE(resources().IsGenResource(Heart));
    EXPECT_EQ(resources().GetGenTimeToString(Heart), " ");
}

TEST_F(ResourceManagerTest, GameDataWithOnlyTheNextTimeYieldsOneHeartThen) {
    // Here heart_stime is a moment in milliseconds, unlike the 5 in the test above. It has been
    // reached after a minute's wait, and yields one heart.
    logIn(R"({"heart": 3, "heart_stime": 1800000060000})");
    wait(kMinuteMs);
    // The result is dropped; the call is made for its effect on the count read next.
    resources().IsGenResource(Heart);
    EXPECT_EQ(resources().GetResource(Heart), 4);
}

TEST_F(ResourceManagerTest, AmountsStayBetweenZeroAndJustAboveTheDisplayCap) {
    logIn();
    RewardDataOut gained;
    // The variation reads as before, gained and after: 380 + 120 = 500. Both the balance and the
    // reported gain come from it, not from the count of 3.
    player().ProcessAcquire(entry(kGoldItem, "", R"({"count": 3, "variation": [380, 120, 500]})"), false, true,
                            &gained);
    EXPECT_EQ(resources().GetResource(Gold), 500);
    EXPECT_EQ(gained.value, 120);

    // Adding this to the 500 held would overflow an int, so the sum has to be capped. Taking
    // 20,000 from the capped amount then stops at 0 instead of going negative.
    resources().AddResource(Gold, std::numeric_limits<int>::max());
    EXPECT_EQ(resources().GetResourceToString(Gold), "9,999+");
    resources().SubResource(Gold, 20'000);
    EXPECT_EQ(resources().GetResource(Gold), 0);
}

TEST_F(ResourceManagerTest, EachShortageOpensItsOwnPopup) {
    logIn();
    showScreen();
    resources().SetNextGenTime(FreeHeroSummon, kLoginTime + kMinuteMs);
    const std::pair<ResourceType, PopupType> shortages[] = {
        {Gold, PopupType::NotEnoughGold},
        {Heart, PopupType::BuyHearts},
        {BattlePoint, PopupType::BuyBattlePoints},
        {ArenaPoint, PopupType::BuyArenaPoints},
        {GuildPoint, PopupType::Message},
        {FreeHeroSummon, PopupType::Message},
        {SweepTicket, PopupType::None},
    };
    // Each type is asked about twice: the last argument decides whether a shortage may open a
    // popup. Taking the request also clears it, or the None check of the next type would fail.
    for (const auto& [type, popup] : shortages) {
        EXPECT_FALSE(resources().IsEnough(type, 1, false));
        EXPECT_EQ(takeRequestedPopup(), PopupType::None);
        EXPECT_FALSE(resources().IsEnough(type, 1, true));
        EXPECT_EQ(takeRequestedPopup(), popup);
    }
    EXPECT_TRUE(resources().IsEnough(Cash, 1, true));
    EXPECT_THAT(logged(engine::LogLevel::Missing), testing::IsEmpty());
}

using PlayerContentTest = EngineTest;

TEST_F(PlayerContentTest, EveryPriceHasItsItemCapAndIconsAfterALogin) {
    loadPackagedTables();
    ResourceManager& resources = *ResourceManager::getInstance();
    resources.Init();
    for (const auto type :
         {Gold, Diamond, Heart, BattlePoint, FriendPoint, HonorPoint, ArenaPoint, GuildPoint, SweepTicket}) {
        // A missing template has to end the test here, because the next line dereferences it.
        ASSERT_TRUE(resources.GetResourceTemplate(type));
        EXPECT_TRUE(resources.GetResourceTemplate(type)->isResource(type));
        EXPECT_GT(resources.GetUIMax(type), 0);
        EXPECT_TRUE(engine::files::exists(resources.getResourceIconName(type)));
        EXPECT_TRUE(engine::files::exists(resources.getSmallResourceIconName(type)));
        EXPECT_TRUE(engine::files::exists(resources.getBuyButtonImageName(type)));
    }
}

TEST_F(PlayerContentTest, EachLevelBeginsWhereTheLastEnds) {
    loadPackagedTables();
    // Level 1 must begin at 0 and each later level at the max_exp of the one before, so no amount
    // of experience falls in a gap or in two levels.
    for (int level = 1, exp = 0; level <= templates().getMaxUserLevel(); ++level) {
        const UserLevelTemplate* row = templates().findUserLevelTemplate(level);
        ASSERT_TRUE(row) << level;
        EXPECT_EQ(row->min_exp, exp);
        exp = row->max_exp;
    }
}

}  // namespace
