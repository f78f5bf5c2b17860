// Measures a line at a time, for the widgets that must know where each part of a text lands: a caret, or a link in
// the middle of a paragraph.
#pragma once

#include <string_view>

namespace engine {

class Font;

enum class LongWord { Split, Defer };

/// How many code points of `text` go on a line of `width`. The line ends after a line feed or, when it is full, after
/// its last space. A first word that is too long is split, or left whole for the next line by answering 0.
size_t fitLine(const Font& font, float fontSize, std::u32string_view text, float width, LongWord longWord);

}  // namespace engine
