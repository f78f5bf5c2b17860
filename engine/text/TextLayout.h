// Breaks a text into lines and places its characters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    float fontSize = 12;
    /// A side of 0 fits the text. Lines wrap at the width; text higher than the box overflows it.
    Size box;
    /// Wraps like a box's width, but the size stays that of the text.
    float maxLineWidth = 0;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    /// 0 is the font's own.
    float lineHeight = 0;
    float additionalKerning = 0;
    bool breaksWithoutSpace = false;
};

struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  // On the baseline, from the lower-left corner of the whole.
    };

    std::vector<Letter> letters;
    Size size;
    int lineCount = 0;
};

TextLayout layOutText(const Font& font, std::string_view text, const TextFormat& format);

}  // namespace engine
