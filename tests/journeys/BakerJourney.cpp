/*
 * Bakes a small set of game content into a package in a writable folder, then reads that package
 * back through the game's own loaders to see that both sides agree. The fixture writes the same
 * content files before each test; a test then bakes them, or damages them first and looks at the
 * reported problems. Tests on screen bake in their fixture's constructor, run at two content
 * scales and compare pixels. Other tests check that baking is repeatable, that a rebake rewrites
 * just what a change affects, and that a mistake leaves no package behind.
 */
#include <gmock/gmock.h>

#include "baker/Installation.h"
#include "baker/Sources.h"
#include "baker/raster/Bitmap.h"
#include "baker/skeletons/Pose.h"
#include "baker/source/Files.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "rig/RigAniNode.h"
#include "rig/RigSkeleton.h"
#include "rig/SkeletonDataResourceManager.h"
#include "rig/data/RigSkeletonData.h"
#include "socketlib/VHSocket.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

namespace fs = std::filesystem;

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};

// The tests lean on exact values, names and line positions in here. Messages about repeats point
// at lines such as content/tables/unit/a.json:2, so a line added above that row breaks them. Every
// reference must also resolve, since bake() expects no problems at all: setting 1 has type 7,
// whose value 11 must be a unit, while setting 2 has type 3 and its 9 may match nothing.
const std::map<std::string, std::string> kContent{
    {"schemas/all.json", R"({
        "unit": {"int": "id cost", "number": "hp", "flag": "flying", "string": "skin", "text": "name",
                 "row:ani": "attack", "image:%s.png": "icon", "skeleton": "rig",
                 "wears": {"rig": "skin"}, "plays": {"rig": "attack.ani_name"}, "plain_when": {"attack": "cost 5"}},
        "ani": {"int": "id", "string": "ani_name", "number": "duration", "time:duration": "impact"},
        "constant": {"int": "id", "number": "lv{1..100}"},
        "wave": {"separate": true, "number": "time", "row:unit": "unit"},
        "setting": {"int": "id type", "number": "value", "refers_by": {"code": "type", "key": "value", "row:unit": "7"}},
    })"},
    {"tables/setting/a.json", R"([{"id": 1, "type": 7, "value": 11}, {"id": 2, "type": 3, "value": 9}])"},
    {"texts/a.json", R"({"1": "Shield // maiden", "1{1..2}": "{Bronze|Gold} \"{n}\""})"},
    {"texts/errors/a.json", R"({"1": "Out of mead"})"},
    {"tables/ani/a.json", R"([{"id": 1, "ani_name": "swing", "duration": 2, "impact": 0.5}])"},
    {"tables/constant/a.json", R"json([{"id": 1, "lv{1..100}": "=1 + 0.5 * (i - 1)"}])json"},
    {"tables/unit/a.json", R"([
        {"for": "1..2", "id": "=10+n", "from": 1, "hp": "=hp*2^n", "cost": [7, 9], "skin": "00{n}_01"}, // a comment
    ])"},
    {"tables/unit/b.json", R"([
        {"defaults": {"flying": true}},
        {"id": 1, "hp": 1.5, "name": 1, "attack": 1, "icon": "frame_01", "rig": "guard", "skin": "001_01"},
    ])"},
    {"tables/wave/a.json", R"({"wave7": [["time", "unit"], [2.5, 11], [1, 12]]})"},
    {"art/a.json", R"({
        "ui/flag.png": "40x20 fill #ff0000 + svg dot spot=#0000ff size=10 at=35,15",
        "ui/styles.png": "90x60 panel + button gold + icon anvil + text 'A + B' + digits",
        "ui/pack.plist": {"frame_{01..02}.png": "{10*n}x8 fill {#00ff00|#0000ff}"},
    })"},
    {"art/dot.svg", R"(<svg viewBox="5 5 2 2"><rect x="5" y="5" width="2" height="2" fill="$spot"/></svg>)"},
    {"skeletons/a.json", R"({"guard": {
        "bones": {"arm": "root at=20,0", "hand": "arm at=30,0"},
        "slots": {"body": "root", "cloak": "root", "hand": "hand"},
        "parts": {"body": "20x20@0,40 fill #ff0000", "cloak": "20x20@0,40 fill #00ff00", "hand": "8x8 fill #ff0000",
                  "hand/open": "8x8 fill #00ff00"},
        "skins": {"002_01": {"hand": "8x8 fill #0000ff"}},
        "animations": {
            "stand": {"length": 2},
            "swing": {"arm.rotate": "0:0 1:270", "arm.move": "0:0,0 1:10,-6:ease", "arm.scale": "0:1 1:1.5:out",
                      "hand.show": "0.9:open", "order": "0.9:cloak,body"},
            "clash": {"sound": "0.25:clang.wav:3:0.5"},
        },
    }})"},
    {"particles/a.json", R"({"particle/snow.plist": {"image": "4x4 glow white", "count": 30, "life": [2, 0.5]}})"},
    {"sounds/a.json", R"({
        "sound/clang.wav": "bell A4,880>440 0.1s + noise 2000 0.05s",
        "sound/tune.mp3": {"tempo": 240, "tracks": ["harp: (C4 E4+G4:0.5)x2 | -", "drum: D2"]},
    })"},
    {"shaders/plain.fsh", "void main() {}"},
};

