#include "engine/widgets/LineFit.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {

size_t fitLine(const Font& font, float fontSize, std::u32string_view text, float width, LongWord longWord) {
    size_t afterLastSpace = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\n') return index + 1;
        width -= font.getAdvance(text[index], fontSize);
        if (index > 0) width -= font.getKerning(text[index - 1], text[index], fontSize);

        if (text[index] == ' ') {
            afterLastSpace = index + 1;
        } else if (width < 0) {
            return afterLastSpace > 0 || longWord == LongWord::Defer ? afterLastSpace : std::max<size_t>(index, 1);
        }
    }
    return text.size();
}

}  // namespace engine
