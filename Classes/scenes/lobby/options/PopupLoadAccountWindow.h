// Would load another game account. Nothing asks for it yet, so its buttons only close it.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupLoadAccountWindow : public PopupBaseWindow {
public:
    void initWindow() override;
};
