// Asking for a screen, a popup or a message box, in a few words.
#pragma once

#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/SceneType.h"
#include "ui/kit/Label.h"

namespace kit {

void goTo(SceneType screen);
void open(PopupType popup);

/// The plain OK box.
void showMessage(const Text& text);
/// The plain OK box with the text of a server's error code.
void showError(int errorCode);
/// An OK/Cancel box; its type says what OK does.
void ask(PopupType question, const Text& text);

}  // namespace kit
