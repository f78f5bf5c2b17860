/*
 * Draws small pictures of known colours, reads pixels back from the screen and compares them,
 * often together with the number of draw calls. Most tests place nodes with show(), so expected
 * points can be worked out from (100, 100). The tests cover sprites, clipping, batching, shader
 * programs, particles, text, asynchronous loading and memory. The last ones open a second view,
 * where GL objects of the first no longer exist. GL state and statistics are read after pixelAt(),
 * as they describe the frame drawn last.
 */
#include <GLES2/gl2.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

using namespace engine;
using namespace pictures;

namespace {

class RenderingTest : public EngineTest {
protected:
    // The 80 pixels of the tile cover 40 points on the screen. Its quarters, 20 points wide, are
    // red and green above, blue and white below.
    RenderingTest() { provideImage("tile.png", quarters(80)); }

    /// With its lower-left corner at (100, 100).
    template <class T>
    static T* show(T* node) {
        node->setAnchorPoint(anchor::kBottomLeft);
        node->setPosition(100, 100);
        return scene()->addChild(node);
    }
};

TEST_F(RenderingTest, ARotatedAndTrimmedFrameStandsUprightAndOutlivesItsSheet) {
    // The frame is 40 by 80 pixels upright but lies on its side in the sheet, over the red and
    // green quarters. Set upright, it has green above red. The offset of 20 pixels puts it in the
    // right half of its 80-pixel source, so the left half stays empty.
    provideFile("tile.plist", sheet("cut.png", "{{0,0},{40,80}}",
                                    "<key>rotated</key><true/><key>offset</key><string>{20,0}</string>"
                                    "<key>sourceSize</key><string>{80,80}</string>"));
    SpriteFrameCache& frames = SpriteFrameCache::get();
    frames.addSheet("tile.plist");
    // Adding a sheet twice does not count twice: the single removal below takes its frames away.
    frames.addSheet("tile.plist");
    Sprite* sprite = show(Sprite::createWithFrameName("cut.png"));
    frames.removeSheet("tile.plist");
    // From here on only the sprite itself keeps the texture alive.
    TextureCache::get().removeAll();

    EXPECT_FALSE(frames.hasFrame("cut.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    EXPECT_EQ(pixelAt({130, 130}), kGreen);
    EXPECT_EQ(pixelAt({130, 110}), kRed);
    EXPECT_EQ(pixelAt({110, 130}), kBlack);
    // Flipping acts on the whole untrimmed square, so the picture moves into the left half as
    // well, and red comes out on top.
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt({110, 130}), kRed);
}

TEST_F(RenderingTest, ANineSliceKeepsItsCorners) {
    // The middle part begins 25 points from the left and the top, so the corner holds the colour
    // change at 20 points unstretched: red at x = 117, green at 123. Stretched as a whole to 200
    // points, the picture would change at x = 200.
    show(NineSlice::create("tile.png", {25, 25, 10, 10}))->setContentSize({200, 100});
    EXPECT_EQ(pixelAt({117, 183}), kRed);
    EXPECT_EQ(pixelAt({123, 183}), kGreen);
    EXPECT_EQ(pixelAt({117, 177}), kBlue);
    EXPECT_EQ(pixelAt({298, 102}), kWhite);
}

TEST_F(RenderingTest, ACharacterMapIsCutInRows) {
    // The map has two cells to a row, so '0' is red, '1' green, '2' blue and '3' white. '9' lies
    // beyond the map: it draws nothing but keeps its width, which makes 3 * 20 = 60.
    EXPECT_EQ(show(CharMapLabel::create("291", "tile.png", {20, 20}, '0'))->getContentSize(), Size(60, 20));
    EXPECT_EQ(pixelAt({110, 110}), kBlue);
    EXPECT_EQ(pixelAt({130, 110}), kBlack);
    EXPECT_EQ(pixelAt({150, 110}), kGreen);
}

TEST_F(RenderingTest, ARenderTextureMasksAPictureAndIsUpsideDown) {
    Sprite* picture = Sprite::create("tile.png");
    picture->setPosition(20, 20);
    picture->setBlendFunc(blend::kMasked);
    RenderTexture canvas({40, 40});
    // The order matters: the white layer lays down the mask on the left half, and the picture then
    // shows only there. The pixel at (70, 10) is in the right half and stays clear.
    canvas.render({make<LayerColor>(kWhite, Size{20, 40}), picture});
    EXPECT_EQ(canvas.toImage().at(10, 10), Color4(kRed));
    EXPECT_EQ(canvas.toImage().at(70, 10).a, 0);

    Sprite* result = show(make<Sprite>(canvas.getTexture()));
    // toImage() gives the picture upright, but the texture drawn as a sprite shows its lower half
    // on top until it is flipped.
    EXPECT_EQ(pixelAt({110, 130}), kBlue);
    result->setFlippedY(true);
    EXPECT_EQ(pixelAt({110, 130}), kRed);
}

TEST_F(RenderingTest, ATintOrFadeShowsWhereverItStandsInABatch) {
    // One texture, so one draw call; the sprite in the middle is the only one that is not plain.
    std::array<Sprite*, 3> row{};
    for (int i = 0; i < 3; ++i) show(row[i] = Sprite::create("tile.png"))->setPosition(100 + 100 * i, 100);
    Sprite* middle = row[1];
    // The white quarter takes on a tint unchanged, so it shows the colour and opacity that reached
    // each sprite.
    const auto whiteQuarters = [] { return std::array{pixelAt({130, 110}), pixelAt({230, 110}), pixelAt({330, 110})}; };

    middle->setColor({255, 0, 0});
    EXPECT_EQ(whiteQuarters(), (std::array{kWhite, Color3(255, 0, 0), kWhite}));
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 1);

    middle->setColor(kWhite);
    middle->setOpacity(128);
    // Over black, white at opacity 128 gives 255 * 128 / 255 = 128.
    EXPECT_THAT(whiteQuarters()[1], IsAbout(128, 128, 128));

    middle->setOpacity(kOpaque);
    // Neither the tint nor the fade may linger in the batch once the sprite is plain again.
    EXPECT_EQ(whiteQuarters(), (std::array{kWhite, kWhite, kWhite}));
    EXPECT_EQ(pixelAt({210, 110}), kBlue);
}

TEST_F(RenderingTest, ASlantedClipPaysNoHeedToWhatTheStencilHeldBefore) {
    // Turned clockwise about its lower-left corner, the square has corners near (100, 100), (128,
    // 72), (157, 100) and (128, 128). So (105, 125) is outside it, though the green child reaches
    // that far.
    Node* diamond = show(make<Node>());
    diamond->setContentSize({40, 40});
    diamond->setRotation(45);
    diamond->setClippingEnabled(true);
    diamond->addChild(make<LayerColor>(Color4(kGreen), Size{200, 200}))->setPosition(-80, -80);
    const Vec2 middle = diamond->convertToWorldSpace({20, 20});
    ASSERT_EQ(pixelAt(middle), kGreen);

    // As a frame that ended mid-clip, or a new framebuffer, may leave it.
    glClearStencil(3);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The clear value is GL state that outlasts this call, so it is put back before the next frame
    // is drawn.
    glClearStencil(0);
    EXPECT_EQ(pixelAt(middle), kGreen);
    EXPECT_EQ(pixelAt({105, 125}), kBlack) << "outside the diamond";
}

TEST_F(RenderingTest, AnUntintedBatchChangesProgramOnlyWhereItCoversMuchAndDrawsAlikeEitherWay) {
    // A texture of its own keeps this sprite out of the tile's batch, which makes two draw calls
    // when both show.
    provideImage("red.png", Image(20, 20, Color4(kRed, kOpaque)));
    Sprite* tinted = show(Sprite::create("red.png"));
    tinted->setColor({255, 128, 128});
    Sprite* plain = show(Sprite::create("tile.png"));
    plain->setPosition(200, 100);
    // Tells which program the last draw of a frame left in use; here that is the draw of the plain
    // sprite, shown last.
    const auto program = [] {
        GLint used = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &used);
        return used;
    };
    tinted->setVisible(false);
    // Alone on the screen, the plain sprite is drawn with the untinted program, whose name is kept
    // for comparison.
    EXPECT_EQ(pixelAt({210, 130}), kRed);
    const GLint untinted = program();

