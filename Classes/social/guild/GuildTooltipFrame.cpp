/*
 * Draws the box, arrow and name of a tooltip and adds its buttons, centring name and buttons on
 * the box.
 */
#include "social/guild/GuildTooltipFrame.h"

#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace GuildTooltipFrame {

// The box's left edge is at x 5 and its middle at y 0, so a box 100 wide has its centre at 55.
Label* build(Node* tooltip, Size size) {
    kit::nineSlice(tooltip, "ui_nonpack/common_pc_moremenu_bg.png", size, {.at = {5, 0}, .anchor = anchor::kLeft});
    kit::image(tooltip, "ui_nonpack/common_pc_moremenu_arrow.png", {2, 0});
    return kit::label(tooltip, "",
                      {.at = {5 + size.width / 2, size.height / 2 - 18}, .size = 11, .color = palette::kDarkBrown});
}

void addButton(Node* tooltip, Size size, TextId caption, float y, std::function<void()> onTap) {
    kit::button(tooltip, kit::kPlainButton.captioned(12), caption, {5 + size.width / 2, y},
                [onTap = std::move(onTap)] { onTap(); });
}

}  // namespace GuildTooltipFrame