class BakerJourney : public EngineTest {
protected:
    // The package root is set before anything is baked, so a test that reads through the game's
    // file functions has to call bake() first.
    BakerJourney() {
        m_settings.content = files::writablePath() + "content";
        m_settings.package = files::writablePath() + "package";
        for (const auto& [name, text] : kContent) write(name, text);
        files::setPackageRoot(m_settings.package.string());
    }

    void write(const std::string& name, std::string_view text) { baker::writeFile(m_settings.content / name, text); }

    // Returns the files this run wrote, relative to the package, so an empty list means that
    // everything was up to date. A problem fails the test but does not end it.
    std::vector<std::string> bake() {
        const baker::Report report = baker::bake(m_settings);
        EXPECT_THAT(report.problems, IsEmpty());
        return report.written;
    }

    // Keyed by path, so comparing two results notices added and missing files as well as changed
    // bytes.
    std::map<fs::path, std::string> packagedFiles() const {
        std::map<fs::path, std::string> contents;
        for (const fs::path& file : baker::listFiles(m_settings.package)) contents[file] = baker::readFile(file);
        return contents;
    }

    // Goes through the game's own reader, which undoes the enciphering, before parsing. JsonCpp's
    // stream operator throws on text it can't parse, so an unreadable template fails the test.
    static Json::Value table(const std::string& name) {
        Json::Value rows;
        std::istringstream(VHSocket::readTemplateFile("template/" + name)) >> rows;
        return rows;
    }

    template <typename Shown>
    static Shown* show(Shown* node, Vec2 position) {
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }

    // Starts from the installed settings; the constructor replaces just the content and package
    // folders, and the rest stays as installed unless a test changes it.
    baker::Settings m_settings = baker::installedSettings();
};

TEST_F(BakerJourney, TheGameDeciphersTablesAndTextsWithTheirShorthandSpeltOut) {
    bake();
    const Json::Value units = table("unit");
    ASSERT_EQ(units.size(), 3u);
    // Rows follow the order of files, not of ids: the loop in a.json gives 11 and 12, then b.json
    // adds 1. With n = 2, row 12 takes hp 1.5 from row 1 and gets 1.5 * 2^2 = 6, the second cost
    // of the list, and the flying default that row 1 itself received in b.json.
    EXPECT_EQ(units[1]["id"], 12);
    EXPECT_EQ(units[1]["hp"], 6.0);
    EXPECT_EQ(units[1]["cost"], 9);
    EXPECT_EQ(units[1]["skin"], "002_01");
    EXPECT_EQ(units[1]["flying"], 1);
    // The key's range supplies i, so lv100 is 1 + 0.5 * 99 = 50.5.
    EXPECT_EQ(table("constant")[0]["lv100"], 50.5);
    EXPECT_EQ(table("wave7")[1]["unit"], 12);
    EXPECT_EQ(table("text")[0]["string"], "Shield // maiden");
    // The key "1{1..2}" spells out ids 11 and 12. The second takes the second choice, Gold, and n
    // = 2; the "//" inside the text above must not be cut off as a comment.
    EXPECT_EQ(table("text")[2]["string"], "Gold \"2\"");
    EXPECT_EQ(table("text_error")[0]["string"], "Out of mead");
    // The server's copy is plain JSON and must equal the deciphered template to the byte.
    EXPECT_EQ(files::read("server/unit.json"), VHSocket::readTemplateFile("template/unit"));
}