    // After the tinted one, the small picture stays with the tinted program.
    tinted->setVisible(true);
    EXPECT_EQ(pixelAt({210, 130}), kRed);
    EXPECT_EQ(pixelAt({230, 110}), kWhite);
    EXPECT_EQ(pixelAt({105, 105}), Color3(255, 0, 0));
    EXPECT_NE(program(), untinted);
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 2);

    // An eighth of the screen or more is worth the change.
    plain->setScale(4);
    EXPECT_EQ(pixelAt({210, 250}), kRed);
    EXPECT_EQ(pixelAt({350, 110}), kWhite);
    EXPECT_EQ(program(), untinted);
}

TEST_F(RenderingTest, ASpriteDrawsWithItsOwnProgram) {
    // Reading the texture as bgra swaps red and blue, so the red quarter comes out blue only if
    // this program really drew it.
    constexpr std::string_view kSwap =
        "varying vec2 v_texCoord; uniform sampler2D u_texture;"
        "void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }";
    Sprite* sprite = show(Sprite::create("tile.png"));
    for (const std::string_view vertexShader : {Program::kVertexShader, Program::kVertexShaderNoMvp}) {
        sprite->setProgram(Program::create(vertexShader, kSwap));
        // The program has to work after being built again from its sources, too.
        ASSERT_TRUE(sprite->getProgram()->rebuild());
        EXPECT_EQ(pixelAt({110, 130}), kBlue);
    }
    // A shader that does not compile gives no program at all.
    EXPECT_EQ(Program::create(Program::kVertexShader, "no shader"), nullptr);
}

