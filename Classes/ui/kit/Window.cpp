/*
 * Dresses a popup either with a framed window, its title and close button, or with a dark layer
 * beneath its parts.
 */
#include "ui/kit/Window.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "ui/PopupBaseWindow.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace kit {

Sprite* window(PopupBaseWindow* popup, const Text& title, std::string_view icon, Button::TapHandler onClose) {
    constexpr float kHeaderY = 298;
    Sprite* frame = image(popup, "ui_nonpack/common_popupmenu_bg.png");
    if (!icon.empty()) image(frame, icon, {29, kHeaderY});
    // The title begins at 18, or at 53 to leave room for an icon placed at 29.
    label(frame, title,
          {.at = {icon.empty() ? 18 : 53, kHeaderY}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});

    if (!onClose) onClose = [popup] { popup->setDeleted(true); };
    button(frame, kCloseButton, {452, kHeaderY}, std::move(onClose))->setZOrder(1);
    return frame;
}

Node* veil(PopupBaseWindow* popup) {
    constexpr std::uint8_t kDarkness = 120;
    const Size screen = Director::get().getWinSize();
    // Depth -1 keeps the veil behind the popup's children at depth 0 and above.
    auto* layer = popup->addChild(make<LayerColor>(Color4{0, 0, 0, kDarkness}, screen), -1);
    // Moves back by half the screen to cover it from a popup whose origin is at the centre: at 480
    // by 320 the corner is (-240, -160).
    layer->setPosition(-screen.width / 2, -screen.height / 2);
    return layer;
}

}  // namespace kit
