/*
 * Decodes the text, splits it at line feeds, wraps each paragraph to the width limit, then places
 * each character of each line on its baseline. Wrapping, measuring and placing share one walk over
 * the advances and kernings, so they agree on where a character stands. The lines are views into
 * the decoded string, which must therefore outlive them. Coordinates run upwards from the
 * lower-left corner.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// A text wrapped at its own measured width must not break over a rounding error.
constexpr float kWidthTolerance = 0.001f;

bool isEastAsian(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x1100, 0x11FF},  // Hangul jamo
        {0x2E80, 0x9FFF},  // Radicals, kana and ideographs
        {0xAC00, 0xD7FF},  // Hangul syllables
        {0xF900, 0xFAFF},  // Compatibility ideographs
    };
    return std::ranges::any_of(
        kRanges, [=](const auto& range) { return character >= range.first && character <= range.second; });
}

/// Tabs become spaces; other control characters but the line feed have no picture and no width.
std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

class Typesetter {
public:
    Typesetter(const Font& font, const TextFormat& format) : m_font(font), m_format(format) {}

    std::vector<std::u32string_view> breakIntoLines(std::u32string_view text) const {
        std::vector<std::u32string_view> lines;
        // The test includes the end of the text, so a final line feed yields an empty last line:
        // "a\n" gives "a" and "".
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            wrap(text.substr(start, end - start), lines);
            start = end + 1;
        }
        return lines;
    }

    /// Calls `place(index, left, right)` for each character until it answers false, and answers the line's width.
    float walk(std::u32string_view line, const auto& place) const {
        float pen = 0;
        for (std::size_t index = 0; index < line.size(); ++index) {
            // Spacing comes before each character but the first, so a line's width has no kerning
            // hanging off its end.
            if (index > 0) {
                pen += m_font.getKerning(line[index - 1], line[index], m_format.fontSize) + m_format.additionalKerning;
            }
            const float left = pen;
            pen += m_font.getAdvance(line[index], m_format.fontSize);
            // When a character is refused, the answered width already includes it.
            if (!place(index, left, pen)) break;
        }
        return pen;
    }

    float widthOf(std::u32string_view line) const {
        return walk(line, [](std::size_t, float, float) { return true; });
    }

private:
    void wrap(std::u32string_view paragraph, std::vector<std::u32string_view>& lines) const {
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            std::u32string_view line = paragraph.substr(0, lengthOfFirstLine(paragraph));
            // The full length is removed before the spaces are trimmed, so they don't return at
            // the start of the next line. Trailing spaces at the end of a paragraph are kept and
            // count towards its width.
            paragraph.remove_prefix(line.size());
            while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
            lines.push_back(line);
        } while (!paragraph.empty());
    }

    std::size_t lengthOfFirstLine(std::u32string_view text) const {
        // A box width takes precedence over the maximum line width; with neither, the paragraph
        // stays whole.
        const float limit = m_format.box.width > 0 ? m_format.box.width : m_format.maxLineWidth;
        std::size_t length = text.size();
        if (limit <= 0) return length;
        std::size_t lastBreak = 0;
        walk(text, [&](std::size_t index, float, float right) {
            // Accepting the first character whatever its width makes each line consume something,
            // without which wrapping would never end. Spaces may run past the limit, since they
            // are trimmed at a wrap.
            if (index == 0 || text[index] == U' ') return true;
            // Recorded before the width test, so the character that overflows can itself begin the
            // next line. With 10 point characters and a limit of 40, "ab cd" overflows at "d" and
            // breaks at 3, leaving "ab" and "cd".
            if (mayBreakBetween(text[index - 1], text[index])) lastBreak = index;
            if (right <= limit + kWidthTolerance) return true;
            // Without a place to break, the word is cut before the character that overflows:
            // "abcde" at the same limit gives "abcd" and "e".
            length = lastBreak > 0 ? lastBreak : index;
            return false;
        });
        return length;
    }

    bool mayBreakBetween(char32_t before, char32_t after) const {
        return before == U' ' || (m_format.breaksWithoutSpace && isEastAsian(after));
    }

    const Font& m_font;
    const TextFormat& m_format;
};

/// How much of the spare room goes before the text. Both alignments list start, centre and end in that order.
float shareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOutText(const Font& font, std::string_view text, const TextFormat& format) {
    const std::u32string characters = printable(text);
    // Returning here leaves the line count at 0 and the size at that of the box, even where a side
    // is 0.
    if (characters.empty()) return {.size = format.box};

    const Typesetter typesetter(font, format);
    const std::vector<std::u32string_view> lines = typesetter.breakIntoLines(characters);
    std::vector<float> widths;
    for (const std::u32string_view line : lines) widths.push_back(typesetter.widthOf(line));

    const float ownHeight = font.getLineHeight(format.fontSize);
    const float lineHeight = format.lineHeight > 0 ? format.lineHeight : ownHeight;
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    // Taking the largest width needs at least one line, which breaking a text always yields.
    TextLayout layout{.size = {format.box.width > 0 ? format.box.width : std::ranges::max(widths),
                               format.box.height > 0 ? format.box.height : textHeight},
                      .lineCount = static_cast<int>(lines.size())};

    // In a box 100 high, two lines of 20 centred have their top at 100 - 60 / 2 = 70. Text higher
    // than the box makes the spare room negative, so bottom alignment overflows upwards.
    const float top = layout.size.height - (layout.size.height - textHeight) * shareOf(format.vertical);
    // Extra line height is split evenly above and below the font's own. From a top of 70, with a
    // line height of 20, an own height of 16 and an ascent of 12, the first baseline is 70 - 2 -
    // 12 = 56 and the second 36.
    float baseline = top - (lineHeight - ownHeight) / 2 - font.getAscent(format.fontSize);
    for (std::size_t row = 0; row < lines.size(); ++row, baseline -= lineHeight) {
        // A line of 60 in a width of 100 is indented by 0, 20 or 40.
        const float indent = (layout.size.width - widths[row]) * shareOf(format.horizontal);
        typesetter.walk(lines[row], [&](std::size_t index, float left, float) {
            layout.letters.push_back({lines[row][index], {indent + left, baseline}});
            return true;
        });
    }
    return layout;
}

}  // namespace engine
