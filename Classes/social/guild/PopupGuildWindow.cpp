#include "social/guild/PopupGuildWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupGuildWindow::refreshLayer() {
    NOT_BUILT_YET();
}

void PopupGuildWindow::refreshInfoGuild() {
    NOT_BUILT_YET();
}

void PopupGuildWindow::refreshSubTap(int) {
    NOT_BUILT_YET();
}

void PopupGuildWindow::refreshSearchGuild() {
    NOT_BUILT_YET();
}

void PopupGuildWindow::enableGuildSearchMenu() {
    NOT_BUILT_YET();
}
