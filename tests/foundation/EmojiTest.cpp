/*
 * Checks the table that keeps emoji out of typed text, both the packaged one and small ones
 * supplied by the test. A true result from findEmojiSourceData means that the character may pass,
 * not that it was found.
 */
#include <gmock/gmock.h>

#include "foundation/EmojiSourceData.h"
#include "foundation/UtilString.h"
#include "support/EngineTest.h"

using namespace engine;

using Emoji = EngineTest;

TEST_F(Emoji, ThePackagedTableRefusesEmojiAndNothingElse) {
    for (const char* text : {"", "Room #1, 30 seats", "가나다 ★ é"})
        EXPECT_TRUE(UtilString::isValidString(text)) << text;
    // The last text is a digit followed by the combining keycap mark. The digit alone is allowed,
    // as the room name above shows, so only the pair may be refused.
    for (const char* text : {"😀", "hail ⚔ all", "1\u20E3"}) EXPECT_FALSE(UtilString::isValidString(text)) << text;
}

TEST_F(Emoji, APairCountsOnlyWhenCompleteAndTheFirstEntryWins) {
    provideFile("common/emoji/emojisources.json",
                R"([{"unicode": "A"}, {"unicode": "B C"}, {"unicode": "B D"}, {"unicode": "10 11 12"}])");
    EmojiSourceData table;
    // "A" is refused whatever follows it. "B" is refused only before "C", since the second entry
    // for "B" is ignored. An entry of three codes is refused by its first code, even when another
    // code than its second follows.
    EXPECT_FALSE(table.findEmojiSourceData(0xA, 0x99));
    EXPECT_FALSE(table.findEmojiSourceData(0xB, 0xC));
    EXPECT_TRUE(table.findEmojiSourceData(0xB, 0xD));
    EXPECT_TRUE(table.findEmojiSourceData(0xB, 0));
    EXPECT_FALSE(table.findEmojiSourceData(0x10, 0x12));
}

// A table of its own: the game's shared one reads its file once, and an earlier test may have had it read already.
TEST_F(Emoji, ADamagedTableLetsEverythingThrough) {
    provideFile("common/emoji/emojisources.json", "[{");
    EmojiSourceData table;
    // This is the grinning face that the packaged table refuses, so it passes here only because
    // the file could not be parsed. The failure shows up in the log instead.
    EXPECT_TRUE(table.findEmojiSourceData(0x1F600, 0));
    EXPECT_THAT(logged(LogLevel::Assertion), testing::Not(testing::IsEmpty()));
}
