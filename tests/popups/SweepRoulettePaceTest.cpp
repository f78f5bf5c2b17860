#include <gtest/gtest.h>

#include <vector>

#include "popups/stages/PopupSweepResultReward.h"

namespace {

using Spin = PopupSweepResultReward::Spin;

/// A row whose next prize lies in `target`, with the marker on slot 0.
Spin rowAiming(int target) {
    Spin spin;
    for (int slot = 0; slot < PopupSweepResultReward::kSlots; ++slot) {
        spin.order[slot] = (slot - target + PopupSweepResultReward::kSlots) % PopupSweepResultReward::kSlots;
    }
    spin.start();
    return spin;
}

/// Lets the marker's wait run out once; answers whether the row stopped. The wait that follows is in `timer`.
bool stepOnce(Spin& spin, bool slowing) {
    bool stepped = false;
    const bool stopped = spin.step(spin.timer, slowing, stepped);
    EXPECT_TRUE(stepped);
    return stopped;
}

// The marker steps every 0.04 s until the server has granted the spin, then slows by 0.02 s a step. Counted in 32-bit
// floats, the slowest pace is reached at the tenth slowed step; from then on a step that misses the prize adds the
// next wait once more, and the row stops as soon as the marker reaches its prize.
TEST(SweepRoulettePace, SlowsAfterTheReplyAndStopsOnThePrizeFromTheTenthSlowedStepOn) {
    Spin spin = rowAiming(0);
    for (int step = 0; step < 2; ++step) {
        EXPECT_FALSE(stepOnce(spin, false));
        EXPECT_FLOAT_EQ(spin.timer, 0.04f);
    }
    std::vector<float> waits;
    int slowed = 0;
    while (!stepOnce(spin, true)) {
        ++slowed;
        waits.push_back(spin.timer);
        ASSERT_LT(slowed, 20);
    }
    ++slowed;
    // Slots 3, 4, 0 (its prize, passed while still fast), 1, 2, 3, 4, 0, 1, then 2, 3 and 4 at the slowest pace.
    const std::vector<float> expected{0.06f, 0.08f, 0.10f, 0.12f, 0.14f, 0.16f,
                                      0.18f, 0.20f, 0.22f, 0.50f, 0.54f, 0.58f};
    ASSERT_EQ(waits.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_NEAR(waits[n], expected[n], 1e-5f) << "step " << n + 1;
    EXPECT_EQ(slowed, 13);
    EXPECT_EQ(spin.current, 0);
    EXPECT_TRUE(spin.obtained[0]);
    EXPECT_FALSE(spin.running);
}

TEST(SweepRoulettePace, StopsAtTheTenthSlowedStepAtTheEarliest) {
    Spin spin = rowAiming(0);
    int slowed = 1;
    while (!stepOnce(spin, true)) ++slowed;
    EXPECT_EQ(slowed, 10) << "the fifth step reached the prize too, but still too fast";
}

TEST(SweepRoulettePace, PassesAnObtainedSlotOnTheNextFrameAndStopsAtOnceOnTheLastPrize) {
    Spin spin = rowAiming(2);
    spin.obtained[1] = true;
    bool stepped = false;
    ASSERT_FALSE(spin.step(spin.timer, true, stepped));
    ASSERT_EQ(spin.current, 1);
    EXPECT_FALSE(spin.step(0.001f, true, stepped));
    EXPECT_FALSE(stepped);
    EXPECT_FLOAT_EQ(spin.timer, -1);
    spin.step(0.001f, true, stepped);
    EXPECT_TRUE(stepped);
    EXPECT_EQ(spin.current, 2);

    Spin last = rowAiming(3);
    last.got = 4;
    last.order = {0, 1, 2, 4, 3};
    for (const int slot : {0, 1, 2, 4}) last.obtained[slot] = true;
    last.start();
    EXPECT_TRUE(last.step(0.001f, true, stepped));
    EXPECT_FALSE(stepped);
    EXPECT_EQ(last.current, 3);
    EXPECT_TRUE(last.obtained[3]);
}

}  // namespace
