/*
 * Puts two web pages side by side in a popup with one button beneath them. initWindow builds the
 * frame and the button, loads both pages through addPage, and removes a question to leave that is
 * still open. The button leads to onClose, which deletes the popup, may switch the push settings
 * off, and then opens a second popup that states the date of the agreement.
 */
#include "scenes/lobby/title/PopupWebviewTermsWindow.h"

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/widgets/WebView.h"
#include "foundation/Calendar.h"
#include "foundation/Text.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupWebviewTermsWindow> kRow{PopupType::WebTerms};

constexpr TextId kHeading{5018};
constexpr TextId kAgreedOn{5104};
constexpr TextId kAgree{5109};

constexpr kit::ButtonLook kAgreeButton{.image = "title/title_b_big_256px_positive_normal.png",
                                       .overlay = "title/title_bt_big_256px_tap.png",
                                       .pressed = "title/title_bt_big_256px_positive_normal.png",
                                       .captionSize = 14,
                                       .captionColor = palette::kDarkBrown};

// Both push settings are stored as off, whatever they were before, because the device has no push
// token.
void switchPushOff() {
    log("[PopupWebviewTermsWindow::onClose] sharedGameManagerPtr->isEmptyDevicePushToken() == true");
    auto* player = GameDataManager::sharedGameDataManager();
    player->setPushAndSMS(false);
    player->setPushNight(false);
    player->saveClientData();
}

// A back key while the title started asked whether to leave, and the consent comes over that question. Left under
// it, the question could not be answered before the consent, and would stand up afterwards over a game that went on.
void closeQuestionToLeave() {
    if (PopupBaseWindow* question = PopupManager::sharedPopupManager()->findPopup(PopupType::Exit)) {
        log("[PopupWebviewTermsWindow::initWindow] the question to leave gives way to the consent");
        question->setDeleted(true);
    }
}

}  // namespace

void PopupWebviewTermsWindow::initWindow() {
    PopupBaseWindow::initWindow();
    log("PopupWebviewTermsWindow::initWindow Start");
    auto* frame = kit::image(this, "title/title_common_popupmenu_bg.png");
    const Vec2 middle = frame->getContentCenter();
    kit::label(frame, kHeading,
               {.at = {7, middle.y + 138}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    // Each background is 220 wide, so the first ends at 235 and the second starts 4 further on.
    for (const float x : {15.f, 239.f}) {
        kit::nineSlice(frame, "title/title_agreement_area_bg_sp9.png", {220, 212},
                       {.at = {x, 57}, .anchor = anchor::kBottomLeft});
    }
    m_pAgreeButton = kit::button(frame, kAgreeButton, kAgree, {middle.x, 34}, [this] { onClose(); });

    // The pages are children of the window and not of the frame, so these positions count from the
    // window's origin.
    m_pTermsWebView = addPage("Terms", PopupManager::sharedPopupManager()->getTermsURL(), {-111, 4});
    m_pPrivacyWebView = addPage("Privacy", PopupManager::sharedPopupManager()->getPrivacyURL(), {111, 4});
    closeQuestionToLeave();
    log("PopupWebviewTermsWindow::initWindow End");
}

WebView* PopupWebviewTermsWindow::addPage(const std::string& name, const std::string& url, Vec2 at) {
    // The handlers outlive this call, so they copy name, which is only a reference here. The event
    // is kept as a bare pointer, which is enough for the string literals passed below.
    const auto logger = [name](const char* event) {
        return [name, event](const std::string& address) {
            log("[PopupWebviewTermsWindow::onWebView{}_{}] url is {}", event, name, address);
            return true;
        };
    };
    auto* page = addChild(make<WebView>(Size{198, 190}));
    page->setPosition(at);
    page->setScalesPageToFit(true);
    // The handlers are set before loadURL, so that the first load is logged too.
    page->onShouldStartLoading = logger("ShouldStartLoading");
    page->onDidFinishLoading = logger("DidFinishLoading");
    page->onDidFailLoading = logger("DidFailLoading");
    page->loadURL(url);
    return page;
}

void PopupWebviewTermsWindow::onClose() {
    log("[PopupWebviewTermsWindow::onClose]");
    // Nothing below reads a member of the window; the rest goes through the shared managers.
    setDeleted(true);
    if (GameManager::sharedGameManager()->isEmptyDevicePushToken()) switchPushOff();

    const Calendar today(Calendar::Kind::Date, clock::nowMilliseconds());
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::TermsAccepted,
                                                    formatText(kAgreedOn, today.year, today.month, today.day));
}
