// The options: sound, notifications and the linked accounts.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupOptionWindow : public PopupBaseWindow {
public:
    void refreshPlatformButtons(float delay);
};
