// The player's siege standing, recent sieges and the rankings.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupMultiBattleInfoWindow : public PopupBaseWindow {
public:
    void replayMenuEnable(bool enabled);
};
