// The hub from which the player enters the chapter boss, the world boss and the day boss.
#pragma once

#include "ui/PopupBaseWindow.h"

struct BossModeLinkData;

class PopupBossModeLinkWindow : public PopupBaseWindow {
public:
    void refreshMain(const BossModeLinkData& data);
};
