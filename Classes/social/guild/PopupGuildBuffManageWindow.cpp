#include "social/guild/PopupGuildBuffManageWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupGuildBuffManageWindow::refreshMain() {
    NOT_BUILT_YET();
}

void PopupGuildBuffManageWindow::enableTableMenu() {
    NOT_BUILT_YET();
}
