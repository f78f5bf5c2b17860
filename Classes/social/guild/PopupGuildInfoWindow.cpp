#include "social/guild/PopupGuildInfoWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupGuildInfoWindow::refreshLayer() {
    NOT_BUILT_YET();
}
