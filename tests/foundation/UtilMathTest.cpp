/*
 * Checks the closed-form trajectory against a simulation, the sorting of segment pairs into four
 * cases, and rotation and rounding. Results that pass through float arithmetic are compared with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "foundation/UtilMath.h"

using namespace engine;
using namespace UtilMath;

TEST(UtilMath, ATrajectoryMatchesSteppingItsVelocity) {
    constexpr float kStep = 1.f / 60;
    Vec2 position{10, 20};
    Vec2 velocity{30, 8};
    const Vec2 computed = getTrajectoryPoint(kStep, position, velocity, 90);
    for (int step = 0; step < 90; ++step) {
        // Gravity acts before the move, which the formula must copy. After 90 steps y is 20.85,
        // while the textbook half g t squared would give 20.98, far outside the tolerance.
        velocity.y -= 9.8f * kStep;
        position += velocity * kStep;
    }
    EXPECT_NEAR(computed.distance(position), 0, 0.001);
    EXPECT_NEAR(getMaxHeight(kStep, {0, 0}, {0, calculateVerticalVelocityForHeight(kStep, 50)}), 50, 0.01);
}

TEST(UtilMath, ClassifiesTwoSegments) {
    Vec2 crossing;
    EXPECT_EQ(lineIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1}, crossing), Intersection::Parallel);
    EXPECT_EQ(lineIntersection({0, 0}, {10, 0}, {5, 0}, {20, 0}, crossing), Intersection::Coincident);
    EXPECT_EQ(lineIntersection({0, 0}, {10, 0}, {11, -1}, {11, 1}, crossing), Intersection::NotCrossing);
    // The second segment passes 0.005 beyond the end of the first and still counts as crossing; at
    // 11 it no longer does.
    EXPECT_EQ(lineIntersection({0, 0}, {10, 0}, {10.005, -1}, {10.005, 1}, crossing), Intersection::Crossing);
    EXPECT_EQ(lineIntersection({0, 0}, {8, 8}, {0, 4}, {4, 0}, crossing), Intersection::Crossing);
    EXPECT_EQ(crossing, Vec2(2, 2));
}

TEST(UtilMath, RotatesAnticlockwiseAndRoundsHalvesUp) {
    EXPECT_NEAR(rotateByDegree({3, 1}, 90, {1, 1}).distance({1, 3}), 0, 0.0001);
    // Halves go toward plus infinity, where std::round would give -3. For 1.125 the scaled value
    // is exactly 112.5, hence 1.13.
    EXPECT_DOUBLE_EQ(UtilMath::round(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(UtilMath::round(1.125, 2), 1.13);
}
