/*
 * Puts a recommendation with two answers on the screen: one only closes the popup, the other
 * closes it and opens the options.
 */
#include "scenes/lobby/options/PopupRecommendLoginWindow.h"

#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupRecommendLoginWindow> kRecommendRow{PopupType::RecommendLogin};

constexpr TextId kRecommendation{720000824};
constexpr TextId kRecommendQuestion{720000826};
constexpr TextId kLater{58003};
constexpr TextId kOk{81005};

constexpr std::string_view kFrame = "ui_nonpack/common_systempopups_bg.png";
constexpr kit::ButtonLook kCancelButton = kit::kPlainButton;
constexpr kit::ButtonLook kOkButton = kit::kConfirmButton;

}  // namespace

void PopupRecommendLoginWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* frame = kit::image(this, kFrame);
    kit::label(frame, kRecommendation,
               {.at = {137, 142}, .size = 13, .color = palette::kBrown, .box = {230, 0}, .align = HAlign::Center});
    kit::label(frame, kRecommendQuestion, {.at = {137, 104}, .size = 15, .color = palette::kDarkBrown});
    kit::button(frame, kCancelButton, kLater, {68, 51}, [this] { _onCancel(); });
    kit::button(frame, kOkButton, kOk, {206, 51}, [this] { _onOk(); });
}

// No sign-in starts here. The player is passed on to the options window, which holds the platform
// login buttons, and this popup is marked deleted before that window is opened.
void PopupRecommendLoginWindow::_onOk() {
    setDeleted(true);
    kit::open(PopupType::Option);
}

void PopupRecommendLoginWindow::_onCancel() {
    setDeleted(true);
}