TEST_F(RenderingTest, WhatLiesOutOfSightOrHasNoAreaTakesNoDrawCall) {
    provideImage("red.png", Image(20, 20, Color4(kRed, kOpaque)));
    provideImage("green.png", Image(20, 20, Color4(kGreen, kOpaque)));
    show(Sprite::create("red.png"));
    Sprite* beyond = show(Sprite::create("green.png"));
    // The picture is 10 points wide. At x = 570 it is wholly off the screen; at 563 part of it is
    // still in sight.
    beyond->setPosition(570, 100);
    Node* clip = show(make<Node>());
    clip->setContentSize({100, 100});
    clip->setPosition(200, 200);
    clip->setClippingEnabled(true);
    Sprite* clipped = clip->addChild(Sprite::create("red.png"));
    // On the screen this is at x = 450, while the clip ends at 300. It would be visible but for
    // the clip.
    clipped->setPosition(250, 50);
    EXPECT_EQ(pixelAt({102, 105}), kRed);
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 1);

    // Partly in sight, each draws.
    beyond->setPosition(563, 100);
    clipped->setPosition(95, 50);
    EXPECT_EQ(pixelAt({566, 105}), kGreen);
    EXPECT_EQ(pixelAt({297, 250}), kRed);
    EXPECT_EQ(pixelAt({302, 250}), kBlack);
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 3);

    // Nor does a picture squeezed to no width.
    beyond->setScaleX(0);
    EXPECT_EQ(pixelAt({566, 105}), kBlack);
    // The two red pictures share a texture, yet the clip around one keeps them in separate calls.
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 2);
}

TEST_F(RenderingTest, ACustomCommandTakesItsTurnUnlessItsGlobalZIsHigher) {
    struct Marker : Node {
        void draw(Renderer& renderer) override {
            // Added first but drawn last, as its global Z is 10. The line covers y from 103 to 107
            // on the screen, on top of the blue layer that follows the marker.
            renderer.addCustomCommand(10, [](Renderer& late) { late.drawLine({0, 5}, {50, 5}, 4, kRed); });
            // With a global Z of 0 it is drawn in the marker's own turn, so the blue layer shown
            // after it covers part of it.
            renderer.addCustomCommand(0, [](Renderer& now) { now.drawSolidRect({0, 0, 50, 50}, kGreen); });
        }
    };
    show(make<Marker>());
    show(make<LayerColor>(kBlue, Size{20, 20}));
    EXPECT_EQ(pixelAt({110, 105}), kRed);
    EXPECT_EQ(pixelAt({110, 115}), kBlue);
    EXPECT_EQ(pixelAt({130, 115}), kGreen);
}

