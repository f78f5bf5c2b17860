/*
 * Pins down helpers whose results must repeat exactly: seeded random numbers, comparisons with a
 * tolerance, digests, calendar fields and a spring. The random tests set the seed themselves,
 * because the generator is shared and its position depends on the draws made before.
 */
#include <gmock/gmock.h>

#include "foundation/Calendar.h"
#include "foundation/FloatSpring.h"
#include "foundation/Util.h"

using namespace engine;
using testing::FieldsAre;

TEST(Util, DrawsTheReferenceSequence) {
    Util::setRandomSeed(5489);
    for (const int expected : {806, 651, 367}) EXPECT_EQ(Util::getRandom(1000), expected);
}

// After two empty ranges the next draw is still 806, the first of the sequence. The range of one
// gives 0 but uses up the second number, 651, so 367 follows.
TEST(Util, AnEmptyRangeDrawsNothingButARangeOfOneDoes) {
    Util::setRandomSeed(5489);
    EXPECT_EQ(Util::getRandom(0), 0);
    EXPECT_EQ(Util::getRandom(-5), 0);
    EXPECT_EQ(Util::getRandom(1000), 806);
    EXPECT_EQ(Util::getRandom(1), 0);
    EXPECT_EQ(Util::getRandom(1000), 367);
}

TEST(Util, ComparesWithATolerance) {
    EXPECT_FALSE(Util::isOver(1.0005f, 1.f));
    EXPECT_TRUE(Util::isOver(1.002f, 1.f));
    EXPECT_TRUE(Util::isBelow(1.0005f, 1.f));
    EXPECT_FALSE(Util::isUnder(1.0, 1.0005));
    EXPECT_TRUE(Util::isAbove(1.0, 1.0005));
    // The upper bound comes before the lower one.
    EXPECT_TRUE(Util::isInMinMax(5, 10, 0));
    EXPECT_FALSE(Util::isInMinMax(10.002f, 10, 0));
    // Within the tolerance the two values count as equal, so min and max may return the one that
    // is not strictly the smaller or the larger.
    EXPECT_EQ(Util::min(1.0005f, 1.f), 1.0005f);
    EXPECT_EQ(Util::max(1.0005f, 1.f), 1.f);
    EXPECT_TRUE(Util::isCollisionRect({0, 0, 10, 10}, {10.0005, 0, 5, 5}));
    EXPECT_FALSE(Util::isCollisionRect({0, 0, 10, 10}, {0, 10.01, 5, 5}));
}

TEST(Util, DigestsAreTheSameOnEveryDevice) {
    EXPECT_EQ(Util::getMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::getHashString("https://a.example/p.jpg"), "-786167489");
    EXPECT_EQ(Util::getHashString("가나다라"), "-215262346");
}

TEST(Calendar, SplitsDatesAtUtcPlusNineAndDurationsTowardZero) {
    using enum Calendar::Kind;
    EXPECT_THAT(Calendar(Date, 0), FieldsAre(1970, 1, 1, 9, 0, 0));
    EXPECT_THAT(Calendar(Date, 4'102'444'799'000), FieldsAre(2100, 1, 1, 8, 59, 59));
    // This is one day and 3,723,999 ms, so 1 h 2 min 3 s, and the last 999 ms are dropped.
    EXPECT_THAT(Calendar(Duration, 90'123'999), FieldsAre(0, 0, 1, 1, 2, 3));
    EXPECT_THAT(Calendar(Duration, -61'500), FieldsAre(0, 0, 0, 0, -1, -1));
}

TEST(FloatSpring, ApproachesItsTargetAndRestsThere) {
    FloatSpring spring;
    spring.init(10);
    spring.update(1, 0.1f);
    spring.update(1, 0.1f);
    EXPECT_FLOAT_EQ(spring.getVelocity(), 1.2675445f);
    EXPECT_FLOAT_EQ(spring.getPosition(), 0.22675446f);

    for (int step = 0; step < 100; ++step) spring.update(1, 0.1f);
    // The velocity must be exactly 0: the spring has to come to rest, not creep on forever.
    EXPECT_EQ(spring.getVelocity(), 0);
    EXPECT_NEAR(spring.getPosition(), 1, 0.002);
}
