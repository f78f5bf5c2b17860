#include "social/guild/PopupGuildWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupGuildWindow::refreshLayer() {
    NOT_BUILT_YET();
}