TEST_F(BakerJourney, TheGameLoadsSoundsParticlesShadersAndTheFont) {
    bake();
    EXPECT_NE(audio::playEffect("sound/clang.wav"), 0u);
    audio::playMusic("sound/tune.mp3", true);
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::shutDown();

    const auto snow = ParticleRecipe::load("particle/snow.plist");
    ASSERT_TRUE(snow);
    EXPECT_EQ(snow->maxParticles, 30);
    EXPECT_EQ(snow->lifespan.variance, 0.5f);
    EXPECT_EQ(files::read("shader/plain.fsh"), kContent.at("shaders/plain.fsh"));
    EXPECT_TRUE(files::exists(kFont));
}

// The base constructor has already written the content, so baking here works. The frame grows with
// the content scale, which keeps the screen at 568x320 points and lets the same coordinates serve
// both scales.
class BakerJourneyOnScreen : public BakerJourney, public testing::WithParamInterface<float> {
protected:
    BakerJourneyOnScreen() {
        bake();
        useScreen({.frame = {568 * GetParam(), 320 * GetParam()}, .contentScale = GetParam()});
    }
};

INSTANTIATE_TEST_SUITE_P(ContentScales, BakerJourneyOnScreen, testing::Values(1.f, 2.f));

TEST_P(BakerJourneyOnScreen, ImagesAndFramesHaveTheirSizeInPoints) {
    const Sprite* flag = show(Sprite::create("ui/flag.png"), {100, 100});
    EXPECT_EQ(flag->getContentSize(), Size(40, 20));
    // The flag is centred on (100, 100) and so begins at (80, 90). The dot at 35,15 lands on (115,
    // 105), which shows that art counts y upwards; counted downwards it would be at (115, 95). The
    // dot's view box starts at 5,5, so its offset must be taken off too.
    EXPECT_EQ(pixelAt({115, 105}), kBlue);
    EXPECT_EQ(pixelAt({115, 95}), kRed);

    ASSERT_TRUE(SpriteFrameCache::get().addSheet("ui/pack.plist"));
    show(Sprite::createWithFrameName("frame_01.png"), {200, 100});
    Sprite* wide = show(Sprite::createWithFrameName("frame_02.png"), {300, 100});
    EXPECT_EQ(wide->getContentSize(), Size(20, 8));
    EXPECT_EQ(pixelAt({200, 100}), kGreen);
    // Enlarged to 160x64 around (300, 100), the frame spans x 220 to 380 and y 68 to 132. The
    // pixel read is one point inside its upper left corner, where any blending with a neighbour in
    // the sheet would show.
    wide->setScale(8);
    EXPECT_EQ(pixelAt({221, 131}), kBlue) << "the edge of a frame is mixed with what lies beside it";
}

TEST_P(BakerJourneyOnScreen, ASkeletonPlaysInTheGameAsTheBakerPosesIt) {
    // Reads the content itself, not the package, so the poses below are worked out independently
    // of the skeleton file the game loaded.
    const baker::Sources sources(m_settings);
    auto* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData("rig/guard.skel", "cha/guard.plist");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->findAnimation("stand")->getDuration(), 2);
    // "clash" gives no length, so it lasts until its last key, the sound at 0.25 s.
    EXPECT_EQ(data->findAnimation("clash")->getDuration(), 0.25f);

    const Vec2 origin{200, 150};
    RigAniNode* guard = show(RigAniNode::create(data, "swing", false), origin);
    guard->setSkin("002_01");
    // Every tenth is compared because the end alone proves little: a turn of 270 degrees and one
    // of -90 end in the same pose but pass through different ones. The baker's y runs opposite to
    // the game's, hence the minus sign.
    for (int tenth = 1; tenth <= 10; ++tenth) {
        guard->update(0.1f);
        const auto wanted = baker::Pose(sources.skeletons.at(0), "002_01", "swing", tenth / 10.0).bonePosition("hand");
        EXPECT_NEAR(guard->getBonePos("hand").x, wanted.x, 0.01) << tenth;
        EXPECT_NEAR(guard->getBonePos("hand").y, -wanted.y, 0.01) << tenth;
    }
    // At 1 s the arm has moved from (20, 0) to (30, -6), and its scale of 1.5 stretches the hand's
    // 30 to 45, pointing straight down: -6 - 45 = -51. Green is the open hand shown from 0.9 s,
    // which the skin leaves alone. The red body is now drawn over the cloak.
    EXPECT_EQ(pixelAt(origin + Vec2(30, -51)), kGreen);
    EXPECT_EQ(pixelAt(origin + Vec2(0, 40)), kRed);

    // Nothing of the swing lingers, though "stand" says nothing of the arm, the hand or the order.
    guard->playAni("stand", true);
    guard->update(0.1f);
    // Back at rest the hand is at 20 + 30 = 50, with the blue part from skin 002_01, and the cloak
    // covers the body again.
    EXPECT_EQ(pixelAt(origin + Vec2(50, 0)), kBlue);
    EXPECT_EQ(pixelAt(origin + Vec2(0, 40)), kGreen);
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

