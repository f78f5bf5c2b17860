/*
 * Parses short JSON skeletons with RigSkeletonJson and checks the data that comes out, or the
 * start of the message when the text is refused. Lengths depend on the art set held by the shared
 * GameManager, so the test that compares them sets it first.
 */
#include "rig/readers/RigSkeletonJson.h"

#include <gmock/gmock.h>

#include "battle/session/GameManager.h"
#include "rig/data/RigSkeletonData.h"

TEST(RigSkeletonJson, FillsInDefaults) {
    GameManager::sharedGameManager()->setHD(false);  // With SD art, lengths are half those of the file.
    EXPECT_TRUE(RigSkeletonJson().readSkeletonData("{}")->bones.empty());

    const auto data = RigSkeletonJson().readSkeletonData(R"({
        "bones": [{"name": "root", "x": 10}],
        "slots": [{"name": "hat", "bone": "root", "color": "ff000080", "attachment": "cap"}],
        "skins": {"default": {"hat": {"cap": {}}}, "blue": {"nowhere": {"cap": {"name": "blue_cap"}}}}})");
    EXPECT_EQ(data->bones[0].x, 5);
    // Colours are eight hex digits in the order red, green, blue, alpha; 80 is 128 of 255.
    EXPECT_EQ(data->slots[0].color, (engine::Color4F{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(data->slots[0].attachmentName, "cap");
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "cap")->getRegion().width, 16);
    // No slot is called "nowhere", so the entry is kept under index -1 instead of being refused.
    // Its own "name" takes precedence over the key "cap".
    EXPECT_EQ(data->skins[0].getAttachment(-1, "cap")->getName(), "blue_cap");
}

TEST(RigSkeletonJson, SaysWhatIsWrong) {
    // Both prefixes leave the outer object open after a comma, so a row that uses one must add a
    // member and the closing brace.
    const std::string bone = R"({"bones": [{"name": "b"}], )";
    const std::string slot = bone + R"("slots": [{"name": "s", "bone": "b"}], )";
    // A value of the wrong type gives the same message as broken syntax. A missing parent is
    // reported by the child's name, a slot's missing bone by the name of the bone. Colours are
    // checked in pairs of digits, hence "0g".
    const std::pair<std::string, const char*> cases[] = {
        {"{", "Error parsing skeleton JSON.\n"},
        {R"({"bones": [{"x": "far"}]})", "Error parsing skeleton JSON.\n"},
        {R"({"bones": [{"name": "b", "parent": "p"}]})", "Parent bone not found: b"},
        {R"({"slots": [{"name": "s", "bone": "b"}]})", "Slot bone not found: b"},
        {bone + R"("slots": [{"bone": "b", "color": "ff0000"}]})", "Error parsing color, length must be 8: ff0000"},
        {bone + R"("slots": [{"bone": "b", "color": "ff0g0000"}]})",
         "Error parsing color: ff0g0000, invalid hex value: 0g"},
        {slot + R"("animations": {"a": {"bones": {"x": {}}}}})", "Bone not found: x"},
        {slot + R"("animations": {"a": {"slots": {"x": {}}}}})", "Slot not found: x"},
        {slot + R"("animations": {"a": {"bones": {"b": {"t": []}}}}})", "Invalid timeline type for a bone: t (b)"},
        {slot + R"("animations": {"a": {"slots": {"s": {"t": []}}}}})", "Invalid timeline type for a slot: t (s)"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { RigSkeletonJson().readSkeletonData(row.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(row.second)));
    }
}
