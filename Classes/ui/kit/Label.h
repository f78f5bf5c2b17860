// Labels in the game's font: `kit::label(panel, kTitle, {.at = {150, 172}, .size = 14, .color = palette::kGold})`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/Label.h"
#include "foundation/vocabulary/Palette.h"
#include "foundation/vocabulary/TextId.h"

namespace kit {

/// Something to read: a text of the table by its id, or a ready string.
struct Text {
    Text(TextId id);
    Text(std::string text) : value(std::move(text)) {}
    Text(std::string_view text) : value(text) {}
    Text(const char* text) : value(text) {}

    std::string value;
};

struct LabelStyle {
    engine::Vec2 at{};
    float size = 12;
    engine::Color3 color = palette::kWhite;
    /// The text is aligned the same way, unless `align` says otherwise.
    engine::Vec2 anchor = engine::anchor::kCenter;
    /// Lines wrap at its width. A side of 0 fits the text.
    engine::Size box{};
    std::optional<engine::HAlign> align{};
    /// A black outline of one point.
    bool outline = false;
    /// The font shrinks until the text is no wider than this.
    float fit = 0;
    int z = 0;
};

/// Never null. Without a parent the label is only made.
engine::Label* label(engine::Node* parent, const Text& text, const LabelStyle& style = {});

/// Shows the text at the largest size up to `size` at which it is no wider than `width`.
void setFittedText(engine::Label& label, const Text& text, float size, float width);

}  // namespace kit
