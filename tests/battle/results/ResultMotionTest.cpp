/*
 * Plays the motion of a gained star on two pictures, one plain and one that asks for words, and
 * checks the label that the motion hangs on the second. The label is there at once but unseen, and
 * fades in while the star lands.
 */
#include <gtest/gtest.h>

#include "battle/results/ResultMotion.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "support/FrameworkTest.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

class ResultMotionTest : public FrameworkTest {
protected:
    ResultMotionTest() { enter(SceneType::Inventory); }
};

// Looks at direct children only and gives null when none is a label, which is what the plain star
// must return.
Label* wordsOn(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) return label;
    }
    return nullptr;
}

TEST_F(ResultMotionTest, AGainedStarMayBringTheWordsOfAMissedOneThatLandWithIt) {
    Node* plain = kit::image(&screen(), "ui_nonpack/result_starreward_star_1st.png", {100, 100});
    Node* worded = kit::image(&screen(), "ui_nonpack/result_starreward_star_2nd.png", {200, 100});
    resultMotion::runActionGainIcon(plain);
    resultMotion::runActionGainIcon(worded, true);
    EXPECT_EQ(wordsOn(plain), nullptr);
    Label* words = wordsOn(worded);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getText(), formatText(TextId{720000012}));
    const Vec2 under = worded->getContentCenter() + Vec2{0, -20};
    EXPECT_EQ(words->getPosition(), under);
    EXPECT_EQ(words->getZOrder(), 1);
    EXPECT_EQ(words->getOpacity(), 0);

    runFor(0.25f);
    EXPECT_EQ(words->getOpacity(), 0) << "waits with the star";
    // After 0.65 s in all both motions have ended, with the words opaque and the star at its full
    // size.
    runFor(0.4f);
    EXPECT_EQ(words->getOpacity(), 255);
    EXPECT_FLOAT_EQ(worded->getScale(), 1);
}

}  // namespace
