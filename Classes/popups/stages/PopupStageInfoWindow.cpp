#include "popups/stages/PopupStageInfoWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupStageInfoWindow::enableStartMenu() {
    NOT_BUILT_YET();
}

void PopupStageInfoWindow::refreshNumenCount() {
    NOT_BUILT_YET();
}
