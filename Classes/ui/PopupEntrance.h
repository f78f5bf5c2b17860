// How a popup comes onto the screen: its opening animation, and the backdrop that dims what lies under it.
#pragma once

#include <functional>

#include "ui/PopupBaseWindow.h"

namespace PopupEntrance {

/// Starts the popup's kind of opening. Answers the seconds until it counts as open; 0, and no call, when it has none.
float runOpenAction(
    PopupBaseWindow& popup, std::function<void()> onFinished = [] {});

/// Added to the popup's parent, just under the popup.
engine::Node* addBackdrop(const PopupBaseWindow& popup);

}  // namespace PopupEntrance
