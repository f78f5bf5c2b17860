// The resource store, with a tab each for hearts and battle points, gold, and diamonds.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupResourceWindow : public PopupBaseWindow {
public:
    /// 0 to 2; anything else is ignored.
    void setTopMenuTapIndex(int tab);
};
