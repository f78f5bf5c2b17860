/*
 * Passes requests for screens and boxes on to the shared scene and popup managers, with showError
 * first looking up the text for its code.
 */
#include "ui/kit/Prompts.h"

#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace kit {

void goTo(SceneType screen) {
    SceneManager::sharedSceneManager()->changeScene(screen);
}

void open(PopupType popup) {
    PopupManager::sharedPopupManager()->showPopup(popup);
}

void showMessage(const Text& text) {
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message, text.value);
}

void showError(int errorCode) {
    showMessage(TemplateManager::sharedTemplateManager()->getErrorCodeTextString(errorCode));
}

// Nothing comes back from here, so a caller can't branch on the player's answer.
void ask(PopupType question, const Text& text) {
    PopupManager::sharedPopupManager()->showOkCancelPopup(question, text.value);
}

}  // namespace kit
