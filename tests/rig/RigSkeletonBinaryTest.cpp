/*
 * Feeds hand-built byte streams to RigDataInput and RigSkeletonBinary and checks the values, the
 * built skeleton data or the error. SkeletonFile appends fields in the order the reader takes
 * them, so each count has to come before the entries it announces. The helpers build on one
 * another: fourSlots stops at the count of animations, oneAnimation opens one, and drawOrderKey
 * completes it, which leaves a test to spell out just the bytes it is about.
 */
#include "rig/readers/RigSkeletonBinary.h"

#include <gmock/gmock.h>

#include "battle/session/GameManager.h"
#include "engine/core/Director.h"
#include "rig/RigSkeleton.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigDataInput.h"
#include "support/SkeletonFile.h"

using namespace std::string_view_literals;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// One bone and four slots, without skins or events, up to the count of animations.
SkeletonFile fourSlots() {
    // Counts come first here too: 1 bone and then its fields, 4 slots and then theirs.
    SkeletonFile file;
    file.ints({1}).bone("root", 0, 100);
    file.ints({4}).slot("a", 0).slot("b", 0).slot("c", 0).slot("d", 0);
    return file.ints({0, 0, 0});
}

/// The same, up to the body of its one animation.
SkeletonFile oneAnimation() {
    return fourSlots().ints({1}).text("move");
}

/// `moves` is a count, then pairs of slot and offset.
SkeletonFile drawOrderKey(std::initializer_list<int> moves) {
    // The zeros leave out bone, slot and event timelines, and the 1 announces a single draw order
    // key. Its time follows the moves, whereas an event key has its time in front.
    return oneAnimation().ints({0, 0, 0, 1}).ints(moves).floats({0});
}

}  // namespace

TEST(RigDataInput, ReadsVarints) {
    // Seven bits a byte, low ones first: 1 + (1 << 7) = 129. Read as signed, the lowest bit holds
    // the sign, so 3 gives -2 and 4 gives 2.
    EXPECT_EQ(RigDataInput("\x81\x01").readInt(true), 129);
    EXPECT_EQ(RigDataInput("\x03").readInt(false), -2);
    EXPECT_EQ(RigDataInput("\x04").readInt(false), 2);
    EXPECT_EQ(RigDataInput("\xFF\xFF\xFF\xFF\x0F").readInt(true), -1);
    // The fifth byte still announces another one, but 32 bits are full by then: reading ends there
    // and the surplus bits drop out.
    EXPECT_EQ(RigDataInput("\xFF\xFF\xFF\xFF\x9F").readInt(true), -1);
}

TEST(RigDataInput, StaysInStepAfterStringsThatItCuts) {
    // A stored length is one more than the count of characters, not of bytes. So 5 covers x, a
    // two-byte character, a three-byte one and y. The result stops before the first character
    // outside ASCII, yet the whole string is consumed, or "z" would not be read next. The sv
    // suffix keeps the leading zero byte from ending the input.
    RigDataInput input("\x00\x01\x05x\xC3\xA9\xE2\x82\xACy\x02z"sv);
    for (const char* expected : {"", "", "x", "z"}) EXPECT_EQ(input.readString(), expected);
    // Past the end a byte reads as 0 instead of failing.
    EXPECT_EQ(input.readByte(), 0);

    const SkeletonFile file = SkeletonFile().text(std::string(600, 'n')).text("next");
    RigDataInput longName(file.str());
    // 600 characters are cut to 511, and the other 89 are still passed over.
    EXPECT_EQ(longName.readString().size(), 511u);
    EXPECT_EQ(longName.readString(), "next");
}

TEST(RigSkeletonBinary, ReadsLengthsInPixelsOfTheArtInUse) {
    // The art set decides, whatever the content scale at the time.
    engine::Director::get().setContentScale(1);
    for (const auto& [hd, x] : {std::pair{true, 100.f}, std::pair{false, 50.f}}) {
        GameManager::sharedGameManager()->setHD(hd);
        EXPECT_EQ(RigSkeletonBinary().parse(fourSlots().ints({0}).str())->findBone("root")->x, x) << hd;
    }
}

TEST(RigSkeletonBinary, ReadsTheSetupPose) {
    const auto data = RigSkeletonBinary().parse(fourSlots().ints({0}).str());
    // The two flags differ, so a reader that swapped them would fail both checks.
    EXPECT_TRUE(data->findBone("root")->inheritScale);
    EXPECT_FALSE(data->findBone("root")->inheritRotation);
    EXPECT_EQ(data->findSlot("c")->attachmentName, "");
    // A default skin with no entries is not created, so callers must expect null.
    EXPECT_EQ(data->findSkin("default"), nullptr);
}

