/*
 * Drives the countdown rules of the timers namespace through one table of cases. The helper run()
 * steps a timer with a given rule and records the answer and the remaining time after each step,
 * and the test compares both lists with the table. The rules share one signature, so a plain
 * function pointer can name the one under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Timers.h"

namespace {

using Rule = bool (*)(float&, float);

struct Steps {
    std::vector<bool> due;
    std::vector<float> left;
};

// The rule takes the timer by reference and changes it, so the answer of a step is stored before
// the time that the step leaves behind.
Steps run(Rule rule, float start, float dt, int steps) {
    Steps result;
    float timer = start;
    for (int step = 0; step < steps; ++step) {
        result.due.push_back(rule(timer, dt));
        result.left.push_back(timer);
    }
    return result;
}

// Fixes the period, because the repeating rule takes a third argument that Rule has no room for.
bool repeatsEveryHalfSecond(float& timer, float dt) {
    return timers::repeats(timer, dt, 0.5f);
}

}  // namespace

// The rules part at 0: who answers again once due, where the timer is left, and whether a timer that stands at 0
// (or within the tolerance of it) counts at all.
TEST(Timers, EachRuleEndsAtZeroInItsOwnWay) {
    struct Case {
        const char* name;
        Rule rule;
        float start;
        std::vector<bool> due;
        std::vector<float> left;
    };
    // With steps of 0.2, a repeating timer goes 0.25, 0.05, then below 0 and back to the full 0.5;
    // the overshoot of 0.15 is not carried over.
    const std::vector<Case> cases{
        {"plain", timers::countDown, 0.25f, {false, true, true}, {0.05f, -0.15f, -0.35f}},
        {"plain, within the tolerance", timers::countDown, 0.2005f, {true, true}, {0.0005f, -0.1995f}},
        {"plain, from 0", timers::countDown, 0, {true}, {-0.2f}},
        {"to zero", timers::countDownToZero, 0.25f, {false, true, true}, {0.05f, 0, 0}},
        {"to zero, within the tolerance", timers::countDownToZero, 0.2005f, {true, true}, {0, 0}},
        {"to zero, from 0", timers::countDownToZero, 0, {true}, {0}},
        {"runs out", timers::runsOut, 0.25f, {false, true, false}, {0.05f, 0, 0}},
        {"runs out, within the tolerance", timers::runsOut, 0.2005f, {true, false}, {0, 0}},
        {"runs out, from 0", timers::runsOut, 0, {false}, {0}},
        {"runs out, from within the tolerance", timers::runsOut, 0.0005f, {false}, {0.0005f}},
        {"repeats", repeatsEveryHalfSecond, 0.25f, {false, true, false, false, true}, {0.05f, 0.5f, 0.3f, 0.1f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of answers sets the number of steps, so both lists of a case need the same
        // length.
        const Steps result = run(c.rule, c.start, 0.2f, static_cast<int>(c.due.size()));
        EXPECT_EQ(result.due, c.due);
        ASSERT_EQ(result.left.size(), c.left.size());
        for (std::size_t i = 0; i < c.left.size(); ++i) EXPECT_NEAR(result.left[i], c.left[i], 1e-6f) << "step " << i;
    }
}
