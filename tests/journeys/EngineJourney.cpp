/*
 * Draws scenes, runs actions and timers and sends taps through the engine, then compares pixels,
 * draw calls, log entries and the order of callbacks with fixed expectations. buildAndCheckScene
 * runs its drawing checks in design points, so one set of expectations serves three screen shapes.
 * These checks add to one scene and never clear it, which is why each keeps to an area of its own.
 * The other tests build their own nodes and move time on through tap, step and runFor.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

using namespace engine;
using namespace pictures;
using testing::ElementsAre;

namespace {

constexpr Color3 kGround{40, 50, 60};
constexpr Color3 kGold{255, 196, 38};

template <class T>
T* put(Node* parent, T* child, Vec2 position, int z = 0) {
    child->setPosition(position);
    return parent->addChild(child, z);
}

class EngineJourney : public EngineTest {
protected:
    /// Forty points square.
    static Sprite* tile() { return Sprite::create("tile.png"); }

    // The screen comes first, since the picture must match its contentScale: at scale 1 the tile
    // has 40 pixels a side, at scale 2 it has 80, and on both it covers forty points.
    void buildAndCheckScene(const Screen& screen, std::string_view name) {
        useScreen(screen);
        provideImage("tile.png", quarters(static_cast<int>(40 * screen.contentScale)));
        scene()->addChild(make<LayerColor>(kGround));
        checkNestedSprites();
        checkClipping();
        checkGaugeAndTimer();
        checkText();
        saveScreenshot(name);
        EXPECT_THAT(logged(LogLevel::Missing), testing::IsEmpty());
    }

    // The doubled parent covers x 20 to 100 around its centre. The child sits at the middle of the
    // parent's upper edge, 20 points from the centre; doubled and turned a quarter clockwise, that
    // puts it 40 points to the right, at (100, 260). It shows only beyond x 100, where the parent
    // in front of it ends.
    static void checkNestedSprites() {
        Sprite* parent = put(scene(), tile(), {60, 260});
        parent->setRotation(90);
        parent->setScale(2);
        Sprite* behind = put(parent, tile(), {20, 40}, -1);
        behind->setColor({255, 128, 255});
        behind->setOpacity(128);

        EXPECT_EQ(pixelAt({80, 280}), kRed);
        EXPECT_EQ(pixelAt({80, 240}), kGreen);
        // Half opacity leaves half the ground, about (20, 25, 30). The tint cuts the tile's green
        // from 255 to 128, and half of that, 64, is added: 25 + 64 = 89.
        EXPECT_THAT(pixelAt({120, 240}), IsAbout(20, 89, 30));
    }

    // The window spans x 200 to 240 and y 240 to 280. The diamond's centre is at (230, 260) and
    // its corners reach 19.8 points from it, so (215, 275), 15 off on both axes, lies outside,
    // while (243, 260) lies inside it but past the window's edge.
    static void checkClipping() {
        Node* window = put(scene(), make<Node>(), {200, 240});
        window->setContentSize({40, 40});
        window->setClippingEnabled(true);
        Node* diamond = put(window, make<Node>(), {30, 20});
        diamond->setContentSize({28, 28});
        diamond->setAnchorPoint(anchor::kCenter);
        diamond->setRotation(45);
        diamond->setClippingEnabled(true);
        put(diamond, make<LayerColor>(kGold), {-100, -100});
        put(window, make<LayerColor>(kBlue, Size{20, 8}), {-10, 0});

        EXPECT_EQ(pixelAt({230, 260}), kGold);
        EXPECT_EQ(pixelAt({215, 275}), kGround) << "outside the diamond";
        EXPECT_EQ(pixelAt({243, 260}), kGround) << "in the diamond, outside the window";
        EXPECT_EQ(pixelAt({205, 244}), kBlue) << "the diamond's clip has ended";
        EXPECT_EQ(pixelAt({195, 244}), kGround);
    }

    static void checkGaugeAndTimer() {
        Sprite* gauge = put(scene(), tile(), {300, 240});
        gauge->setAnchorPoint(anchor::kBottomLeft);
        // The rectangle counts from the picture's top left, so the gauge is red up to x 320 and
        // green from there to 330.5.
        gauge->setTextureRect({0, 0, 30.5, 10});
        EXPECT_EQ(pixelAt({305, 245}), kRed);
        EXPECT_EQ(pixelAt({328, 245}), kGreen);
        EXPECT_EQ(pixelAt({333, 245}), kGround);

        // Filled clockwise from the top, 62.5 percent ends at 225 degrees. Seen from the centre
        // (420, 260), the point (415, 245) lies at about 198 degrees and is drawn; (405, 255) lies
        // at about 252 and is not.
        put(scene(), make<ProgressTimer>(tile(), 62.5f), {420, 260});
        EXPECT_EQ(pixelAt({437, 277}), kGreen);
        EXPECT_EQ(pixelAt({430, 250}), kWhite);
        EXPECT_EQ(pixelAt({415, 245}), kBlue);
        EXPECT_EQ(pixelAt({405, 255}), kGround);
        EXPECT_EQ(pixelAt({410, 270}), kGround);
    }

    static void checkText() {
        // The second text has no spaces, so it reaches three lines only if the label can also
        // break between characters.
        const char* texts[] = {"The war machine holds the bridge while heroes storm the gate.",
                               "전쟁기계가다리를지키는동안영웅들이성문을공격합니다"};
        float x = 120;
        for (const char* text : texts) {
            Label* label = put(scene(), Label::create(text, kFont, 14, {150, 0}, HAlign::Center), {x, 120});
            label->setColor(kGold);
            label->enableOutline();
            EXPECT_EQ(label->getLineCount(), 3) << text;
            const Rect box = label->getBoundingBox();
            EXPECT_GT(shareOf(kGold, box), 0.03) << text;
            EXPECT_GT(shareOf(kBlack, box), 0.01) << text;
            EXPECT_EQ(shareOf(kGround, {box.maxX() + 2, box.y, 20, box.height}), 1) << text;
            x += 220;
        }
        put(scene(), Label::create("Small print at size eight: 1,234,567 gold", kFont, 8), {284, 50});
    }

    // Only pixels of exactly this colour count, so the blended edges of letters match nothing and
    // the limits in checkText are low. The area must span at least one pixel, as their number is
    // the divisor.
    static double shareOf(Color3 color, const Rect& area) {
        Director& director = Director::get();
        const Image image = director.capture();
        const Vec2 low = director.designToFrame(area.origin());
        const Vec2 high = director.designToFrame({area.maxX(), area.maxY()});
        double matching = 0;
        double all = 0;
        for (int y = static_cast<int>(low.y); y < high.y; ++y) {
            for (int x = static_cast<int>(low.x); x < high.x; ++x, ++all) {
                // Frame coordinates grow upwards while the image counts its rows from the top, so
                // y 0 reads the last row.
                matching += image.at(x, image.getHeight() - 1 - y).rgb() == color;
            }
        }
        return matching / all;
    }
};

TEST_F(EngineJourney, DrawsASceneInHighDefinition) {
    buildAndCheckScene({}, "engine_hd");
}

TEST_F(EngineJourney, DrawsTheSameSceneInStandardDefinition) {
    buildAndCheckScene({.frame = {852, 480}, .contentScale = 1}, "engine_sd");
}

TEST_F(EngineJourney, DrawsTheSameSceneBetweenBorders) {
    buildAndCheckScene({.frame = {1500, 1100}}, "engine_letterboxed");
    // The layer reaches 20 points below the design area, so black at y -2 shows that drawing is
    // cut off at the edge.
    put(scene(), make<LayerColor>(kRed), {0, -20});
    EXPECT_EQ(pixelAt({100, 2}), kRed);
    EXPECT_EQ(pixelAt({100, -2}), kBlack);
}

TEST_F(EngineJourney, AThousandSpritesOfOneSheetTakeOneDrawCall) {
    provideImage("army.png", quarters(80));
    // The frame is the upper right quarter of the picture, so a soldier is green all over, however
    // far it is turned.
    provideFile("army.plist", sheet("soldier.png", "{{40,0},{40,40}}"));
    ASSERT_TRUE(SpriteFrameCache::get().addSheet("army.plist"));
    for (int index = 0; index < 1000; ++index) {
        put(scene(), Sprite::createWithFrameName("soldier.png"), {index % 40 * 14, index / 40 * 12})
            ->setRotation(index);
    }
    EXPECT_EQ(pixelAt({14 * 39, 12 * 24}), kGreen);
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 1);

    // One sprite with another blend splits the batch in three: the 500 before it, itself, and the
    // 499 after it. The scene is drawn again so that the count includes the change.
    static_cast<Sprite*>(scene()->getChildren()[500])->setBlendFunc(blend::kAdditive);
    Director::get().draw();
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 3);
}

TEST_F(EngineJourney, ASequenceRemovesItsOwnNodeAndItsParent) {
    Node* parent = scene()->addChild(make<Node>());
    const WeakPtr<Node> node = parent->addChild(make<Node>());
    bool survivedTheCall = false;
    bool timerFired = false;
    // Due a tenth of a second after the sequence removes the parent, yet within the second that is
    // run, so it would fire if the removal left it scheduled.
    node->scheduleOnce(0.6f, [&] { timerFired = true; });
    node->runAction(act::sequence(act::moveBy(0.5f, {10, 0}), act::call([&] {
                                      parent->removeFromParent();
                                      survivedTheCall = node && node->getParent() == parent;
                                  })));
    runFor(1);
    EXPECT_TRUE(survivedTheCall);
    EXPECT_FALSE(node);
    EXPECT_FALSE(timerFired);
}

TEST_F(EngineJourney, PauseAndTimeScaleStopTimeButNotInput) {
    struct Walker : Node {
        void update(float dt) override { updates.push_back(dt); }
        std::vector<float> updates;
    };
    auto* walker = scene()->addChild(make<Walker>());
    int ticks = 0;
    int heard = 0;
    walker->scheduleUpdate();
    walker->schedule("tick", 0, [&](float) { ++ticks; });
    walker->runAction(act::moveBy(1, {100, 0}));
    walker->listen<AllTouchesListener>()->onEnded = [&](const Touches&) { ++heard; };
    // Each call adds 2 to heard, one from the posted job and one from the touch, so two calls make
    // 4.
    const auto tapAndPost = [&] {
        postToMainThread([&] { ++heard; });
        tap({1, 1});
    };

    Scheduler::get().setTimeScale(0);
    tapAndPost();
    // The list is emptied here, so the last check of it also proves that no update came during the
    // pause.
    EXPECT_THAT(std::exchange(walker->updates, {}), ElementsAre(0, 0));
    EXPECT_EQ(Director::get().getDeltaTime(), kFrame);

    Scheduler::get().setTimeScale(1);
    Director::get().pause();
    tapAndPost();
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(walker->getPositionX(), 0);

    Director::get().resume();
    Director::get().setGameSpeed(2);
    // At double speed, 0.05 seconds arrive as 0.1. The frame of 0.11 seconds must arrive as a
    // single kFrame, neither in full nor doubled.
    step(1, 0.05f);
    step(1, 0.11f);
    EXPECT_THAT(walker->updates, ElementsAre(0.1f, kFrame));
    EXPECT_NEAR(walker->getPositionX(), 100 * (0.1f + kFrame), 0.001);
}

TEST_F(EngineJourney, ATouchGoesFrontToBackUntilItIsSwallowed) {
    std::vector<std::string> heard;
    const auto control = [&](const char* name, int z) {
        auto* listener = scene()->addChild(make<Node>(), z)->listen<TouchListener>();
        listener->onBegan = [](const Touch&) { return true; };
        listener->onEnded = [&heard, name](const Touch&) { heard.emplace_back(name); };
        return listener;
    };
    const auto watch = [&](Node* node, const char* name) {
        node->listen<AllTouchesListener>()->onEnded = [&heard, name](const Touches&) { heard.emplace_back(name); };
    };
    const auto tapped = [&] {
        tap({1, 1});
        return std::exchange(heard, {});
    };
    TouchListener* button = control("button", 2);
    control("list", 1);
    control("front", 3);
    watch(scene(), "root");
    watch(scene()->addChild(make<Node>(), 9), "popup");
    // Each TouchListener comes before any AllTouchesListener, whatever the z: the popup at 9 is
    // heard after the list at 1.
    EXPECT_THAT(tapped(), ElementsAre("front", "button", "list", "popup", "root"));

    button->swallows = true;
    EXPECT_THAT(tapped(), ElementsAre("front", "button"));
    // This reopens the way to the AllTouchesListeners only; the list behind the button stays cut
    // off.
    button->passesOn = true;
    EXPECT_THAT(tapped(), ElementsAre("front", "button", "popup", "root"));
    // A hidden node neither hears nor swallows, though its flags are still set, so the list is
    // reached again.
    button->getNode()->setVisible(false);
    EXPECT_THAT(tapped(), ElementsAre("front", "list", "popup", "root"));

    button->getNode()->setVisible(true);
    scene()->pauseListeners();
    // Pauses do not add up: after two of them, one resume wakes the button, and the button alone.
    scene()->pauseListeners();
    button->getNode()->resumeListeners();
    EXPECT_THAT(tapped(), ElementsAre("button"));
}

}  // namespace