TEST_F(RenderingTest, ParticlesFollowTheParentOnlyWhenRelativeAndTheEmitterLeavesWhenDone) {
    std::string members = "<key>textureFileName</key><string>tile.png</string>";
    const std::pair<const char*, float> numbers[] = {
        {"maxParticles", 20},      {"duration", 0.5},          {"particleLifespan", 1},
        {"startParticleSize", 20}, {"finishParticleSize", -1}, {"startColorRed", 1},
        {"finishColorRed", 1},     {"startColorAlpha", 1},     {"finishColorAlpha", 1}};
    for (const auto& [key, value] : numbers) members += fmt::format("<key>{}</key><real>{}</real>", key, value);
    provideFile("sparks.plist", plist(members));
    Node* parent = show(make<Node>());

    for (const auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Relative}) {
        parent->setPosition(100, 100);
        // A weak pointer, because the emitter removes itself when done, and its end is seen by the
        // pointer becoming empty.
        const WeakPtr<ParticleSystem> sparks = parent->addChild(ParticleSystem::create("sparks.plist"));
        sparks->setPositionType(type);
        sparks->setAutoRemoveOnFinish(true);
        runFor(0.6f);
        // 20 particles with a life of one second mean 20 births a second. Half a second of
        // emission gives 10, all still alive at 0.6.
        EXPECT_EQ(sparks->getParticleCount(), 10);
        parent->setPosition(200, 100);
        // After the move, free particles remain at x = 100 and relative ones have gone along to
        // 200. The point lies in the tile's white quarter, which shows the red particle colour.
        EXPECT_EQ(pixelAt({type == ParticleSystem::PositionType::Free ? 105 : 205, 95}), kRed);
        // The last particle, born at about 0.5 seconds, dies at about 1.5, and this runs up to
        // 1.6.
        runFor(1);
        EXPECT_FALSE(sparks);
    }
}

