// The large window that most popups are drawn in, 474 by 320 points, with its title and its close button.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"
#include "ui/kit/Button.h"

class PopupBaseWindow;

namespace kit {

/// Answers the frame, to build on. The icon may be empty. Without a handler the close button just closes the popup.
engine::Sprite* window(PopupBaseWindow* popup, const Text& title, std::string_view icon = {},
                       Button::TapHandler onClose = {});

/// A veil over the whole screen, behind a popup that has no window of its own and lays its parts over the screen
/// beneath, so that the screen's own buttons do not read as the popup's.
engine::Node* veil(PopupBaseWindow* popup);

}  // namespace kit
