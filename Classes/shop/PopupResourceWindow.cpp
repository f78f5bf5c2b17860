#include "shop/PopupResourceWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupResourceWindow::setTopMenuTapIndex(int) {
    NOT_BUILT_YET();
}
