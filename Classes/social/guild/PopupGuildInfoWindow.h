// Shows a guild other than the player's own.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupGuildInfoWindow : public PopupBaseWindow {
public:
    void refreshLayer();
};
