// The form that founds a guild.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupGuildCreateWindow : public PopupBaseWindow {
public:
    void responseGuildCreate();
    void responseGuildOverlap(bool nameTaken);
};
