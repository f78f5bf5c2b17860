/*
 * Asks one yes-or-no question about loading platform data and hands the answer to PlatformManager.
 * initWindow builds the texts and two buttons on one frame. Each button calls its own manager
 * method, then marks the window deleted, so an answer is given once and closes the popup.
 * Disabling and enabling the window also pause and resume its listeners.
 */
#include "scenes/lobby/options/PopupPlatformDataLoadWindow.h"

#include "net/platform/PlatformManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupPlatformDataLoadWindow> kDataLoadRow{PopupType::PlatformDataLoad};

constexpr TextId kLoadTitle{720000806};
constexpr TextId kLoadQuestion{720000807};
constexpr TextId kLoadNote{720000808};
constexpr TextId kLoadWarning{720000821};
constexpr TextId kCancel{607};

constexpr std::string_view kFrame = "ui_nonpack/common_systempopups_bg.png";
constexpr kit::ButtonLook kCancelButton = kit::kPlainButton;
constexpr kit::ButtonLook kOkButton = kit::kConfirmButton;

}  // namespace

void PopupPlatformDataLoadWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* frame = kit::image(this, kFrame);
    kit::label(frame, kLoadTitle, {.at = {137, 159}, .size = 19, .color = palette::kDarkBrown});
    // The question runs wider than the parchment at this size.
    kit::label(frame, kLoadQuestion, {.at = {137, 129}, .size = 11, .color = palette::kBrown, .fit = 240});
    kit::label(frame, kLoadNote, {.at = {137, 113}, .size = 15, .color = palette::kBrown});
    auto* warning = kit::label(frame, kLoadWarning, {.at = {137, 91}, .size = 11, .color = palette::kRed});
    // The content width is unscaled, so it is multiplied by the label's scale before halving. A
    // warning 200 wide at scale 1 has its left edge at 137 - 100 = 37, which puts the icon's top
    // right corner at x 35.
    const float left = 137 - warning->getContentWidth() * warning->getScaleX() / 2;
    kit::image(frame, "ui_nonpack/common_popup_icon_alert.png",
               {.at = {left - 2, 91 + warning->getContentHeight() / 2}, .anchor = anchor::kTopRight});
    kit::button(frame, kCancelButton, kCancel, {68, 51}, [this] { onCancel(); });
    // The title's text serves as this button's caption too, so a change to it shows in both
    // places.
    kit::button(frame, kOkButton, kLoadTitle, {206, 51}, [this] { onOk(); });
}

void PopupPlatformDataLoadWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    pauseListeners();
}

void PopupPlatformDataLoadWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    resumeListeners();
}

void PopupPlatformDataLoadWindow::onOk() {
    PlatformManager::getInstance()->changePlatform();
    setDeleted(true);
}

void PopupPlatformDataLoadWindow::onCancel() {
    PlatformManager::getInstance()->changePlatform_cancel();
    setDeleted(true);
}