TEST_F(RenderingTest, DamagedFilesAreLoggedAndCountAsMissing) {
    const std::string png = files::read("tile.png");
    provideFile("cut.png", png.substr(0, png.size() / 2));
    // Cut off in the middle, so that it is no complete property list.
    provideFile("cut.plist", plist("<key>frames</key>").substr(0, 70));
    // A readable list, but the frame's rectangle is not one.
    provideFile("tile.plist", sheet("frame.png", "nowhere"));

    EXPECT_EQ(Sprite::create("cut.png"), nullptr);
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::get().addSheet("cut.plist"));
    EXPECT_FALSE(SpriteFrameCache::get().addSheet("tile.plist"));
    EXPECT_EQ(Sprite::createWithFrameName("frame.png"), nullptr);
    EXPECT_EQ(ParticleSystem::create("cut.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_EQ(Label::create("text", "tile.png", 10), nullptr);
    // One entry for each of the eight failed requests above, a picture given as a font among them.
    EXPECT_EQ(logged(LogLevel::Missing).size(), 8u);
}

TEST_F(RenderingTest, AsynchronousLoadsCallBackInOrderUnlessCancelled) {
    TextureCache& cache = TextureCache::get();
    std::vector<Texture*> loaded;
    const auto note = [&](Texture* texture) { loaded.push_back(texture); };
    cache.loadAsync("tile.png", note);
    // The cancelled request must not call back, so the list below has three entries, not four.
    cache.cancelAsyncLoads();
    for (const char* file : {"absent.png", "tile.png", "tile.png"}) cache.loadAsync(file, note);
    ASSERT_TRUE(runUntil([&] { return !cache.isLoading(); }));
    Texture* tile = cache.find("tile.png");
    ASSERT_NE(tile, nullptr);
    // A file that cannot be loaded still takes its turn, with a null texture. The same picture
    // asked for twice gives one texture.
    EXPECT_THAT(loaded, testing::ElementsAre(nullptr, tile, tile));

    // Decoded side by side, a large picture finishes after the small ones asked for behind it.
    provideImage("large.png", quarters(2048));
    provideImage("small.png", quarters(8));
    loaded.clear();
    for (const char* file : {"large.png", "small.png", "tile.png", "absent.png"}) cache.loadAsync(file, note);
    ASSERT_TRUE(runUntil([&] { return !cache.isLoading(); }));
    ASSERT_NE(cache.find("large.png"), nullptr);
    // Callbacks keep the order of the requests, even where a later picture is ready first or, like
    // the tile, already in the cache.
    EXPECT_THAT(loaded, testing::ElementsAre(cache.find("large.png"), cache.find("small.png"), tile, nullptr));

    Sprite* user = show(make<Sprite>(tile));
    step();
    // The sprite still uses the tile, so it stays. Once the sprite has gone, the same call drops
    // it.
    cache.removeUnused();
    EXPECT_EQ(cache.find("tile.png"), tile);
    user->removeFromParent();
    cache.removeUnused();
    EXPECT_EQ(cache.find("tile.png"), nullptr);
}

#ifdef __GLIBC__
TEST_F(RenderingTest, ALargePictureGivesItsMemoryBackWhenFreed) {
    // The first one freed would have taught malloc to keep the next in its heaps.
    constexpr int kSide = 2048;
    // Reading the last pixel also shows that a new image starts out clear.
    const auto makeAndFree = [] { return Image(kSide, kSide).at(kSide - 1, kSide - 1).a; };
    EXPECT_EQ(makeAndFree(), 0);
    // fordblks counts free bytes that malloc keeps for itself. The first round has to come before
    // it, because glibc raises its limit for separate mappings when such a block is freed.
    const std::size_t keptBefore = mallinfo2().fordblks;
    EXPECT_EQ(makeAndFree(), 0);
    // At four bytes a pixel the picture takes 16 MiB, so growth must stay below 4 MiB.
    EXPECT_LT(mallinfo2().fordblks, keptBefore + sizeof(Color4) * kSide * kSide / 4);
}
#endif

TEST_F(RenderingTest, AnImageSurvivesAsJpeg) {
    provideImage("photo.jpg", quarters(64));
    const std::optional<Image> photo = Image::decode(files::read("photo.jpg"));
    ASSERT_TRUE(photo);
    // JPEG loses detail, so the colour is compared loosely, at a point well inside the green
    // quarter.
    EXPECT_THAT(photo->at(50, 10), IsAbout(0, 255, 0));
}

TEST_F(RenderingTest, TextStillDrawsAfterTheAtlasHasStartedAfresh) {
    Label* label = show(Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz", kFont, 10));
    const Image before = Director::get().capture();
    // 40 sizes of 26 letters are 1,040 large glyphs, enough to fill the atlas and drive out those
    // of the label, which must then be made again.
    for (int size = 100; size <= 256; size += 4) {
        for (char32_t letter = U'A'; letter <= U'Z'; ++letter) label->getFont().getGlyph(letter, size, 0);
    }
    const Image after = Director::get().capture();
    // Only red is compared, with a tolerance of 3 levels. Captures of unequal size would count as
    // different.
    EXPECT_TRUE(std::ranges::equal(before.pixels(), after.pixels(),
                                   [](Color4 a, Color4 b) { return std::abs(a.r - b.r) <= 3; }));
}

TEST_F(RenderingTest, ASecondViewDrawsWithItsOwnProgramAndWhiteTexture) {
    // A solid colour draws with the built-in program over the white texture, a sprite over its own texture.
    const auto paint = [] {
        show(make<LayerColor>(Color4(kRed), Size{20, 20}));
        show(Sprite::create("tile.png"))->setPosition(200, 100);
    };
    paint();
    EXPECT_EQ(pixelAt({110, 110}), kRed);
    EXPECT_EQ(pixelAt({210, 110}), kBlue);

    // What the first view's objects leave behind is not deleted in the second, whose names start afresh.
    useScreen({});
    paint();
    EXPECT_EQ(pixelAt({110, 110}), kRed);
    EXPECT_EQ(pixelAt({210, 110}), kBlue);
    // A third view follows, so that what the second one leaves behind is put to the same test.
    useScreen({});
    paint();
    EXPECT_EQ(pixelAt({210, 110}), kBlue);
}

TEST_F(RenderingTest, ASecondViewBlendsAsTheFirst) {
    provideImage("white.png", Image(20, 20, Color4(kWhite, kOpaque)));
    const auto paint = [] {
        scene()->addChild(make<LayerColor>(Color4(kBlue)));
        show(Sprite::create("white.png"))->setOpacity(128);
        return pixelAt({105, 105});
    };
    // White at opacity 128 gives 128 in red and green. In blue the background adds its remaining
    // 127, which makes 255.
    EXPECT_THAT(paint(), IsAbout(128, 128, 255));
    // A new view's context starts from GL's own state, whatever the renderer told the one before.
    useScreen({});
    EXPECT_THAT(paint(), IsAbout(128, 128, 255));
}

TEST_F(RenderingTest, TextAndRenderTexturesMadeInMemoryDrawInASecondView) {
    // Made once and captured by reference, so both views draw with the same canvas object.
    RenderTexture canvas({40, 40});
    const auto paint = [&canvas] {
        show(Label::create("Saga", kFont, 40));
        canvas.render({make<LayerColor>(Color4(kGreen), Size{40, 40})});
        show(make<Sprite>(canvas.getTexture()))->setPosition(300, 100);
        return Director::get().capture();
    };
    const Image first = paint();
    EXPECT_EQ(pixelAt({320, 120}), kGreen);

    // The atlas and the canvas keep their textures, but not the pixels that the first view held for them.
    useScreen({});
    const Image second = paint();
    EXPECT_EQ(pixelAt({320, 120}), kGreen);
    // The text has to match pixel for pixel, with no tolerance, though its glyphs had to reach the
    // new view's texture again.
    EXPECT_TRUE(std::ranges::equal(first.pixels(), second.pixels()));
}

}  // namespace
