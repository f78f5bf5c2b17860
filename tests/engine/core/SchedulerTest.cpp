/*
 * Checks when timers fire, counted in frames: timers owned by a node, one-shot timers, and a timer
 * that belongs to no scene.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Director.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ANodesTimerStartsWhenItJoinsAndFiresAfterEachInterval) {
    const RefPtr<Node> node = make<Node>();
    int fired = 0;
    // A second timer under the same name takes the place of the first, whose callback would fail
    // the test.
    node->schedule("beat", 9, [](float) { FAIL() << "replaced"; });
    node->schedule("beat", 0.5f, [&](float elapsed) {
        EXPECT_NEAR(elapsed, 0.5, 0.001);
        if (++fired == 3) node->unschedule("beat");
    });
    // Time that passes before the node joins the scene does not count. Afterwards 30 frames make
    // the half second, so frame 29 must still be silent.
    runFor(2);
    scene()->addChild(node);
    step(29);
    EXPECT_EQ(fired, 0);
    step();
    EXPECT_EQ(fired, 1);
    runFor(10);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, ADelayOfZeroFiresInTheNextFrameAndMayBookItselfAgain) {
    int fired = 0;
    // Booking again from inside the callback waits for the following frame, so three frames give
    // three calls rather than an endless loop in one.
    const std::function<void()> again = [&] {
        ++fired;
        scene()->scheduleOnce("again", 0, again);
    };
    scene()->scheduleOnce("again", 0, again);
    step(3);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, ATimerWithoutASceneSurvivesSceneChangesButNotAStoppedAnimation) {
    int fired = 0;
    // The address of the counter serves as the owner's key, and unscheduleAll() below finds the
    // timer by it.
    Scheduler::get().schedule(&fired, "poll", 1, [&](float) { ++fired; });
    Director::get().runScene(make<Scene>());
    runFor(1);
    Director::get().stopAnimation();
    runFor(1);
    Director::get().startAnimation();
    Scheduler::get().unscheduleAll(&fired);
    runFor(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
