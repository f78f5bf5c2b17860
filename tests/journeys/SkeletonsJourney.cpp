/*
 * Follows skeletal animation from file to pixels, mostly on a small skeleton written in code.
 * dummyFile builds it, the fixture's constructor provides it with a matching sheet, playDummy
 * loads both through the skeleton cache and makes a node, and paint and colorAt read back what is
 * drawn at a given point. A node must be updated before it is painted, since update is what poses
 * it. The fixture also counts logged problems: a test that provokes them has to put their number
 * in m_expectedProblems, or TearDown fails it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "battle/session/GameManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/shaders/ShaderSprite.h"
#include "foundation/shaders/Shaders.h"
#include "rig/AniRigSet.h"
#include "rig/CharacterResourceManager.h"
#include "rig/RigAniNode.h"
#include "rig/RigSkeleton.h"
#include "rig/SkeletonDataResourceManager.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"
#include "support/EngineTest.h"
#include "support/SkeletonFile.h"
#include "support/Tables.h"

using namespace engine;

namespace {

constexpr std::string_view kSkeleton = "rig/dummy.skel";
constexpr std::string_view kSheet = "cha/dummy.plist";
constexpr Size kStage{64, 64};
constexpr Vec2 kCenter = kStage.center();

constexpr Color4 kClear{0, 0, 0, 0};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};

/// A red body 20 points wide behind a green shield of 10, which slides 20 points to the right in the first second. At
/// 1.2 s the shield is back and turns blue, at 1.4 s it goes behind the body, and at 1.6 s a green light is added.
/// A noisy dummy also clangs at 0.5 s.
std::string dummyFile(bool noisy = false) {
    // Values stand in the order in which the reader takes them, with no names or offsets, so one
    // left out or added shifts all that follows. Lengths are twice the points on the stage: the
    // region of 40 gives the body its 20.
    SkeletonFile file;
    file.ints({2}).bone("root", 0).bone("arm", 1);
    file.ints({3}).slot("body", 0).slot("shield", 1).slot("light", 0, true);
    file.ints({0, 1}).text("001_01").ints({3});
    file.ints({0, 1}).region("red", 40);
    file.ints({1, 2}).region("green", 20).region("blue", 20);
    file.ints({2, 1}).region("green", 20);
    file.ints({1}).text("sound").ints({0}).floats({0}).text("clang.wav");

    file.ints({1}).text("act");
    file.ints({1, 1, 1, 2, 4});
    // With control points at x 1/3 and 2/3 and y 0, the slide grows with the cube of the time: at
    // 0.9 s it has covered 0.729 of the way, or 14.58 of 20 points.
    file.floats({0, 0, 0}).bytes({2}).floats({1 / 3.f, 0, 2 / 3.f, 0});
    file.floats({1, 40, 0}).bytes({1}).floats({1.2, 0, 0}).bytes({0}).floats({2, 0, 0});
    file.ints({3});
    file.ints({0, 1, 3, 1}).floats({0}).text("red");
    file.ints({1, 1, 3, 2}).floats({0}).text("green").floats({1.2}).text("blue");
    file.ints({2, 1, 3, 2}).floats({0}).text("").floats({1.6}).text("green");
    file.ints({noisy ? 1 : 0});
    if (noisy) file.floats({0.5}).ints({0, 0}).floats({0}).bytes({0});
    // Two keys of the draw order: at 0 nothing is moved, and at 1.4 s slot 1, the shield, goes one
    // place back and is painted before the body.
    file.ints({2, 0}).floats({0}).ints({1, 1, -1}).floats({1.4});
    return file.str();
}

class SkeletonsJourney : public EngineTest {
protected:
    SkeletonsJourney() {
        provideFile(kSkeleton, dummyFile());
        provideSheet();
    }

    void TearDown() override { EXPECT_EQ(countProblems(), m_expectedProblems); }

    std::size_t countProblems() const { return logged(LogLevel::Error).size() + logged(LogLevel::Missing).size(); }

    /// Three plain squares; only their middles are used, so filtering mixes nothing in.
    static void provideSheet() {
        const std::pair<const char*, Color4> squares[] = {{"red", kRed}, {"green", kGreen}, {"blue", kBlue}};
        Image image(24, 8);
        std::string frames;
        for (int left = 0; const auto& [name, color] : squares) {
            for (int pixel = 0; pixel < 64; ++pixel) image.at(left + pixel % 8, pixel / 8) = color;
            frames += fmt::format("<key>{}.png</key><dict><key>frame</key><string>{}</string></dict>", name,
                                  "{{" + std::to_string(left + 2) + ",2},{4,4}}");
            left += 8;
        }
        provideFile(kSheet,
                    "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        provideImage("cha/dummy.png", image);
    }

    /// Two samples of silence.
    static void provideSound() {
        using namespace std::string_view_literals;
        // The sv suffix gives the literal its full length; as a plain C string it would end at the
        // first zero byte.
        provideFile("sound/clang.wav",
                    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\0\0\0"sv);
    }

    static RigAniNode* play(RigSkeletonData* data, std::string_view animation, bool loop, float lifetime = 0) {
        RigAniNode* node = RigAniNode::create(data, animation, loop, lifetime, lifetime > 0);
        node->setSkin("001_01");
        node->setPosition(kCenter);
        return node;
    }

    RigAniNode* playDummy(bool loop = false, float lifetime = 0) {
        m_cache.createSkeletonData(kSkeleton, kSheet);
        return play(m_cache.findSkeletonData(kSkeleton), "act", loop, lifetime);
    }

    static Image paint(std::initializer_list<Node*> nodes) {
        RenderTexture stage(kStage);
        stage.render(nodes);
        return stage.toImage();
    }

    /// What shows `x` points to the right of the stage's centre.
    static Color4 colorAt(const Image& image, float x) {
        // Points become pixels through the content scale, so the same checks serve HD and SD: x =
        // 18 is pixel 100 at scale 2 and pixel 50 at scale 1.
        return image.at(static_cast<int>((kCenter.x + x) * Director::get().getContentScale()), image.getHeight() / 2);
    }

    SkeletonDataResourceManager& m_cache = *SkeletonDataResourceManager::sharedInstance();
    std::size_t m_expectedProblems = 0;
};

}  // namespace

TEST_F(SkeletonsJourney, AnAnimationPlaysAlikeInHdAndSd) {
    for (const float contentScale : {2.f, 1.f}) {
        SCOPED_TRACE(contentScale);
        // Without the release, the second round would get the first round's skeleton data from the
        // cache.
        m_cache.releaseSkeletonData();
        Director::get().setContentScale(contentScale);
        GameManager::sharedGameManager()->setHD(contentScale > 1);
        RigAniNode* node = playDummy();
        EXPECT_EQ(colorAt(paint({node}), 0), kClear);

        node->update(0.9);
        EXPECT_NEAR(node->getBonePos("arm").x, 20 * 0.729, 0.01);
        // The shield, 10 wide around 14.58, covers 9.58 to 19.58, and the body -10 to 10, so the
        // four checked points lie within two points of an edge.
        const Image sliding = paint({node});
        EXPECT_EQ(Renderer::get().getStats().drawCalls, 1);
        EXPECT_EQ(colorAt(sliding, -11), kClear);
        EXPECT_EQ(colorAt(sliding, -9), kRed);
        EXPECT_EQ(colorAt(sliding, 18), kGreen);
        EXPECT_EQ(colorAt(sliding, 21), kClear);

        node->update(0.4);
        EXPECT_EQ(colorAt(paint({node}), 0), kBlue);
        node->update(0.2);
        EXPECT_EQ(colorAt(paint({node}), 0), kRed);
        EXPECT_FALSE(node->isEndAni());

        // Far more than what is left: without a loop the animation stops at its length of 2 s and
        // stays in its last pose, where green light on the red body gives yellow. The added light
        // takes a second draw call.
        node->update(5);
        EXPECT_TRUE(node->isEndAni());
        EXPECT_EQ(node->getAniTime(), 2);
        EXPECT_EQ(colorAt(paint({node}), 0), Color4(255, 255, 0, 255));
        EXPECT_EQ(Renderer::get().getStats().drawCalls, 2);
    }
}

TEST_F(SkeletonsJourney, AnEventKeySoundsOnceInEveryLoop) {
    provideFile(kSkeleton, dummyFile(true));
    provideSound();
    int clangs = 0;
    audio::setPlayObserver([&](std::string_view file) { clangs += file.ends_with("sound/clang.wav"); });
    RigAniNode* node = playDummy(true);
    std::vector<int> heard;
    // The node's time runs 0.4, 0.5, 0.6, 1.6, 2.1 and 2.6 s. Landing exactly on the key at 0.5
    // stays silent; the update that goes past it sounds. The key's second turn is at 2.5 s, so the
    // step to 2.1 adds nothing and the one to 2.6 does.
    for (const float dt : {0.4f, 0.1f, 0.1f, 1.f, 0.5f, 0.5f}) {
        node->update(dt);
        heard.push_back(clangs);
    }
    EXPECT_THAT(heard, testing::ElementsAre(0, 0, 1, 1, 1, 2));
}

TEST_F(SkeletonsJourney, NodesThatShareDataKeepTheirOwnLook) {
    RigAniNode* left = playDummy();
    left->setPosition(kCenter - Vec2(16, 0));
    left->setColor({255, 100, 255});
    left->update(0);

    RigAniNode* right = playDummy();
    right->setPosition(kCenter + Vec2(16, 0));
    right->update(1.3);
    // The slot's alpha and the opacity below belong to the right node; the left one, made from the
    // same data, must not change.
    right->getRigSkeleton()->findSlot("body")->color.a = 0;
    right->setOpacity(100);

    const Image image = paint({left, right});
    EXPECT_EQ(Renderer::get().getStats().drawCalls, 1);
    EXPECT_EQ(colorAt(image, -16), Color4(0, 100, 0, 255));
    EXPECT_GT(colorAt(image, 16).b, 0);
    // Eight points right of the node there is body and no longer shield. Its alpha is the node's
    // opacity of 100, although the slot's own alpha was set to 0.
    EXPECT_EQ(colorAt(image, 24).a, 100);
}

TEST_F(SkeletonsJourney, ALoopWithALifetimeFadesOutAndEnds) {
    RigAniNode* node = playDummy(true, 3);
    node->update(1.25);
    node->update(1.25);
    EXPECT_EQ(colorAt(paint({node}), -8).a, 255);
    node->update(0.25);
    EXPECT_EQ(colorAt(paint({node}), -8).a, 255 - 20 - 125);
    // At 2.95 s the node is already invisible but has not ended; that comes with the next update,
    // when its 3 s are used up.
    node->update(0.2);
    EXPECT_EQ(colorAt(paint({node}), -8).a, 0);
    EXPECT_FALSE(node->isEndAni());
    node->update(0.05);
    EXPECT_TRUE(node->isEndAni());

    // Ending with a trace of life left, the last update fades as well.
    RigAniNode* last = playDummy(true, 2.5);
    last->update(1.25);
    // The clock reaches 2.4995 s, and the remaining 0.0005 s already counts as the end.
    last->update(1.2495);
    EXPECT_TRUE(last->isEndAni());
    EXPECT_EQ(colorAt(paint({last}), -8).a, 0);
}

TEST_F(SkeletonsJourney, DamagedFilesGiveNoDataAndNoCrash) {
    const std::string whole = dummyFile();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::ofstream(files::fullPath(kSkeleton), std::ios::binary) << whole.substr(0, i);
        // Every length from 0 to one byte short of the whole must fail and log one problem. The
        // failure is not kept, so the next round reads the file again.
        EXPECT_EQ(m_cache.createSkeletonData(kSkeleton, kSheet), nullptr) << i;
    }
    EXPECT_EQ(countProblems(), whole.size());

    // A changed byte may still make a sound file, which must then be safe to play.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        for (const char byte : {'\x00', '\x03', '\x7F', '\xFF'}) {
            std::string changed = whole;
            changed[i] = byte;
            try {
                RigAniNode* node = play(RigSkeletonBinary().parse(changed), "act", false);
                // Three steps of 0.7 s reach 2.1 s, past the dummy's last key. A runtime_error is
                // an accepted answer to a changed byte; another exception would fail the test.
                for (int step = 0; step < 3; ++step) node->update(0.7);
            } catch (const std::runtime_error&) {
            }
        }
    }
    m_expectedProblems = countProblems();
}

TEST_F(SkeletonsJourney, OnlyTheUnitCacheRemembersADamagedFile) {
    CharacterResourceManager& units = *CharacterResourceManager::getInstance();
    provideFile(kSkeleton, "?");
    EXPECT_EQ(units.findSkeletonData("dummy"), nullptr);
    EXPECT_EQ(m_cache.createSkeletonData(kSkeleton, ""), nullptr);
    // The unit cache keeps its failure: it answers null again below without logging, which is why
    // two problems are expected and not three.
    m_expectedProblems = 2;

    provideFile(kSkeleton, dummyFile());
    EXPECT_EQ(units.findSkeletonData("dummy"), nullptr);
    EXPECT_NE(m_cache.createSkeletonData(kSkeleton, ""), nullptr);
    // Release forgets the remembered failure along with the sheet, so the next search reads the
    // repaired file.
    units.release();
    EXPECT_FALSE(SpriteFrameCache::get().hasSheet(kSheet));
    EXPECT_NE(units.findSkeletonData("dummy"), nullptr);
}

TEST_F(SkeletonsJourney, ReleasingEmptiesTheCacheButSparesLivingNodes) {
    RigAniNode* node = playDummy();
    EXPECT_EQ(m_cache.createSkeletonData(kSkeleton, kSheet), &node->getRigSkeleton()->getData());

    m_cache.releaseSkeletonData();
    EXPECT_EQ(m_cache.findSkeletonData(kSkeleton), nullptr);
    EXPECT_FALSE(SpriteFrameCache::get().hasFrame("red.png"));
    // The node outlives the cache's entries, so it must itself hold on to its data and its texture
    // for this update and the painting after it.
    node->update(0);
    EXPECT_EQ(colorAt(paint({node}), 0), kGreen);
}

TEST_F(SkeletonsJourney, AUnitsSecondSkeletonPlaysItsRowPastTheCaches) {
    loadRows(TemplateType::Ani, R"([{"id": 220000001, "ani_name": "act", "loop": 1}])");
    m_cache.addPlist(kSheet);
    AniRigSet set;
    set.InitSkeleteonData(kSkeleton);
    set.InitRig();
    EXPECT_EQ(set.getNode(), nullptr) << "there is no row yet";

    set.InitAniTemplate(220000001);
    set.InitRig();
    const RefPtr<RigAniNode> node = set.getNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(m_cache.findSkeletonData(kSkeleton), nullptr);

    set.reset();
    // The RefPtr keeps the node alive after the set lets go of it. 2.5 s into a loop of 2 s is 0.5
    // s, and the looping itself comes from the row.
    node->update(2.5f);
    EXPECT_FLOAT_EQ(node->getAniTime(), 0.5f);
    EXPECT_FALSE(node->isEndAni());
}

TEST_F(SkeletonsJourney, ShadersSwitchByTypeAndSurviveTheBackground) {
    m_cache.addPlist(kSheet);
    ShaderSprite* sprite = ShaderSprite::createWithSpriteFrameName("red.png");
    sprite->setPosition(kCenter);
    sprite->createDefaultShader(true);
    sprite->addShader(ShaderType::GreyScale, ShaderGreyScale::create());
    // The type is taken already, so this sepia shader must not replace the grey one; the check for
    // equal channels below would fail if it did.
    sprite->addShader(ShaderType::GreyScale, ShaderSepia::create());

    sprite->setShaderType(ShaderType::GreyScale);
    // No shader was added under this type, and the switch to it leaves the grey one in use.
    sprite->setShaderType(ShaderType::Sepia);
    notifications::post(kEventComeToForeground);
    const Color4 grey = colorAt(paint({sprite}), 0);
    EXPECT_EQ(grey, Color4(grey.r, grey.r, grey.r, 255));

    sprite->setShaderType(ShaderType::Default);
    EXPECT_EQ(colorAt(paint({sprite}), 0), kRed);
    ASSERT_NE(ShaderWhiteScale::create()->getGLProgramState(), nullptr);
    EXPECT_EQ(ShaderWhiteScaleNoMVP::create()->getGLProgramState()->getVertexSource(), Program::kVertexShaderNoMvp);
}

TEST_F(SkeletonsJourney, TheGuideFingerIsPackaged) {
    RigSkeletonData* data = m_cache.createSkeletonData("rig/sysguide.skel", "effect/sysguide.plist");
    ASSERT_NE(data, nullptr);
    RigAniNode* finger = play(data, "touch", true);
    finger->update(0.4);
    // Read in pixels and not through colorAt: row 110 lies outside a stage of 64 pixels, but
    // inside the 128 that it has at a content scale of 2.
    EXPECT_EQ(paint({finger}).at(80, 110).a, 255);
}

TEST_F(SkeletonsJourney, EveryFlipBookIsPackaged) {
    AnimationResourceManager& books = *AnimationResourceManager::sharedInstance();
    books.initAnimation();
    const std::pair<Animation, std::size_t> cases[] = {
        {books.getFireBall(), 2},
        {books.getAniHelFire(), 10},
        {books.getAniGimmickThorn(), 9},
        {books.getAniGimmickBomb(), 3},
        {books.getImpactHuman(), 3},
        {books.getImpactUndead(), 3},
        {books.getImpactThunder(), 5},
        {books.getAniIceCannonEffectA(), 10},
        {books.getAniIceCannonEffectB(), 10},
        {books.getDragonStone(), 6},
        {books.getAniIceHoldEffect(), 5},
        {books.getAniIceHoldBreakEffect(), 4},
        {books.getGargoylePoison(), 3},
        {books.getMeteorBottomAni(), 9},
        {books.getAniDiamond(), 15},
        {books.getAniMonthlyTicket(), 9},
        {books.getAniContinueBattleButton(), 40},
        {books.getTierGradeChange(8), 5},
    };
    for (const auto& [animation, frames] : cases) EXPECT_EQ(animation.frames.size(), frames);

    books.releaseAnimation();
    EXPECT_FALSE(SpriteFrameCache::get().hasFrame("hel_fire_01.png"));
    EXPECT_FALSE(SpriteFrameCache::get().hasFrame("meteor_bottom_01.png"));
    // This book still answers after the release; its 40 frames in 2 s come to 0.05 s a frame.
    EXPECT_FLOAT_EQ(books.getAniContinueBattleButton().getDuration(), 2);
}
