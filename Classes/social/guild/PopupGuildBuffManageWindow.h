// The guild's buff shop.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupGuildBuffManageWindow : public PopupBaseWindow {
public:
    void refreshMain();
    void enableTableMenu();
};
