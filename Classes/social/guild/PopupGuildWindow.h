// The guild popup: the player's guild, the search and the rankings.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupGuildWindow : public PopupBaseWindow {
public:
    void refreshLayer();
    void refreshInfoGuild();
    void refreshSubTap(int subTab);
    void refreshSearchGuild();
    void enableGuildSearchMenu();
};
