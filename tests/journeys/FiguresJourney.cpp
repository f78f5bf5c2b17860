/*
 * Checks the installed skeletons from two sides: by playing them through the renderer, and by
 * reading the baker's own data without drawing. The drawing test loads a skeleton, renders it in
 * each skin and animation until something appears, then releases it before the next. The other
 * tests compare bone positions and animation lengths. Each test has its own fixture, and so its
 * own sources.
 */
#include <gmock/gmock.h>

#include "baker/Installation.h"
#include "baker/Sources.h"
#include "baker/figures/Moves.h"
#include "baker/skeletons/Pose.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Size kStage{16, 16};
// A point 2048 units from the figure's origin lands 8 pixels from the centre, just at the edge of
// the 16-pixel stage.
constexpr float kShrink = 1.f / 256;
constexpr int kMoments = 6;

class FiguresJourney : public EngineTest {
protected:
    bool drawsSomething(RigSkeletonData* data, const std::string& skin, const std::string& animation) {
        RigAniNode* node = RigAniNode::create(data, animation, false);
        node->setSkin(skin);
        // Shrunk into the middle of the stage, so that every quad of the figure or its effect lands on it: what falls
        // outside is not drawn at all.
        node->setPosition(kStage.center());
        node->setScale(kShrink);
        for (int moment = 0; moment < kMoments; ++moment) {
            // Steps of a seventh keep the six samples strictly between start and end: 0.7 seconds
            // is sampled at 0.1 to 0.6. One moment that draws is enough.
            node->update(node->getDuration() / (kMoments + 1));
            m_stage.render({node});
            if (Renderer::get().getStats().drawCalls > 0) return true;
        }
        return false;
    }

    baker::Sources m_sources{baker::installedSettings()};
    RenderTexture m_stage{kStage};
};

}  // namespace

TEST_F(FiguresJourney, EverySkeletonPlaysEachAnimationInEachSkin) {
    SkeletonDataResourceManager& cache = *SkeletonDataResourceManager::sharedInstance();
    // With no skeletons the loop below would pass without checking anything.
    ASSERT_FALSE(m_sources.skeletons.empty());
    for (const baker::Skeleton& skeleton : m_sources.skeletons) {
        RigSkeletonData* data = cache.createSkeletonData(skeleton.fileName(), skeleton.sheet);
        ASSERT_NE(data, nullptr) << skeleton.name;
        for (const std::string& skin : skeleton.skins | std::views::keys) {
            for (const std::string& animation : skeleton.animations | std::views::keys) {
                EXPECT_TRUE(drawsSomething(data, skin, animation)) << skeleton.name << ' ' << skin << ' ' << animation;
            }
        }
        cache.releaseSkeletonData();
    }
    EXPECT_THAT(logged(LogLevel::Missing), testing::IsEmpty());
    EXPECT_THAT(logged(LogLevel::Error), testing::IsEmpty());
}

TEST_F(FiguresJourney, ARetimedStrikeReachesOutToTheLeftAtEachImpact) {
    baker::Skeleton warrior = m_sources.kit.sitter("class_warrior");
    // Works on a copy, so the kit keeps its own animations. The strike that thrust lands at 0.5
    // must now land at both 0.3 and 1.5.
    warrior.animations["flurry"] = baker::retimed(warrior.animations.at("thrust"), 2, {0.3, 1.5});
    const auto tipAt = [&](const std::string& animation, double time) {
        return baker::Pose(warrior, "001_01", animation, time).bonePosition("skill_point").x;
    };
    const double reach = tipAt("thrust", 0.5);
    EXPECT_LT(reach, tipAt("stand", 0) - 20);
    EXPECT_NEAR(tipAt("flurry", 0.3), reach, 0.01);
    // Halfway between the two impacts the weapon is back where it stands at rest.
    EXPECT_NEAR(tipAt("flurry", 0.9), tipAt("stand", 0), 0.01);
    EXPECT_NEAR(tipAt("flurry", 1.5), reach, 0.01);
    // Impact times must ascend; 0.6 before 0.4 is refused.
    EXPECT_THROW(baker::retimed(warrior.animations.at("thrust"), 1, {0.6, 0.4}), baker::Mistake);
}

TEST_F(FiguresJourney, AnAnimationKeepsItsLengthWhateverTheFigureWears) {
    const baker::Skeleton& tower = m_sources.kit.sitter("example_tower");
    const baker::Skeleton& castle = m_sources.kit.sitter("example_castle");  // It has neither flag nor cannon.
    for (const auto& [name, animation] : tower.animations) {
        EXPECT_GT(animation.duration(), 0) << name;
        EXPECT_EQ(castle.animations.at(name).duration(), animation.duration()) << name;
    }
}