TEST_F(BakerJourney, APictureKeepsItsColoursAndItsAlphaThroughItsFile) {
    const baker::Bitmap bitmap = baker::Bitmap::render(
        R"(<svg viewBox="0 0 4 2"><rect width="2" height="2" fill="#ff8040" fill-opacity="0.5"/></svg>)", {4, 2});
    const std::optional<Image> picture = Image::decode(bitmap.toPng());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->getWidth(), 4);
    ASSERT_EQ(picture->getHeight(), 2);
    const Color4 half = picture->at(1, 1);
    // The colours must come back undimmed by the alpha: green is 128 here, where a value still
    // multiplied by one half would be about 64. The tolerance leaves room for rounding on the way.
    EXPECT_NEAR(half.r, 255, 2);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_NEAR(half.b, 64, 2);
    EXPECT_NEAR(half.a, 128, 1);
    EXPECT_EQ(picture->at(3, 0).a, 0);

    // Where nothing shows through, the file has no alpha to spend room on.
    const std::string opaque =
        baker::Bitmap::render(R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#2060c0"/></svg>)", {4, 2})
            .toPng();
    // In a PNG, 8 bytes of signature, 8 of chunk length and name, 8 of width and height and 1 of
    // bit depth come before the colour type. Type 2 is RGB, and 6 would be RGB with alpha.
    EXPECT_EQ(opaque[25], 2) << "the colour type of an RGB picture";
    const std::optional<Image> solid = Image::decode(opaque);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->at(2, 1), Color4(0x20, 0x60, 0xc0, 255));
}

TEST_F(BakerJourney, BakingAfreshGivesTheSameBytes) {
    bake();
    const auto first = packagedFiles();
    // Without this the second bake would find everything up to date and write nothing, and the
    // comparison would prove nothing.
    fs::remove_all(m_settings.package);
    bake();
    EXPECT_TRUE(packagedFiles() == first);
}

// The steps build on each other: each bake brings the package up to date, so the next list shows
// the effect of one change alone.
TEST_F(BakerJourney, OnlyWhatDependsOnAChangeIsRewritten) {
    // Points the baker's code folder at a private one, so that a source file can be "changed"
    // below without touching the installed code.
    m_settings.code = files::writablePath() + "code";
    bake();
    EXPECT_THAT(bake(), IsEmpty());
    // The file's bytes and line numbers change but its texts do not, so nothing may be rewritten.
    write("texts/a.json", "// Reworded.\n" + kContent.at("texts/a.json"));
    EXPECT_THAT(bake(), IsEmpty());

    // The flag is the one picture that uses the dot, and it is baked once per resolution; the
    // other art stays untouched.
    write("art/dot.svg", R"(<svg viewBox="0 0 2 2"><circle r="1"/></svg>)");
    EXPECT_THAT(bake(), UnorderedElementsAre("hd/ui/flag.png", "sd/ui/flag.png"));

    write("texts/b.json", R"({"2": "Skald"})");
    EXPECT_THAT(bake(), UnorderedElementsAre("common/template/text.vhb", "server/text.json"));

    // A change to the code that makes sounds counts like a change to their content, so both sounds
    // are made again though their recipes are the same.
    baker::writeFile(m_settings.code / "sound/Synthesizer.cpp", "changed");
    EXPECT_THAT(bake(), UnorderedElementsAre("common/sound/clang.wav", "common/sound/tune.mp3"));

    // A lost output is restored by itself, without its enciphered twin in the template folder.
    fs::remove(m_settings.package / "server/ani.json");
    EXPECT_THAT(bake(), ElementsAre("server/ani.json"));

    fs::remove(m_settings.content / "shaders/plain.fsh");
    bake();
    EXPECT_FALSE(fs::exists(m_settings.package / "common/shader/plain.fsh"));
}

