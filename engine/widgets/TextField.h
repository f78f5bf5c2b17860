// The inside of an edit box: its lines of text and the blinking caret, shifted so that the caret stays in sight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextField : public Node {
public:
    struct Content {
        std::u32string text;
        float fontSize = 0;
        Color3 color;
        std::optional<size_t> caret;
        size_t composing = 0;  // So many code points before the caret are underlined.
        Color3 caretColor;
    };

    TextField();

    // These take effect with the next `show`.
    void setFont(Font* font) { m_font = font; }
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setWrapping(bool wraps) { m_wraps = wraps; }

    void show(Content content);

    /// The position in the text that is nearest to a point of this node.
    size_t findPosition(Vec2 point) const;
    /// The position that lies so many lines below another; negative is above.
    size_t stepLines(size_t position, int lines) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;  // Leaves out a closing line feed.
        Vec2 origin;     // The left end, at half its height.
    };

    void breakLines();
    void placeLines();
    void keepCaretInSight();
    void addCaret(size_t position);
    std::string getText(size_t begin, size_t end) const;
    float measure(size_t begin, size_t end) const;
    float getLineHeight() const;
    /// Where a caret at that position stands on the sheet.
    Vec2 locate(size_t position) const;

    Font* m_font;
    Content m_content;
    std::vector<Line> m_lines;
    Node* m_sheet;  // Holds the lines and the caret; its position is the shift.
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Center;
    bool m_wraps = false;
};

}  // namespace engine
