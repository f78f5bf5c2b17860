#include "social/guild/PopupGuildCreateWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupGuildCreateWindow::responseGuildCreate() {
    NOT_BUILT_YET();
}

void PopupGuildCreateWindow::responseGuildOverlap(bool) {
    NOT_BUILT_YET();
}
