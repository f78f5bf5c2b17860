/*
 * Checks line breaking, measuring and alignment of text labels through the layout they compute.
 * Widths are taken from the label's own font or from an earlier measurement of the same label, so
 * apart from a rough range for the line height the expectations do not depend on the font's exact
 * metrics.
 */
#include "engine/text/Label.h"

#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using LabelTest = EngineTest;

/// The text with a bar wherever a new line begins.
std::string linesOf(const Label& label) {
    std::u32string text;
    const auto& letters = label.getLayout().letters;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // A line break shows only as a change of pen height between neighbouring letters, so
        // several breaks in a row would still give a single bar.
        if (index > 0 && letters[index].pen.y != letters[index - 1].pen.y) text += U'|';
        text += letters[index].character;
    }
    return encodeUtf8(text);
}

// Spaces at a break disappear, and a run of spaces or "\r\n" makes one break. A word too long for
// the line is cut between letters, and a line takes at least one letter even if that is too wide.
// Breaking without spaces splits the Korean word but still keeps "gate" whole.
TEST_F(LabelTest, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        const char* asWideAs;
        bool withoutSpace;
        const char* lines;
    } cases[] = {
        {"hold the gate", "hold the gate", false, "hold the gate"},
        {"hold the gate", "hold the ga", false, "hold the|gate"},
        {"hold the gate", "hold the ga", true, "hold the|gate"},
        {"hold   on\r\nnow", "hold o", false, "hold|on|now"},
        {"0000000", "000", false, "000|000|0"},
        {"WW", "i", false, "W|W"},
        {"가나 다라마", "가나 다라", false, "가나|다라마"},
        {"가나 다라마", "가나 다라", true, "가나 다라|마"},
    };
    for (const auto& [text, asWideAs, withoutSpace, lines] : cases) {
        Label* label = Label::create(text, kFont, 10);
        label->setLineBreakWithoutSpace(withoutSpace);
        label->setMaxLineWidth(label->getFont().getWidth(asWideAs, 10));
        EXPECT_EQ(linesOf(*label), lines);
    }
}

TEST_F(LabelTest, ItsSizeFollowsTextAndFontSizeAtOnce) {
    Label* label = Label::create("", kFont, 10);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setText("Gold");
    const Size small = label->getContentSize();
    EXPECT_NEAR(small.height, 11.5, 1.5);
    label->setFontSize(20);
    label->setText("Gold\n\nGo");
    EXPECT_EQ(label->getLineCount(), 3);
    EXPECT_FLOAT_EQ(label->getContentWidth(), small.width * 2);
    // Doubling the font size doubles each line, and there are three lines including the blank one,
    // hence 2 * 3 = 6. "Gold" remains the widest line, so the width only doubles.
    EXPECT_FLOAT_EQ(label->getContentHeight(), small.height * 6);
}

TEST_F(LabelTest, AlignsInItsBox) {
    Label* label = Label::create("Gold", kFont, 10);
    const Size text = label->getContentSize();
    // The pen is read while the box still fits the text tightly. Afterwards the first letter must
    // have moved by all of the spare width and half of the spare height.
    const Vec2 pen = label->getLayout().letters[0].pen;
    label->setDimensions({100, 50});
    label->setAlignment(HAlign::Right, VAlign::Center);
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    EXPECT_LT(label->getLayout().letters[0].pen.distance(pen + Vec2{100 - text.width, (50 - text.height) / 2}), 0.001);
}

}  // namespace
