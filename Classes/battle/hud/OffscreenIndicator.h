// The button at the screen's edge that lights up when a side's foremost unit has passed it. The HUD decides when it
// shows and where a tap takes the camera.
#pragma once

#include "ui/kit/Button.h"

class OffscreenIndicator : public kit::Button {
public:
    /// The own side's stands at the right edge, the enemy's at the left. It starts hidden.
    OffscreenIndicator(bool humanTeam, TapHandler onTap);
};
