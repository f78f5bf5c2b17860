#include "modes/siege/PopupMultiBattleInfoWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupMultiBattleInfoWindow::replayMenuEnable(bool) {
    NOT_BUILT_YET();
}
