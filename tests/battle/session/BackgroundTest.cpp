/*
 * Builds the backgrounds of the packaged maps on six bare layers and checks their art, their
 * scrolling and the release of old nodes. The fixture owns the map of layers that the background
 * fills, and a test calls show to change the map and its width before it updates the background.
 */
#include "battle/session/Background.h"

#include "data/stage/StageManager.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

using namespace engine;

namespace {

struct BackgroundTest : EngineTest {
    BackgroundTest() {
        loadPackagedTables();
        StageManager::getInstance()->initStage(templates().findStageTemplateByStage(1));
        for (const int id :
             std::initializer_list<int>{Background::kFirstSkyBack, Background::kSky, Background::kFirstSkyFront,
                                        Background::kBack, Background::kGround, Background::kFront}) {
            layers[id] = scene()->addChild(make<Layer>());
        }
    }

    // The width is set before the background is built, and what the last map left is released
    // first, so one test can show many maps in turn.
    void show(int mapType, float width) {
        StageManager::getInstance()->setScrollWidth(width);
        background.releaseBackground();
        layers[Background::kBack]->removeAllChildren();
        background.initBackground(layers, templates().findMapTemplateByType(mapType));
    }

    std::map<int, Layer*> layers;
    Background background;
};

TEST_F(BackgroundTest, EveryMapHasItsArt) {
    for (int type = 1; type <= 41; ++type) {
        show(type, 1200);
        background.update(0.1f, {});
        EXPECT_GT(layers[Background::kGround]->getChildrenCount(), 0) << type;
        if (type == 1 || (type >= 11 && type <= 28)) saveScreenshot("map-" + std::to_string(type));
    }
    EXPECT_EQ(logged(LogLevel::Missing), std::vector<std::string>());
}

TEST_F(BackgroundTest, TheSkyMovesItsOwnWidthButNeverFasterThanAThird) {
    // The sky moves a third of the scroll, up to 200: at width 1000 the scroll is -432 and the sky
    // -144, while at 2000 a third of -1432 is cut to -200.
    for (const auto& [width, shift] : {std::pair{2000.f, -200.f}, {1000.f, -144.f}, {568.f, 0.f}}) {
        show(1, width);
        background.update(0, {568 - width, 0});
        EXPECT_NEAR(layers[Background::kSky]->getPositionX(), shift, 0.01f);
        EXPECT_NEAR(layers[Background::kFront]->getPositionX(), (568 - width) * 1.5f, 0.01f);
    }
}

TEST_F(BackgroundTest, ARefreshedMapLetsGoOfTheOldOnesFog) {
    show(28, 1200);
    // The weak pointer doesn't keep the fog alive, so it turns null once the refreshed map has let
    // go of it.
    const WeakPtr<Node> fog = layers[Background::kGround]->getChildren().front();
    background.refreshMap(templates().findMapTemplateByType(18));
    step();
    EXPECT_EQ(fog.get(), nullptr);
    background.update(1, {});
    background.releaseBackground();
}

}  // namespace