TEST_F(BakerJourney, EachKindOfMistakeStopsTheBakeAndNamesItsFileAndLine) {
    struct Case {
        std::string folder;
        std::string text;
        std::string message;
    };
    // Each case must cause exactly one problem. The second row with attack 9 is therefore a check
    // of its own: its cost of 5 meets "plain_when", which exempts that attack from naming an ani.
    const std::vector<Case> cases{
        {"texts", R"({"5": "a" "6": "b"})", "Missing ','"},
        {"texts", R"({"1": "Again"})", "1: repeats the id of content/texts/a.json:1"},
        {"tables/unit", R"([{"id": 12}])", "row 12: repeats the id of content/tables/unit/a.json:2"},
        {"tables/unit", R"([{"id": 2, "hpp": 1}])", R"(row 2: unknown key "hpp")"},
        {"tables/unit", R"([{"id": 2, "cost": 1.5}])", R"("cost" must be a 32-bit integer)"},
        {"tables/unit", R"([{"id": 2, "hp": "=2*"}])", "a number is missing"},
        {"tables/unit", R"([{"id": 2, "from": 2}])", "leads in a circle"},
        {"tables/unit", R"([{"id": 2, "attack": 9}, {"id": 3, "cost": 5, "attack": 9}])", "there is no ani 9"},
        {"tables/unit", R"([{"id": 2, "name": 9}])", "there is no text 9"},
        {"tables/unit", R"([{"id": 2, "icon": "axe"}])", "there is no axe.png"},
        {"tables/unit", R"([{"id": 2, "rig": "troll"}])", "there is no rig/troll.skel"},
        {"tables/unit", R"([{"id": 2, "from": 1, "skin": "009_01"}])", R"(has no skin "009_01")"},
        {"tables/ani", R"([{"id": 2, "duration": 1, "impact": 1.1}])", R"("impact" lies beyond "duration")"},
        {"tables/setting", R"([{"id": 3, "type": 7, "value": 9}])", R"("value" of type 7: there is no unit 9)"},
        {"tables/units", "[]", R"(no table "units")"},
        {"art", R"({"ui/flag.png": "4x4 fill"})", "already drawn by content/art/a.json:2"},
        {"art", R"({"a.png": "4x4 button golden"})", R"(unknown word "golden")"},
        {"art", R"({"a.png": "9x9 icon anvil-of-doom"})", "there is no icon"},
        {"art", R"({"a.png": "like a.png"})", "leads in a circle"},
        {"sounds", R"({"a.wav": "sine H4 1s"})", "is not a pitch"},
        {"particles", R"({"a.plist": {"colour": "red"}})", "unknown key"},
        {"skeletons", R"({"a": {"from": "guard", "slots": {"b": "leg"}}})", R"(no bone "leg")"},
        {"skeletons", R"({"a": {"from": "guard", "animations": {"b": {"arm.rotate": "1:0 0:9"}}}})", "out of order"},
        {"skeletons", R"({"a": {"from": "guard", "animations": {"b": {"sound": "0:c.wav"}}}})", "no sound/c.wav"},
    };
    for (const Case& mistake : cases) {
        const std::string file = mistake.folder + "/z.json";
        write(file, "\n\n" + mistake.text);
        EXPECT_THAT(baker::bake(m_settings).problems,
                    ElementsAre(AllOf(StartsWith("content/" + file + ":3: "), HasSubstr(mistake.message))));
        // Takes the mistake away so that the next case starts from sound content. An emptied
        // folder such as tables/units stays behind, and the later cases rely on it not being
        // reported.
        fs::remove(m_settings.content / file);
    }
    // No bake in this test succeeded, so the package folder must never have been created.
    EXPECT_FALSE(fs::exists(m_settings.package));
}

TEST_F(BakerJourney, ARowsAnimationMustBeInItsSkeletonAndLastUntilTheImpact) {
    write("tables/ani/a.json", R"([{"id": 1, "ani_name": "bow"}])");
    // Contains, because rows 11 and 12 inherit the attack and the rig from row 1 and may be
    // reported as well.
    EXPECT_THAT(baker::check(m_settings).problems,
                Contains(HasSubstr(R"(row 1: rig/guard.skel has no animation "bow")")));

    // The impact at 1.5 s lies within the row's duration of 2 but after the last key of "swing" at
    // 1 s, so the skeleton's own length has to be the limit that catches it.
    write("tables/ani/a.json", R"([{"id": 1, "ani_name": "swing", "duration": 2, "impact": 1.5}])");
    EXPECT_THAT(baker::check(m_settings).problems, Contains(HasSubstr(R"(lies beyond the 1 s of "swing")")));
}

}  // namespace
