/*
 * Holds one method, whose whole body is the `NOT_BUILT_YET` macro.
 */
#include "scenes/lobby/PopupOptionWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupOptionWindow::refreshPlatformButtons(float) {
    NOT_BUILT_YET();
}
