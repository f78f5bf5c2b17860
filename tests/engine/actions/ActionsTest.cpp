/*
 * Runs actions on nodes of a live scene, advances time in frames of chosen length, and compares
 * node properties or callback counts with values worked out by hand. A table checks the plain
 * actions at two moments. The later tests take up long frames, endless repeats, stopping from
 * inside, blinking and frame animation, several of them through the fixture's counting action.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::act;

namespace {

class ActionsTest : public EngineTest {
protected:
    Action count() {
        return call([this] { ++calls; });
    }

    Sprite* node = scene()->addChild(make<Sprite>());
    int calls = 0;
};

TEST_F(ActionsTest, EachKindIsWhereItShouldBeAtAQuarterAndAtTheEnd) {
    const auto x = [](const Node& n) { return n.getPositionX(); };
    const auto y = [](const Node& n) { return n.getPositionY(); };
    const auto scale = [](const Node& n) { return n.getScaleY(); };
    const auto rotation = [](const Node& n) { return n.getRotation(); };
    const auto opacity = [](const Node& n) -> float { return n.getOpacity(); };
    const struct {
        const char* name;
        Action action;
        std::function<float(const Node&)> read;
        float atQuarter, atEnd;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 0}), x, 35, 110},
        {"moveBy", moveBy(1, {100, 0}), x, 35, 110},
        {"easeIn", easeIn(moveBy(1, {160, 0}), 2), x, 20, 170},
        {"easeOut", easeOut(moveBy(1, {160, 0}), 2), x, 90, 170},
        {"easeInOut", easeInOut(moveBy(1, {160, 0}), 2), x, 30, 170},
        {"jumpTo", jumpTo(1, {0, 0}, 60, 2), y, 60, 0},
        {"scaleTo", scaleTo(1, 1, 6), scale, 3, 6},
        {"scaleBy", scaleBy(1, 3), scale, 3, 6},
        {"rotateBy", rotateBy(1, 720), rotation, 190, 730},
        {"rotateTo", rotateTo(1, -30), rotation, 0, -30},
        {"fadeIn", fadeIn(1), opacity, 105, 255},
        {"fadeOut", fadeOut(1), opacity, 41, 0},
        {"two moves add up", spawn(moveBy(1, {40, 0}), moveBy(0.5f, {40, 0})), x, 40, 90},
        {"repeat", repeat(moveBy(0.125f, {1, 0}), 8), x, 12, 18},
    };
    // The subject is changed after runAction, so an action must take its starting values when it
    // first advances. From x = 10 at a quarter of the time, easeIn gives 10 + 160 * 0.25^2 = 20,
    // easeOut 10 + 160 * 0.25^(1/2) = 90 and easeInOut 10 + 160 * 0.5 * (2 * 0.25)^2 = 30.
    for (const auto& [name, action, read, atQuarter, atEnd] : cases) {
        Node* subject = scene()->addChild(make<Node>());
        subject->runAction(action);
        subject->setPosition(10, 0);
        subject->setScale(2);
        subject->setRotation(10);
        subject->setOpacity(55);
        runFor(0.25f);
        EXPECT_NEAR(read(*subject), atQuarter, 0.01) << name;
        runFor(0.75f);
        EXPECT_EQ(read(*subject), atEnd) << name;
        EXPECT_EQ(subject->getRunningActionCount(), 0) << name;
    }
}

TEST_F(ActionsTest, OneLongFrameSkipsNoMemberAndRepeatsNone) {
    // The whole sequence lasts 0.03 seconds, less than the single frame of 0.19, so time left over
    // from one member must carry into the next: 1 + 1 + 3 calls.
    node->runAction(sequence(count(), moveBy(0.01f, {5, 0}), spawn(count(), delay(0.02f)), repeat(count(), 3)));
    step(1, 0.19f);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(ActionsTest, RepeatingForEverKeepsTheBeatUntilStoppedByTag) {
    // After the delay of one second, 7 seconds hold 100 beats of 0.07. Time past a beat has to
    // count towards the next, or the total falls short.
    node->runAction(sequence(delay(1), repeatForever(sequence(delay(0.07f), count()))), 7);
    runFor(8);
    EXPECT_EQ(calls, 100);
    node->stopAction(7);
    runFor(1);
    EXPECT_EQ(calls, 100);

    // An endless action without duration must run once a frame, or the first frame would never
    // end.
    node->runAction(repeatForever(count()));
    step(3);
    EXPECT_EQ(calls, 103);
}

TEST_F(ActionsTest, StoppingFromInsideLetsOnlyTheNextInstantsHappen) {
    const Action stop = call([](Node* self) { self->stopAllActions(); });
    // The count() right behind the stop still runs, but moveBy needs time and so never moves the
    // node.
    node->runAction(sequence(stop, count(), moveBy(0.01f, {5, 0}), count()));
    step(2, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(ActionsTest, BlinkEndsAsItBegan) {
    // Two blinks in one second take 0.5 each: hidden first, shown again by 0.4.
    node->runAction(blink(1, 2));
    runFor(0.1f);
    EXPECT_FALSE(node->isVisible());
    runFor(0.3f);
    EXPECT_TRUE(node->isVisible());
    runFor(0.6f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, AnimationKeepsItsLastFrameAndMayBeRunByAnotherNode) {
    Animation animation;
    for (const char* name : {"a", "b", "c"}) {
        animation.frames.push_back(makeRef<SpriteFrame>());
        animation.frames.back()->name = name;
    }
    scene()->runAction(targeted(node, animate(animation)));
    step(4);
    EXPECT_EQ(node->getImageName(), "b");
    runFor(1);
    EXPECT_EQ(node->getImageName(), "c");
}

}  // namespace
