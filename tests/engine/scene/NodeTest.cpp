#include <gmock/gmock.h>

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
    step();
    EXPECT_FALSE(loose);
    callback();
    child->removeFromParent();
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
    EXPECT_EQ(parent->getBoundingBox(), Rect(80, 80, 80, 40));
    EXPECT_EQ(parent->convertToWorldSpace({10, 5}), Vec2(100, 90));
    EXPECT_EQ(parent->convertToNodeSpace({100, 90}), Vec2(10, 5));
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({200, 100}));

    Layer* layer = make<Layer>();
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 10, 568, 320));
    layer->setScale(0.5f);
    EXPECT_EQ(layer->getBoundingBox().center(), Vec2(294, 170));
}

TEST_F(NodeTest, OrdersByZThenByArrivalAndHidesProtectedChildrenFromLookups) {
    const auto order = [] {
        std::string names;
        scene()->forEachInDrawingOrder([&](Node& node) { names += node.getName(); });
        return names;
    };
    scene()->setName("|");
    Node* a = scene()->addChild(make<Node>(), 5, "a");
    scene()->addChild(make<Node>(), 1, "b");
    scene()->addChild(make<Node>(), -1, "c");
    scene()->addProtectedChild(make<Node>(), 1)->setName("p");
    EXPECT_EQ(order(), "c|bpa");
    a->setZOrder(1);
    EXPECT_EQ(order(), "c|abp");
    EXPECT_EQ(scene()->getChildByName("p"), nullptr);
    EXPECT_EQ(scene()->getChildByName<Layer>("a"), nullptr);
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
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
    EXPECT_EQ(child->getDisplayedColor(), kWhite);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3(255, 0, 51));
}

TEST_F(NodeTest, CleanUpCancelsTheSubtreeWhileAPlainRemovalOnlyHoldsIt) {
    for (const bool cleanUp : {false, true}) {
        const RefPtr<Node> parent = scene()->addChild(make<Node>());
        Node* child = parent->addChild(make<Node>());
        int calls = 0;
        child->runAction(act::after(0.1f, [&] { ++calls; }));
        child->scheduleOnce(0.1f, [&] { ++calls; });
        notifications::observe(child, "news", [&](const std::any&) { ++calls; });
        parent->removeFromParent(cleanUp);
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
