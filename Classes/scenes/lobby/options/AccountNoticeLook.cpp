/*
 * Chooses pictures for the account notices by the scene that is current at the moment of the call,
 * and opens the help desk with the id and nickname parked in the cookies.
 */
#include "scenes/lobby/options/AccountNoticeLook.h"

#include "engine/core/Application.h"
#include "foundation/CookieManager.h"
#include "scenes/lobby/options/PopupOptionWindow.h"
#include "ui/SceneManager.h"
#include "ui/kit/Image.h"

namespace accountNotice {
namespace {

bool inTitle() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Title;
}

}  // namespace

engine::Node* background(engine::Node* popup) {
    return kit::image(popup,
                      inTitle() ? "title/title_common_systempopups_bg.png" : "ui_nonpack/common_systempopups_bg.png");
}

kit::ButtonLook buttonLook() {
    if (inTitle()) return kit::plainLook("title/title_b_big_156px_normal.png", "title/title_b_big_156px_tap.png", 15);
    return kit::plainLook("ui_nonpack/b_big_156px_normal.png", "ui_nonpack/b_big_156px_tap.png", 15);
}

void openHelpDesk() {
    const auto* cookies = CookieManager::sharedCookieManager();
    std::string nickname = cookies->getErrorNickname();
    // The word "empty" stands for a missing nickname and must not reach the link as if it were a
    // name.
    if (nickname == "empty") nickname.clear();
    const std::string link = PopupOptionWindow::helpDeskLink(cookies->getErrorUUID(), nickname);
    // A link that is neither a web nor a store address is dropped silently.
    if (engine::isWebOrStoreLink(link)) engine::openUrl(link);
}

}  // namespace accountNotice
