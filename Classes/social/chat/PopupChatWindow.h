// The chat popup.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupChatWindow : public PopupBaseWindow {
public:
    void SetChannel(int channel);
};
