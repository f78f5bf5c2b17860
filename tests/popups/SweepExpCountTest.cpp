/*
 * Runs the experience counter frame by frame and checks that it rises without falling back, ends
 * exactly on its target and takes the intended time.
 */
#include <gtest/gtest.h>

#include "popups/stages/SweepExpCount.h"

namespace {

struct Pace {
    double gain;
    float frame;
};

// At sixty frames a second a gain of less than 108 over the gauge's 1.8 s adds under one point a frame.
TEST(SweepExpCount, ASmallGainStillCountsUpToItsEndAtSixtyFramesASecond) {
    for (const Pace pace : {Pace{10, 1 / 60.0f}, Pace{100, 1 / 60.0f}, Pace{5000, 1 / 30.0f}}) {
        SweepExpCount count{.value = 40, .target = 40 + pace.gain, .pace = pace.gain / 1.8};
        int frames = 0;
        int last = count.shown();
        bool moved = false;
        // The limit ends the loop if the count gets stuck.
        while (!count.advance(pace.frame) && frames < 1000) {
            ++frames;
            moved = moved || count.shown() > last;
            EXPECT_GE(count.shown(), last);
            last = count.shown();
        }
        EXPECT_EQ(count.shown(), static_cast<int>(40 + pace.gain)) << pace.gain;
        EXPECT_TRUE(moved || frames == 0) << pace.gain;
        // The call that finishes is not counted, so the time may fall a frame short.
        EXPECT_NEAR(frames * pace.frame, 1.8, 0.1) << pace.gain;
    }
}

TEST(SweepExpCount, AHurriedCountStopsAtItsTarget) {
    SweepExpCount count{.value = 0, .target = 250, .pace = 1'000'000};
    // One frame would add about 16,667 points, far beyond 250.
    EXPECT_TRUE(count.advance(1 / 60.0f));
    EXPECT_EQ(count.shown(), 250);
}

}  // namespace
