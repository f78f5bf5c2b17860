/*
 * Checks how numbers and names become display text: digit groups, ordinals, decimals, code points,
 * display widths, the filter for names, splitting and pattern filling. Most tests are tables of
 * inputs and exact outputs. The Korean and broken strings matter, since a byte, a code point and a
 * column of width are three different counts there.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/Text.h"
#include "foundation/UtilString.h"

using namespace UtilString;
using testing::ElementsAre;
using testing::IsEmpty;

// The sign must not count as a digit, or -123 would get a separator right behind it. INT_MIN is in
// the table because its positive counterpart does not fit an int.
TEST(UtilString, GroupsDigitsAndLeavesTheSignInFront) {
    const std::pair<int, std::string_view> cases[]{
        {0, "0"},       {999, "999"},      {1000, "1,000"},       {1234567, "1,234,567"},
        {-123, "-123"}, {-1234, "-1,234"}, {-123456, "-123,456"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(getNumberString(number), text);
    EXPECT_EQ(getNumberString(1234567, true), "1/234/567");
    EXPECT_EQ(getLongNumberString(4'000'000'000), "4,000,000,000");
    EXPECT_EQ(getLongLongNumberString(-123'456'789'012), "-123,456,789,012");
    EXPECT_EQ(getXNumberString(1500, false, true), "x1,500");
    EXPECT_EQ(getXNumberString(1500, true, true), ".1/500");
    EXPECT_EQ(getXNumberString(1500, false, false), "x1500");
    EXPECT_EQ(getNumberCount(-40), 1);
    EXPECT_EQ(getNumberCount(100), 3);
    EXPECT_EQ(getNumberCount(2'000'000'000), 9);
}

// The last two digits decide first: 11, 12 and 13 take "th", also in 111 and 1,013. Otherwise the
// last digit decides, so 101 takes "st".
TEST(UtilString, PlacesTakeTheSuffixOfTheirLastDigitsExceptTheTeens) {
    const std::pair<int, std::string_view> cases[]{
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},        {10, "10th"},      {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},      {23, "23rd"},      {100, "100th"},
        {101, "101st"}, {111, "111th"}, {112, "112th"}, {1001, "1,001st"}, {1013, "1,013th"}, {0, "0th"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(getOrdinalString(number), text) << number;
}

TEST(UtilString, KeepsOnlyTheDecimalsThatMatter) {
    // The float form truncates the scaled value, the double form rounds it.
    EXPECT_EQ(getFloatString(1.5f, 2), "1.5");
    EXPECT_EQ(getFloatString(3, 2), "3");
    EXPECT_EQ(getFloatString(0.7f, 2), "0.70");
    EXPECT_EQ(getFloatString(2.1f, 1), "2");
    EXPECT_EQ(getFloatString(0.25f, 2), "0.25");
    EXPECT_EQ(getFloatString(-2.1f, 2), "-2.10");
    EXPECT_EQ(getDoubleString(2.5, 2), "2.5");
    EXPECT_EQ(getDoubleString(0.7, 2), "0.7");
    // Scaled by 100 this is 299.9, which rounds to 300 and loses both decimals.
    EXPECT_EQ(getDoubleString(2.999, 2), "3");
    EXPECT_EQ(getDoubleString(-0.05, 1), "-0");
    // A float could not hold the quarter at this size, and the value scaled by 100 does not fit a
    // 32-bit int.
    EXPECT_EQ(getDoubleString(30'000'000.25, 2), "30000000.25");
}

TEST(UtilString, WalksCodePointsEvenInBrokenText) {
    // A broken byte counts as one code point. That makes six here: the letter, the syllable, 0xFF,
    // the emoji and the two bytes of a syllable that was cut short. The emoji is number 3 and
    // starts at byte 1 + 3 + 1 = 5.
    const std::string text = "a가\xFF😀\xEA\xB0";
    EXPECT_EQ(numberOfCodePoints(text), 6);
    EXPECT_EQ(codePointAt(text, 1), 0xAC00);
    EXPECT_EQ(codePointAtByString(text, 3), "😀");
    EXPECT_EQ(indexOfCodePoint(text, 3), 5);
    EXPECT_EQ(codePointAt(text, 6), -1);
}

// A syllable is two columns wide and a Latin letter one. Characters are taken until the limit is
// reached, so "a가나" is kept at 5 columns under a limit of 4. The dots come on top of the limit.
TEST(UtilString, CutsToADisplayWidth) {
    EXPECT_EQ(getStringLimit("가나다", 4), "가나...");
    EXPECT_EQ(getStringLimit("a가나다", 4), "a가나...");
    EXPECT_EQ(getStringLimit("abcd", 4), "abcd");
    EXPECT_EQ(getStringLimit("a", 0), "...");
}

TEST(UtilString, ShortensAnOverlongNameByWholeCodePoints) {
    struct Case {
        std::string typed;
        bool passes;
        std::string_view left;
    };
    // The loop takes copies because the check shortens the string it is given, and the elements of
    // an initializer list are const. Six syllables are 12 wide and are cut to five, at 10.
    for (Case name : std::initializer_list<Case>{
             {"", false, ""},
             {"a", false, "a"},
             {"가", true, "가"},
             {"abcdefghijk", false, "abcdefghijk"},
             {"가나다라마바", true, "가나다라마"},
             {"가나다라마ab", true, "가나다라마"},
             {"가나다라마a", true, "가나다라마"},
         }) {
        EXPECT_EQ(checkStringLenth(name.typed, 2, 10), name.passes) << name.left;
        EXPECT_EQ(name.typed, name.left);
    }
}

// A space, an emoji, a lone consonant, half a syllable and an empty name are refused.
TEST(UtilString, NamesAreHangulAndVisibleAscii) {
    EXPECT_TRUE(checkNameFilter("Bjorn_가!"));
    for (const char* name : {"", "two words", "😀", "ㄱ", "\xEA\xB0"}) EXPECT_FALSE(checkNameFilter(name)) << name;
}

// Any character of the second argument separates, and empty pieces are dropped. An empty input
// still gives one empty piece, while separators alone give none.
TEST(UtilString, SplitsAndParses) {
    EXPECT_THAT(componentsSeparatedByString(",a,,b,", ","), ElementsAre("a", "b"));
    EXPECT_THAT(componentsSeparatedByString("a;b,c", ",;"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(componentsSeparatedByString("", ","), ElementsAre(""));
    EXPECT_THAT(componentsSeparatedByString(",,", ","), IsEmpty());
    EXPECT_EQ(xtoi(" 0x1f"), 31);
    // Parsing stops at the first character that is not a hex digit, so 0x12 = 18 is left.
    EXPECT_EQ(xtoi("12G4"), 18);
    EXPECT_EQ(xtoi(""), 0);
}

TEST(Text, APatternThatDoesNotFitIsShownUnfilled) {
    EXPECT_EQ(formatPattern("%s has %d%%", std::string("Tyr"), 5), "Tyr has 5%");
    EXPECT_EQ(formatPattern("%d of %d", 1), "%d of %d");
}
