/*
 * Exercises scene nodes: how long they live, where they are placed, in which order they are drawn,
 * how tints pass down and what detaching does. The checks on placement, order and tint read their
 * results straight after a change, without a frame in between. The checks on lifetime and delayed
 * work move time on by hand with step or runFor, so releases and timers happen exactly where the
 * test wants them.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, LivesUntilTheEndOfTheFrameUnlessHeld) {
    const WeakPtr<Node> loose = make<Node>();
    const WeakPtr<Node> child = scene()->addChild(make<Node>());
    int calls = 0;
    auto callback = whileAlive(child, [&] { ++calls; });
    EXPECT_TRUE(loose);
    // A node without a parent outlives its creation only until the frame ends. The child stays
    // because the scene holds it.
    step();
    EXPECT_FALSE(loose);
    callback();
    child->removeFromParent();
    // The wrapped callback is tied to the child, which is gone as soon as it leaves its parent, so
    // this second call does nothing and the count stays at 1.
    callback();
    EXPECT_FALSE(child);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, ChildrenCountFromTheCornerOfTheUnscaledParent) {
    Node* parent = scene()->addChild(make<Node>());
    parent->setContentSize({40, 20});
    parent->setAnchorPoint({1.5, 0.5});
    parent->setPosition(200, 100);
    parent->setScale(2);
    // The scaled size is 80 by 40, and the anchor lies 1.5 * 80 = 120 and 0.5 * 40 = 20 from the
    // corner, which puts the corner at (80, 80). The child point (10, 5) is doubled from there to
    // (100, 90).
    EXPECT_EQ(parent->getBoundingBox(), Rect(80, 80, 80, 40));
    EXPECT_EQ(parent->convertToWorldSpace({10, 5}), Vec2(100, 90));
    EXPECT_EQ(parent->convertToNodeSpace({100, 90}), Vec2(10, 5));
    // A scale of zero has no inverse, so the hit test has to answer no, even at the node's own
    // position.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({200, 100}));

    Layer* layer = make<Layer>();
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 10, 568, 320));
    layer->setScale(0.5f);
    // A layer is placed by its corner but scales about its middle: 10 + 568 / 2 = 294 and 10 + 320
    // / 2 = 170, whatever the scale.
    EXPECT_EQ(layer->getBoundingBox().center(), Vec2(294, 170));
}

// The transform is kept from one use to the next: each of these must make it be worked out again.
TEST_F(NodeTest, EveryChangeOfPlaceReachesTheTransformAfterItWasUsed) {
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> changes{
        {"position", [](Node& node) { node.setPosition(30, 40); }},
        {"x", [](Node& node) { node.setPositionX(30); }},
        {"y", [](Node& node) { node.setPositionY(40); }},
        {"anchor", [](Node& node) { node.setAnchorPoint(Vec2(0.25f, 1)); }},
        {"corner", [](Node& node) { node.setPlacedByCorner(true); }},
        {"size", [](Node& node) { node.setContentSize(Size(50, 10)); }},
        {"scale", [](Node& node) { node.setScale(3); }},
        {"scales", [](Node& node) { node.setScale(3, -1); }},
        {"scale x", [](Node& node) { node.setScaleX(-2); }},
        {"scale y", [](Node& node) { node.setScaleY(0.5f); }},
        {"rotation", [](Node& node) { node.setRotation(30); }},
    };
    const auto start = [](Node& node) {
        node.setContentSize({20, 60});
        node.setAnchorPoint(anchor::kCenter);
        node.setPosition(5, 7);
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const RefPtr<Node> used = make<Node>();
        start(*used);
        // Converting a point here makes the node work out its transform before the change. The
        // fresh node gets the same change before its first use, so any difference between the two
        // is a stale transform.
        const Vec2 before = used->convertToWorldSpace({1, 2});
        change(*used);
        const RefPtr<Node> fresh = make<Node>();
        start(*fresh);
        change(*fresh);
        // Guards the test itself: a change that did not move this point would let the next check
        // pass without proving anything.
        EXPECT_NE(fresh->convertToWorldSpace({1, 2}), before);
        EXPECT_EQ(used->convertToWorldSpace({1, 2}), fresh->convertToWorldSpace({1, 2}));
        EXPECT_EQ(used->getBoundingBox(), fresh->getBoundingBox());
    }
}

TEST_F(NodeTest, OrdersByZThenByArrivalAndHidesProtectedChildrenFromLookups) {
    const auto order = [] {
        std::string names;
        scene()->forEachInDrawingOrder([&](Node& node) { names += node.getName(); });
        return names;
    };
    // The scene's own name marks where the scene is drawn: children with a negative z come before
    // the bar, the others after it.
    scene()->setName("|");
    Node* a = scene()->addChild(make<Node>(), 5, "a");
    scene()->addChild(make<Node>(), 1, "b");
    scene()->addChild(make<Node>(), -1, "c");
    scene()->addProtectedChild(make<Node>(), 1)->setName("p");
    EXPECT_EQ(order(), "c|bpa");
    // Among equal z the earlier arrival is drawn first. Changing the z does not count as a new
    // arrival, so "a" goes ahead of "b" and "p".
    a->setZOrder(1);
    EXPECT_EQ(order(), "c|abp");
    EXPECT_EQ(scene()->getChildByName("p"), nullptr);
    EXPECT_EQ(scene()->getChildByName<Layer>("a"), nullptr);
    // "b" is not a child of "a", so nothing is removed. The count of 3 covers a, b and c but
    // leaves out the protected "p", which also survives removeAllChildren.
    a->removeChild(scene()->getChildByName("b"));
    EXPECT_EQ(scene()->getChildrenCount(), 3);
    scene()->removeAllChildren();
    EXPECT_EQ(order(), "|p");
}

TEST_F(NodeTest, OpacityAndColourPassOnlyThroughCascadingParents) {
    Node* parent = scene()->addChild(make<Node>());
    Node* child = parent->addChild(make<Node>());
    scene()->setOpacity(51);
    scene()->setCascadeOpacityEnabled(true);
    parent->setColor({255, 0, 51});
    // The scene passes its 51 down to the parent, but the parent does not cascade yet, so the
    // child still shows its own full opacity. Opacity and colour have separate switches.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
    EXPECT_EQ(child->getDisplayedColor(), kWhite);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3(255, 0, 51));
}

TEST_F(NodeTest, CleanUpCancelsTheSubtreeWhileAPlainRemovalOnlyHoldsIt) {
    for (const bool cleanUp : {false, true}) {
        // The strong pointer keeps the subtree alive while it is off the scene, where runFor would
        // otherwise let it go.
        const RefPtr<Node> parent = scene()->addChild(make<Node>());
        Node* child = parent->addChild(make<Node>());
        int calls = 0;
        child->runAction(act::after(0.1f, [&] { ++calls; }));
        child->scheduleOnce(0.1f, [&] { ++calls; });
        notifications::observe(child, "news", [&](const std::any&) { ++calls; });
        parent->removeFromParent(cleanUp);
        // Ten times the delay passes, yet nothing fires off the scene. After a plain removal the
        // action and the timer are only paused and go off once the parent is back; with the
        // notification that makes 3 calls.
        runFor(1);
        EXPECT_EQ(calls, 0);
        scene()->addChild(parent);
        runFor(1);
        notifications::post("news");
        EXPECT_EQ(calls, cleanUp ? 0 : 3);
        parent->removeFromParent();
    }
}

}  // namespace