TEST(RigSkeletonBinary, PassesOverWhatItHasNoUseFor) {
    SkeletonFile file;
    file.ints({1}).bone("root", 0).ints({1}).slot("a", 0);
    // Slot 0 gets two attachments. Type 1 is followed by a count and that many floats, which must
    // be skipped; the unknown type 9 has nothing behind it.
    file.ints({1, 0, 2}).text("box").text("").bytes({1}).ints({2}).floats({1, 2}).text("mesh").text("").bytes({9});
    file.ints({0, 0, 2});
    // A timeline of an unknown type, then a rotation; then a second animation of the same name.
    file.text("turn").ints({1, 0, 2, 9, 300, 1, 2}).floats({0, 0}).bytes({0}).floats({1.25, 90}).ints({0, 0, 0});
    file.text("turn").ints({0, 0, 0, 0});

    const auto data = RigSkeletonBinary().parse(file.str());
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "box")->getSprite(), nullptr);
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "mesh")->getName(), "");
    // The first "turn" is the one found, as the second has no keys. 1.25 is the time of the last
    // rotation key, reached because the unknown timeline takes up no more than its type and count,
    // 9 and 300.
    EXPECT_EQ(data->findAnimation("turn")->getDuration(), 1.25f);
}

TEST(RigSkeletonBinary, BuildsDrawOrdersFromOffsets) {
    // A moved slot lands at its own index plus the offset, and the others fill the gaps in their
    // old order. In the last case slot 0 goes to 3 and slot 2 to 0, which leaves positions 1 and 2
    // for slots 1 and 3.
    const std::pair<SkeletonFile, std::vector<int>> cases[] = {
        {drawOrderKey({0}), {0, 1, 2, 3}},
        {drawOrderKey({1, 0, 2}), {1, 2, 0, 3}},
        {drawOrderKey({1, 3, -3}), {3, 0, 1, 2}},
        {drawOrderKey({2, 0, 3, 2, -2}), {2, 1, 3, 0}},
    };
    for (const auto& [file, order] : cases) {
        RigSkeleton skeleton(RigSkeletonBinary().parse(file.str()));
        skeleton.getData().findAnimation("move")->apply(skeleton, 0, 0, false);
        EXPECT_THAT(skeleton.getDrawOrder(), ElementsAreArray(order));
    }
}

TEST(RigSkeletonBinary, RefusesInconsistentFiles) {
    // Indices and counts are checked before use, so two billion keys are refused by comparison
    // with the bytes left. In the last five rows a slot must exist even if its target is in range
    // (4 - 1 = 3), targets must lie in 0 to 3, and none may be taken twice: 0 + 2 and 1 + 1
    // collide at 2. Naming one slot twice is refused as well.
    const std::pair<SkeletonFile, const char*> cases[] = {
        {SkeletonFile().ints({1}).bone("arm", 1), "Parent bone not found: arm"},
        {SkeletonFile().ints({1}).bone("arm", -5), "Parent bone not found: arm"},
        {SkeletonFile().ints({0, 1}).slot("hand", 0), "Slot bone not found: hand"},
        {SkeletonFile().ints({-1}), "too short for a count"},
        {SkeletonFile().ints({1, 1'000'000}).text("x"), "cut short"},
        {SkeletonFile().ints({1}).bone("arm", 0, INFINITY), "not finite"},
        {SkeletonFile().ints({0, 0, 1, 0, 0}), "no slot 0"},
        {oneAnimation().ints({1, 1, 0}), "no bone 1"},
        {oneAnimation().ints({1, 0, 1, 1, 2'000'000'000}), "too short for a count"},
        {oneAnimation().ints({0, 1, 4, 0}), "no slot 4"},
        {oneAnimation().ints({0, 0, 1}).floats({0}).ints({0}), "no event 0"},
        {drawOrderKey({1, 4, -1}), "no slot 4"},
        {drawOrderKey({1, 1, 3}), "position 4"},
        {drawOrderKey({1, 1, -2}), "position -1"},
        {drawOrderKey({2, 0, 2, 1, 1}), "position 2"},
        {drawOrderKey({2, 0, 1, 0, 2}), "position 2"},
    };
    for (const auto& [file, message] : cases) {
        const std::string& bytes = file.str();
        EXPECT_THAT([&] { RigSkeletonBinary().parse(bytes); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}
