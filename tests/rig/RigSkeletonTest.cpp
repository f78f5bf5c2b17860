/*
 * Poses one small figure, read from JSON, and checks bones, slots, skins and the nodes that play
 * it; a last fixture draws a square and compares pixels. RigSkeletonData holds the setup values
 * and animations, and applying an animation writes the result into the bones and slots of a
 * RigSkeleton. World positions follow only after updateWorldTransform. RigNode and RigAniNode work
 * on a skeleton, and the latter adds a clock and fades.
 */
#include "rig/RigSkeleton.h"

#include <gmock/gmock.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "rig/RigAniNode.h"
#include "rig/RigNode.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonJson.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

// The expected numbers in the tests derive from these values: the arm starts at x 10 with scaleY
// 2, and keys are relative to that. Two names lead nowhere: the slot "nowhere" in the skin
// "stray", and the attachment "claw", which no skin has.
constexpr std::string_view kFigure = R"({
    "bones": [{"name": "root", "x": 5, "y": 5}, {"name": "arm", "parent": "root", "x": 10, "scaleY": 2}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "fist"}, {"name": "head", "bone": "root"}],
    "skins": {
        "default": {"head": {"face": {"name": "plain_face"}}},
        "red": {"head": {"face": {"name": "red_face"}}, "hand": {"fist": {"name": "red_fist"}}},
        "blue": {"hand": {"fist": {"name": "blue_fist"}}},
        "stray": {"nowhere": {"fist": {}}}},
    "animations": {
        "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}]}}},
        "late": {"bones": {"arm": {"translate": [{"time": 1, "x": 4}, {"time": 2, "x": 8}]}}},
        "step": {"bones": {"arm": {"translate": [{"time": 0, "x": 4, "curve": "stepped"}, {"time": 1, "x": 8}]}}},
        "ease": {"bones": {"arm": {"translate": [{"time": 0, "curve": [0.3333333, 0, 0.6666667, 0]},
                                                 {"time": 1, "x": 1000}]}}},
        "grow": {"bones": {"arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 3}]}}},
        "fade": {"slots": {"hand": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
        "show": {"slots": {"head": {"attachment": [{"time": 0, "name": "face"}, {"time": 1, "name": null}]},
                           "hand": {"attachment": [{"time": 0, "name": "fist"}, {"time": 1, "name": "claw"}]}}}}})";

RefPtr<RigSkeletonData> readFigure() {
    // getBonePos divides by this scale, so the root at 5 is reported at 2.5, while worldX and
    // worldY stay undivided.
    Director::get().setContentScale(2);
    return RigSkeletonJson().readSkeletonData(kFigure);
}

// Builds a fresh skeleton for each test and gives short ways to pose it and to ask what a slot
// shows.
class RigSkeletonTest : public testing::Test {
protected:
    void pose(std::string_view animation, float time, bool loop = false) {
        m_data->findAnimation(animation)->apply(m_skeleton, 0, time, loop);
    }
    // Returns the attachment's own name, such as "red_fist", and not the key "fist" that the skins
    // share, so the result tells which skin supplied it.
    std::string shownIn(std::string_view slot) {
        const RigAttachment* attachment = m_skeleton.findSlot(slot)->getAttachment();
        return attachment ? attachment->getName() : "nothing";
    }

    // The order of these three matters: members are initialised as declared, the skeleton needs
    // the data, and m_arm refers to a bone inside the skeleton.
    RefPtr<RigSkeletonData> m_data = readFigure();
    RigSkeleton m_skeleton{m_data};
    RigBone& m_arm = *m_skeleton.findBone("arm");
};

using RigAniNodeTest = RigSkeletonTest;

}  // namespace

TEST_F(RigSkeletonTest, ChildrenFollowTheirParentAndMirrorAboutTheRoot) {
    // The arm lies 10 to the right of the root, at 15. Mirrored about the root it is at 5 - 10 =
    // -5, which is -2.5 after the content scale of 2.
    m_skeleton.setFlippedX(true);
    m_skeleton.updateWorldTransform();
    EXPECT_EQ(m_skeleton.getBonePos("root"), Vec2(2.5, 2.5));
    EXPECT_EQ(m_skeleton.getBonePos("arm"), Vec2(-2.5, 2.5));
    // An unknown bone gives the origin, not an error.
    EXPECT_EQ(m_skeleton.getBonePos("tail"), Vec2());

    m_skeleton.setFlippedX(false);
    // A quarter turn carries the arm's offset (10, 0) to (0, 10), so it ends at (5, 15). Its
    // scaleY of 2 shows in the second column of the matrix, as m01 = -2.
    m_skeleton.getRootBone()->rotation = 90;
    m_skeleton.updateWorldTransform();
    EXPECT_NEAR(m_arm.worldX, 5, 1e-4);
    EXPECT_NEAR(m_arm.worldY, 15, 1e-4);
    EXPECT_FLOAT_EQ(m_arm.m10, 1);
    EXPECT_FLOAT_EQ(m_arm.m01, -2);
    EXPECT_EQ(m_skeleton.getBoneRotation("arm"), 90);
}

TEST_F(RigSkeletonTest, TimelinesPoseFromTheSetupValues) {
    struct Case {
        const char* animation;
        float time;
        // A pointer to member lets one loop check rotation, position and scale alike.
        float RigBone::*property;
        float expected;
    };
    // From 170 to -170 the rotation takes the short way of 20 degrees, so a quarter of it gives
    // 175. Before its first key a timeline changes nothing, and after its last it holds: 10 + 8 =
    // 18. Scale keys are added to the setup value less 1, so 3 on top of 2 gives 4, not 6.
    const Case cases[] = {
        {"turn", 0.25, &RigBone::rotation, 175},
        {"late", 0.5, &RigBone::x, 10},
        {"late", 1.25, &RigBone::x, 15},
        {"late", 3, &RigBone::x, 18},
        {"step", 0.99, &RigBone::x, 14},
        {"step", 1, &RigBone::x, 18},
        {"grow", 0, &RigBone::scaleY, 2},
        {"grow", 1, &RigBone::scaleY, 4},
        // The curve is t cubed, followed in straight lines between its tenths.
        {"ease", 0.05, &RigBone::x, 10 + 0.5},
        {"ease", 0.55, &RigBone::x, 10 + (125 + 216) / 2.f},
        {"ease", 0.95, &RigBone::x, 10 + (729 + 1000) / 2.f},
    };
    for (const Case& row : cases) {
        // An animation leaves alone whatever it does not key, so values from the row before would
        // otherwise carry over.
        m_skeleton.setToBindPose();
        pose(row.animation, row.time);
        EXPECT_NEAR(m_arm.*row.property, row.expected, 0.01) << row.animation << " at " << row.time;
    }
}

TEST_F(RigSkeletonTest, LoopsMixesAndKeepsWhatIsNotKeyed) {
    // The animation lasts until its last key at 2, so 5 wraps to 1, where the key adds 4 to 10.
    pose("late", 5, true);
    EXPECT_EQ(m_arm.x, 14);

    const RigAnimation& fade = *m_data->findAnimation("fade");
    // The faded alpha at 0.5 is 0.5; mixed in by half, it takes the current 1 to 0.75.
    fade.mix(m_skeleton, 0, 0.5, false, 0.5);
    EXPECT_EQ(m_skeleton.findSlot("hand")->color.a, 0.75);
    // At the last key the colour is set outright, whatever the mix: going halfway from 0.75 would
    // have left 0.375.
    fade.mix(m_skeleton, 0, 1, false, 0.5);
    EXPECT_EQ(m_skeleton.findSlot("hand")->color.a, 0);
    EXPECT_EQ(m_arm.x, 14);
}

TEST_F(RigSkeletonTest, TheDefaultSkinComesBeforeTheCurrentOne) {
    m_skeleton.setSkin("red");
    pose("show", 0);
    // Red has a face of its own for the head, but the default skin is asked first. It has nothing
    // for the hand, so there the current skin decides.
    EXPECT_EQ(shownIn("head"), "plain_face");
    EXPECT_EQ(shownIn("hand"), "red_fist");

    m_skeleton.setSkin("blue");
    // Changing the skin swaps the attachment already shown for its counterpart, without another
    // pose.
    EXPECT_EQ(shownIn("hand"), "blue_fist");
    // The one entry of this skin belongs to no slot, so switching to it and away again has to
    // manage without one.
    m_skeleton.setSkin("stray");
    m_skeleton.setSkin("blue");

    // A null name clears the slot, and so does a name that no skin knows. The setup pose then
    // brings "fist" back, looked up in the current skin.
    pose("show", 1);
    EXPECT_EQ(shownIn("head"), "nothing");
    EXPECT_EQ(shownIn("hand"), "nothing");
    m_skeleton.setToBindPose();
    EXPECT_EQ(shownIn("hand"), "blue_fist");
}

TEST_F(RigSkeletonTest, AnUnknownSkinChangesNothing) {
    RigNode* node = RigNode::create();
    // The node works on the fixture's skeleton itself, so what it changes can be read from
    // m_skeleton.
    node->initNode(&m_skeleton);
    node->setSkin("red");
    pose("late", 2);

    node->setSkin("tartan");
    EXPECT_EQ(m_skeleton.getSkin()->getName(), "red");
    // 10 + 8 from the pose above: the failed change did not reset the bones either.
    EXPECT_EQ(m_arm.x, 18);
}

TEST_F(RigAniNodeTest, ReportsEachImpactOnceAndWrapsItsClock) {
    RigAniNode* node = RigAniNode::create(m_data, "turn", true);
    // The clock goes from 0 to 0.5. An impact at the end of a step is left to the next step, from
    // 0.5 to 0.9, so it is reported once. A time of 0 is not reported, even though the step starts
    // there.
    node->update(0.5);
    EXPECT_FALSE(node->isCheckImpackTime(0));
    EXPECT_FALSE(node->isCheckImpackTime(0.5));
    node->update(0.4);
    EXPECT_TRUE(node->isCheckImpackTime(0.5));
    // 0.9 + 0.2 passes the duration of 1 and wraps to 0.1. The previous time restarts at 0, so
    // that the span between the two never runs backwards.
    node->update(0.2);
    EXPECT_NEAR(node->getAniTime(), 0.1, 1e-5);
    EXPECT_EQ(node->getPreAniTime(), 0);
    EXPECT_FALSE(node->isEndAni());
}

TEST_F(RigAniNodeTest, Fades) {
    RigAniNode* node = RigAniNode::create(m_data, "turn", true);
    // Notes the opacity before the first update and after each of four steps of 0.25.
    const auto opacities = [&] {
        std::vector<int> seen{node->getRigSkeleton()->getOpacity()};
        for (int i = 0; i < 4; ++i) {
            node->update(0.25);
            seen.push_back(node->getRigSkeleton()->getOpacity());
        }
        return seen;
    };
    node->startFadeIn(1);
    // Fractions are cut off: a quarter of 255 is 63.75 and shows as 63.
    EXPECT_THAT(opacities(), testing::ElementsAre(0, 63, 127, 191, 255));
    node->startFadeOut(0.5);
    EXPECT_THAT(opacities(), testing::ElementsAre(255, 127, 0, 0, 0));
    node->startFadeIn(0);
    // A fade of no length still begins at 0 and is complete after the first update.
    EXPECT_THAT(opacities(), testing::ElementsAre(0, 255, 255, 255, 255));
    // Within a thousandth of full the fade is complete, however much time it had left.
    node->startFadeIn(1000);
    // Cut off like the others, 255 * 0.999998 would show as 254.
    node->update(999.998f);
    EXPECT_EQ(node->getRigSkeleton()->getOpacity(), 255);
}

TEST_F(RigAniNodeTest, StandsStillWithoutAnAnimationOrASkeleton) {
    RigAniNode* node = RigAniNode::create(m_data, "turn", false);
    // An unknown animation stops the current one and clears its name, so the clock has nothing to
    // advance.
    node->playAni("dance", false);
    node->update(1);
    EXPECT_EQ(node->getAniTime(), 0);
    EXPECT_EQ(node->getAniName(), "");

    // From here the node has no skeleton, and the calls below must do nothing instead of reaching
    // for one. The update of 1 would have completed "turn", yet no end is reported.
    node->releaseNode();
    node->playAni("turn", false);
    node->setSkin("red");
    node->update(1);
    EXPECT_FALSE(node->isEndAni());
    EXPECT_EQ(node->getBonePos("arm"), Vec2());
}

namespace {

// A red square on a bone, over a blue ground, drawn by the engine.
class RigDrawingTest : public EngineTest {
protected:
    // The picture and its sheet are provided before the cache is asked to load them. The blue
    // layer is added before the node and so lies behind it.
    RigDrawingTest() {
        provideImage("figure.png", Image(40, 40, pictures::kRed));
        provideFile("figure.plist", pictures::sheet("fist.png", "{{0,0},{40,40}}"));
        SpriteFrameCache::get().addSheet("figure.plist");
        m_data = RigSkeletonJson().readSkeletonData(R"({
            "bones": [{"name": "root"}],
            "slots": [{"name": "hand", "bone": "root", "attachment": "fist"}],
            "skins": {"default": {"hand": {"fist": {"width": 40, "height": 40}}}}})");
        m_skeleton = std::make_unique<RigSkeleton>(m_data);
        scene()->addChild(make<LayerColor>(Color4(pictures::kBlue)));
        m_node = scene()->addChild(make<RigNode>());
        m_node->setPosition(100, 100);
        m_node->initNode(m_skeleton.get());
    }
    // The node stays in the scene, but m_skeleton is destroyed before the base fixture is, so the
    // node has to let go of it first.
    ~RigDrawingTest() override { m_node->releaseNode(); }

    RefPtr<RigSkeletonData> m_data;
    std::unique_ptr<RigSkeleton> m_skeleton;
    RigNode* m_node = nullptr;
};

TEST_F(RigDrawingTest, DrawsWithTheBlendOfItsSkinAndNothingWhereItIsClear) {
    EXPECT_EQ(pixelAt({100, 100}), pictures::kRed);
    // At full length a 40 wide square centred on 100 would reach 120. Blue at 115 shows that it
    // was scaled down.
    EXPECT_EQ(pixelAt({115, 100}), pictures::kBlue);
    m_skeleton->setBlendFunc(blend::kAdditive);
    EXPECT_EQ(pixelAt({100, 100}), Color3(255, 0, 255));
    m_skeleton->setBlendFunc(blend::kNormal);
    m_skeleton->setOpacity(0);
    EXPECT_EQ(pixelAt({100, 100}), pictures::kBlue);
    m_skeleton->setBlended(true);
    EXPECT_EQ(pixelAt({100, 100}), pictures::kBlue);
    m_skeleton->setOpacity(128);
    // With setBlended(true) the half red is added and the blue stays at 255; the normal blend
    // would have halved the blue too.
    EXPECT_THAT(pixelAt({100, 100}), pictures::IsAbout(128, 0, 255));
}

}  // namespace
