/*
 * Builds labels from a style and shrinks their font where the text is too wide. Alignment follows
 * from the anchor unless the style names its own, and both label() and setFittedText() end in
 * shrinkToWidth.
 */
#include "ui/kit/Label.h"

#include "engine/text/Font.h"
#include "foundation/Fonts.h"
#include "foundation/Text.h"

using namespace engine;

namespace kit {
namespace {

constexpr float kSmallestFont = 6;

HAlign horizontalOf(Vec2 anchor) {
    return anchor.x <= 0 ? HAlign::Left : anchor.x >= 1 ? HAlign::Right : HAlign::Center;
}

VAlign verticalOf(Vec2 anchor) {
    return anchor.y <= 0 ? VAlign::Bottom : anchor.y >= 1 ? VAlign::Top : VAlign::Center;
}

// The size is tested before each step of one point, so 12 goes down to 6 at the lowest but 6.5 to
// 5.5. Text that is still too wide then stays so.
void shrinkToWidth(Label& label, float width) {
    while (label.getContentWidth() > width && label.getFontSize() > kSmallestFont) {
        label.setFontSize(label.getFontSize() - 1);
    }
}

}  // namespace

Text::Text(TextId id) : value(formatText(id)) {}

Label* label(Node* parent, const Text& text, const LabelStyle& style) {
    Label* made = Label::create(text.value, kGameFont, style.size, style.box,
                                style.align.value_or(horizontalOf(style.anchor)), verticalOf(style.anchor));
    made->setPosition(style.at);
    made->setAnchorPoint(style.anchor);
    made->setColor(style.color);
    if (style.outline) made->enableOutline();
    // A fit of 0 means no limit.
    if (style.fit > 0) shrinkToWidth(*made, style.fit);
    return parent ? parent->addChild(made, style.z) : made;
}

void setFittedText(Label& label, const Text& text, float size, float width) {
    // The full size is set again first, since an earlier, longer text may have left the font
    // shrunk and the loop never enlarges it.
    label.setFontSize(size);
    label.setText(text.value);
    shrinkToWidth(label, width);
}

}  // namespace kit
