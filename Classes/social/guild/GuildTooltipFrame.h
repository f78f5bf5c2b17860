// The look that the two guild member tooltips share: a parchment box with an arrow at its left, the member's name
// and a column of buttons.
#pragma once

#include <functional>

#include "engine/text/Label.h"
#include "foundation/vocabulary/TextId.h"

namespace GuildTooltipFrame {

/// Answers the name's label.
engine::Label* build(engine::Node* tooltip, engine::Size size);
void addButton(engine::Node* tooltip, engine::Size size, TextId caption, float y, std::function<void()> onTap);

}  // namespace GuildTooltipFrame
