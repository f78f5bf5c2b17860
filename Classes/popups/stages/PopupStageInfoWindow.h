// What a campaign stage holds, and the button that starts it.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupStageInfoWindow : public PopupBaseWindow {
public:
    void enableStartMenu();
    void refreshNumenCount();
};
