#include "modes/bosses/PopupBossModeLinkWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupBossModeLinkWindow::refreshMain(const BossModeLinkData&) {
    NOT_BUILT_YET();
}
