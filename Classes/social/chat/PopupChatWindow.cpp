#include "social/chat/PopupChatWindow.h"

#include "foundation/NotBuiltYet.h"

void PopupChatWindow::SetChannel(int) {
    NOT_BUILT_YET();
}
